/*
 * Turns planar 4:2:0 YUV video frames (YUV420P and YV12) into RGB32 pictures with integer
 * fixed-point arithmetic. matrixFor picks the luma weights for the frame's colour space and folds
 * the limited-range stretch into six 16.16 factors; pictureFromPlanarYuv maps the frame and
 * converts it pixel by pixel. Other pixel formats, mirrored or rotated frames, other colour
 * spaces, a failed map or a plane count other than three give a null image.
 */
#include "controls/yuvpicture.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <optional>

namespace {

// 16 fraction bits: fixed(1.0) is 65536.
constexpr int FixedOne = 1 << 16;

// Fixed-point factors from luma and chroma to red, green and blue, with the
// range stretch folded in.
struct YuvMatrix
{
    int lumaOffset;
    int luma;
    int redFromCr;
    int greenFromCb;
    int greenFromCr;
    int blueFromCb;
};

std::optional<YuvMatrix> matrixFor(const QVideoFrameFormat &format)
{
    double kr = 0.299;
    double kb = 0.114;
    // The JPEG colours of motion JPEG come as the full-range BT.601 ones.
    const bool jpeg = format.colorSpace() == QVideoFrameFormat::ColorSpace_AdobeRgb;
    switch (format.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_Undefined:
    case QVideoFrameFormat::ColorSpace_BT601:
    case QVideoFrameFormat::ColorSpace_AdobeRgb:
        break;
    case QVideoFrameFormat::ColorSpace_BT709:
        kr = 0.2126;
        kb = 0.0722;
        break;
    default:
        return std::nullopt;
    }
    // Limited range puts luma in 16..235 and chroma in 16..240, so luma loses its offset of 16 and
    // is stretched by 255/219, and chroma by 255/224.
    const bool full = jpeg || format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double lumaScale = full ? 1.0 : 255.0 / 219.0;
    const double chromaScale = full ? 1.0 : 255.0 / 224.0;
    const double kg = 1.0 - kr - kb;
    // Rounds half away from zero, so the negative green factors round as their positive
    // counterparts would.
    const auto fixed = [](double value) { return int(value * FixedOne + (value < 0 ? -0.5 : 0.5)); };
    return YuvMatrix{
        full ? 0 : 16,
        fixed(lumaScale),
        fixed(2.0 * (1.0 - kr) * chromaScale),
        fixed(-2.0 * (1.0 - kb) * kb / kg * chromaScale),
        fixed(-2.0 * (1.0 - kr) * kr / kg * chromaScale),
        fixed(2.0 * (1.0 - kb) * chromaScale),
    };
}

uchar clamped(int fixedValue)
{
    // The arithmetic shift drops the fraction bits; a negative sum such as -1000 shifts to -1 and
    // clamps to 0.
    return uchar(std::clamp(fixedValue >> 16, 0, 255));
}

} // namespace

QImage pictureFromPlanarYuv(const QVideoFrame &frame)
{
    const QVideoFrameFormat::PixelFormat pixels = frame.pixelFormat();
    if (pixels != QVideoFrameFormat::Format_YUV420P && pixels != QVideoFrameFormat::Format_YV12)
        return QImage();
    if (frame.mirrored() || frame.rotationAngle() != QVideoFrame::Rotation0)
        return QImage();
    const std::optional<YuvMatrix> matrix = matrixFor(frame.surfaceFormat());
    if (!matrix)
        return QImage();

    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return QImage();
    if (mapped.planeCount() != 3) {
        mapped.unmap();
        return QImage();
    }
    // YUV420P stores its planes as Y, Cb, Cr and YV12 as Y, Cr, Cb, so the two chroma planes swap.
    const int cbPlane = pixels == QVideoFrameFormat::Format_YUV420P ? 1 : 2;
    const int crPlane = 3 - cbPlane;
    const int width = mapped.width();
    const int height = mapped.height();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar *luma = mapped.bits(0) + y * mapped.bytesPerLine(0);
        // Each chroma sample covers a 2x2 block of pixels, hence row y/2 here and column x/2
        // below.
        const uchar *cb = mapped.bits(cbPlane) + (y / 2) * mapped.bytesPerLine(cbPlane);
        const uchar *cr = mapped.bits(crPlane) + (y / 2) * mapped.bytesPerLine(crPlane);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int l = (luma[x] - matrix->lumaOffset) * matrix->luma;
            // Chroma is centred on 128, giving signed offsets from -128 to 127.
            const int u = cb[x / 2] - 128;
            const int v = cr[x / 2] - 128;
            out[x] = qRgb(clamped(l + matrix->redFromCr * v),
                          clamped(l + matrix->greenFromCb * u + matrix->greenFromCr * v),
                          clamped(l + matrix->blueFromCb * u));
        }
    }
    mapped.unmap();
    return picture;
}
