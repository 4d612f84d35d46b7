#include "transitions/bandcanvas.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Which source pixel each of `count` target pixels shows, counted from
// target pixel `first` along a target of `targetLength` showing a source of
// `sourceLength`. The sampling point of every target pixel is its centre,
// stepped along in 16.16 fixed point from the first pixel drawn: the way
// the raster painter samples an unfiltered scaled draw, so frames drawn
// here and drawn by a painter are the same pixel for pixel.
std::vector<int> nearestIndexes(int sourceLength, int targetLength, int first, int count)
{
    const qreal scale = qreal(sourceLength) / targetLength;
    const quint32 step = quint32(int(0x10000 * scale));
    quint32 position = quint32(int(std::ceil((first + qreal(0.5)) * scale * 0x10000)) - 1);
    std::vector<int> indexes(std::size_t(std::max(0, count)));
    for (int &index : indexes) {
        index = std::min(sourceLength - 1, int(position >> 16));
        position += step;
    }
    return indexes;
}

} // namespace

BandCanvas::BandCanvas(uchar *frameBits, qsizetype stride, const QSize &frameSize, int begin, int end)
    : m_bits(frameBits)
    , m_stride(stride)
    , m_band(0, begin, frameSize.width(), end - begin)
{
}

BandCanvas::~BandCanvas() = default;

void BandCanvas::copy(const QImage &image, const QRect &source, const QPoint &topLeft)
{
    const QPoint shift = topLeft - source.topLeft();
    const QRect target = source.intersected(image.rect()).translated(shift).intersected(m_band);
    if (target.isEmpty())
        return;
    const std::size_t bytes = std::size_t(target.width()) * sizeof(QRgb);
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y - shift.y())) + target.left() - shift.x();
        std::memcpy(row(y) + target.left(), from, bytes);
    }
}

void BandCanvas::copyOutside(const QImage &image, const QRegion &covered)
{
    const QRegion visible = QRegion(m_band.intersected(image.rect())).subtracted(covered);
    for (const QRect &part : visible)
        copy(image, part, part.topLeft());
}

void BandCanvas::scale(const QImage &image, const QRect &target, bool smooth)
{
    if (target.isEmpty())
        return;
    if (target.size() == image.size()) {
        copy(image, target.topLeft());
    } else if (smooth) {
        painter().setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter().drawImage(target, image);
    } else {
        scaleNearest(image, target);
    }
}

void BandCanvas::scaleNearest(const QImage &image, const QRect &target)
{
    const QRect drawn = target.intersected(m_band);
    if (drawn.isEmpty())
        return;
    const std::vector<int> columns = nearestIndexes(image.width(), target.width(), drawn.left() - target.left(), drawn.width());
    const std::vector<int> rows = nearestIndexes(image.height(), target.height(), drawn.top() - target.top(), drawn.height());
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(rows[std::size_t(y - drawn.top())]));
        QRgb *out = row(y) + drawn.left();
        for (std::size_t x = 0; x < columns.size(); ++x)
            out[x] = from[columns[x]];
    }
}

// Made only for filtered draws: each band paints the whole scene shifted
// up by its first row, and the painter clips it to the band.
QPainter &BandCanvas::painter()
{
    if (!m_painter) {
        m_bandImage = QImage(m_bits + m_band.top() * m_stride, m_band.width(), m_band.height(), m_stride,
                             QImage::Format_RGB32);
        m_painter = std::make_unique<QPainter>(&m_bandImage);
        m_painter->translate(0, -m_band.top());
    }
    return *m_painter;
}
