#include "media/videoscaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace {
// Enough for the pictures decoded ahead, the one waiting to be taken and the
// one on screen.
constexpr std::size_t PicturesKept = 6;
}

VideoScaler::~VideoScaler()
{
    sws_freeContext(m_context);
}

QImage VideoScaler::picture(const AVFrame *frame, const PictureShape &shape, const QSize &bounds,
                            Qt::AspectRatioMode mode)
{
    const QSize natural(frame->width, frame->height);
    if (natural.isEmpty())
        return {};
    const QSize shown = shape.shownSize(natural);
    const QSize fitted = bounds.isEmpty() ? shown : shown.scaled(bounds, mode).expandedTo(QSize(1, 1));
    // Scaled as it lies in the file, turned afterwards at the size shown.
    const QSize size = shape.swapsSides() ? fitted.transposed() : fitted;
    // Enlarging, the fast filter looks the same and costs a fraction; reducing,
    // the full one keeps fine detail from flickering.
    const bool enlarging = size.width() > natural.width() || size.height() > natural.height();
    m_context = sws_getCachedContext(m_context, natural.width(), natural.height(), AVPixelFormat(frame->format),
                                     size.width(), size.height(), AV_PIX_FMT_RGB32,
                                     enlarging ? SWS_FAST_BILINEAR : SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_context)
        return {};
    setColours(frame, size);
    QImage picture = blankPicture(size);
    uint8_t *const target[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int targetLines[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    if (sws_scale(m_context, frame->data, frame->linesize, 0, frame->height, target, targetLines) <= 0)
        return {};
    m_made.push_back(picture);
    if (m_made.size() > PicturesKept)
        m_made.erase(m_made.begin());
    // The turned copy is new; the scaled one stays to be filled again.
    return shape.turn.isIdentity() ? picture : picture.transformed(shape.turn);
}

QImage VideoScaler::blankPicture(const QSize &size)
{
    for (auto made = m_made.begin(); made != m_made.end(); ++made) {
        if (made->size() == size && made->isDetached()) {
            QImage picture = std::move(*made);
            m_made.erase(made);
            return picture;
        }
    }
    return QImage(size, QImage::Format_RGB32);
}

// Full-range ("JPEG") frames and BT.709 colours are told apart from the
// usual studio-range BT.601; a frame that declares nothing is taken as
// BT.601, as old movies are.
void VideoScaler::setColours(const AVFrame *frame, const QSize &size)
{
    const char *name = av_get_pix_fmt_name(AVPixelFormat(frame->format));
    const bool fullRange = frame->color_range == AVCOL_RANGE_JPEG || (name && std::strncmp(name, "yuvj", 4) == 0);
    const int space = frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    // Setting them builds the conversion tables anew: only when they change.
    const int colours = space * 2 + (fullRange ? 1 : 0);
    const QSize from(frame->width, frame->height);
    if (colours == m_colours && from == m_from && size == m_to && frame->format == m_format)
        return;
    m_colours = colours;
    m_from = from;
    m_to = size;
    m_format = frame->format;
    sws_setColorspaceDetails(m_context, sws_getCoefficients(space), fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
}
