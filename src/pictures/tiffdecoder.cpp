/*
 * Reads strip-based TIFF files stored as CMYK or as RGB with separate planes, in 8 or 16 unsigned
 * bits, through libtiff with error and warning handlers set only for that open. readLayout()
 * refuses every other layout. decode() checks the pixel count against the caller's limit, then
 * readSamples() gathers each pixel's colour and alpha samples as 8-bit values into one buffer.
 * toImage() converts that buffer into a Qt image, and upright() applies the orientation tag.
 * size() opens the same way and reports the upright size without reading pixels.
 */
#include "pictures/tiffdecoder.h"

#include <QFile>
#include <QTransform>

#include <tiffio.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

int keepQuiet(TIFF *, void *, const char *, const char *, va_list)
{
    // Handled: libtiff passes it on to no process-wide handler.
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

TiffHandle openQuietly(const QString &path)
{
    // Errors and warnings raised while reading this file go to keepQuiet() instead of being
    // printed.
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, keepQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, keepQuiet, nullptr);
    TiffHandle tiff(TIFFOpenExt(QFile::encodeName(path).constData(), "r", options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

// How the pixels of a picture this decoder reads are stored.
struct Layout
{
    int width = 0;
    int height = 0;
    int bits = 8;
    // Samples a pixel has in the file; the colours come first.
    int samples = 0;
    bool separatePlanes = false;
    bool cmyk = false;
    // The kind of alpha the first extra sample holds, 0 when none.
    int alpha = 0;
    int orientation = ORIENTATION_TOPLEFT;

    int colours() const { return cmyk ? 4 : 3; }
    // The samples kept of a pixel: its colours and its alpha.
    int kept() const { return colours() + (alpha ? 1 : 0); }
    // Orientation values 5 to 8 swap the axes: a stored 4000 × 3000 picture with orientation 6 has
    // an upright size of 3000 × 4000.
    bool turned() const { return orientation >= ORIENTATION_LEFTTOP; }
    QSize uprightSize() const { return turned() ? QSize(height, width) : QSize(width, height); }
};

template<typename T>
T field(TIFF *tiff, ttag_t tag)
{
    // The value stays zero when the tag is absent and libtiff has no default for it.
    T value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

int alphaKind(TIFF *tiff, int samples, int colours)
{
    uint16_t count = 0;
    uint16_t *kinds = nullptr;
    // Only the first extra sample is looked at, and any extra samples after it are skipped.
    if (samples <= colours || !TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0)
        return 0;
    return kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA ? kinds[0] : 0;
}

// The layout when the picture is one this decoder reads.
std::optional<Layout> readLayout(TIFF *tiff)
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t photometric = 0;
    // Tiled files are refused because readSamples() reads by scan line.
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height)
        || !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) || TIFFIsTiled(tiff))
        return std::nullopt;
    Layout layout;
    layout.width = int(width);
    layout.height = int(height);
    layout.bits = field<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE);
    layout.samples = field<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL);
    layout.separatePlanes = field<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE;
    layout.cmyk = photometric == PHOTOMETRIC_SEPARATED && field<uint16_t>(tiff, TIFFTAG_INKSET) == INKSET_CMYK;
    layout.orientation = field<uint16_t>(tiff, TIFFTAG_ORIENTATION);
    const bool rgb = photometric == PHOTOMETRIC_RGB;
    // Only CMYK or planar RGB is taken; every other photometric layout is refused here.
    const bool ours = layout.cmyk || (rgb && layout.separatePlanes);
    // The limits on width and height keep the int conversions above exact.
    if (!ours || (layout.bits != 8 && layout.bits != 16) || layout.samples < layout.colours()
        || field<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT) != SAMPLEFORMAT_UINT || width == 0 || height == 0
        || width > uint32_t(INT_MAX) || height > uint32_t(INT_MAX))
        return std::nullopt;
    layout.alpha = alphaKind(tiff, layout.samples, layout.colours());
    return layout;
}

// Sample `index` of a scan line, as 8 bits.
uchar sampleAt(const std::vector<uchar> &line, int bits, qsizetype index)
{
    if (bits == 8)
        return line[size_t(index)];
    // A 16-bit sample keeps its top eight bits: 0xABCD becomes 0xAB.
    uint16_t value = 0;
    std::memcpy(&value, line.data() + 2 * index, sizeof value);
    return uchar(value >> 8);
}

// The kept samples of every pixel, 8 bits each, pixel after pixel; empty
// when a scan line cannot be read.
std::vector<uchar> readSamples(TIFF *tiff, const Layout &layout)
{
    const int kept = layout.kept();
    // The buffer holds width × height × kept bytes, so a 4000 × 3000 CMYK picture without alpha
    // takes 48,000,000. decode() checks the pixel limit before getting here.
    std::vector<uchar> samples(size_t(layout.width) * size_t(layout.height) * size_t(kept));
    std::vector<uchar> line(size_t(TIFFScanlineSize(tiff)));
    // Separate planes are read one after the other, so each of their strips
    // is decoded once.
    const int passes = layout.separatePlanes ? kept : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < layout.height; ++row) {
            // The plane argument matters only for separate planes. A negative result ends the
            // decode with an empty buffer.
            if (TIFFReadScanline(tiff, line.data(), uint32_t(row), uint16_t(pass)) < 0)
                return {};
            uchar *pixel = samples.data() + size_t(row) * size_t(layout.width) * size_t(kept);
            for (int x = 0; x < layout.width; ++x, pixel += kept) {
                if (layout.separatePlanes) {
                    pixel[pass] = sampleAt(line, layout.bits, x);
                    continue;
                }
                // Contiguous pixels start at x × samples, so with five samples and four kept,
                // pixel 2 reads samples 10 to 13 and skips the fifth.
                for (int sample = 0; sample < kept; ++sample)
                    pixel[sample] = sampleAt(line, layout.bits, qsizetype(x) * layout.samples + sample);
            }
        }
    }
    return samples;
}

// Ink taken away from white, as print shows it.
QRgb colourOf(const uchar *pixel, const Layout &layout)
{
    const int alpha = layout.alpha ? pixel[layout.colours()] : 255;
    if (!layout.cmyk)
        return qRgba(pixel[0], pixel[1], pixel[2], alpha);
    // For example, C 0, M 128, Y 255, K 64 leave white 191 and give red 191, green 127 × 191 / 255
    // = 95, and blue 0.
    const int white = 255 - pixel[3];
    return qRgba((255 - pixel[0]) * white / 255, (255 - pixel[1]) * white / 255, (255 - pixel[2]) * white / 255,
                 alpha);
}

QImage toImage(const std::vector<uchar> &samples, const Layout &layout)
{
    // Associated alpha is already premultiplied, so it keeps the premultiplied format;
    // unassociated alpha is stored as straight ARGB32.
    const QImage::Format format = layout.alpha == EXTRASAMPLE_ASSOCALPHA ? QImage::Format_ARGB32_Premultiplied
                                  : layout.alpha                          ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32;
    QImage image(layout.width, layout.height, format);
    if (image.isNull())
        return {};
    const uchar *pixel = samples.data();
    for (int row = 0; row < layout.height; ++row) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < layout.width; ++x, pixel += layout.kept())
            out[x] = colourOf(pixel, layout);
    }
    return image;
}

// Mirrored, flipped and turned a quarter clockwise as the tag asks, in that
// order (the tag's values 1 to 8).
QImage upright(const QImage &image, int orientation)
{
    // Orientation 6 neither mirrors nor flips and is only turned, while orientation 7 is mirrored
    // and then turned.
    const bool mirror = orientation == ORIENTATION_TOPRIGHT || orientation == ORIENTATION_BOTRIGHT
                        || orientation == ORIENTATION_RIGHTBOT || orientation == ORIENTATION_LEFTBOT;
    const bool flip = orientation == ORIENTATION_BOTRIGHT || orientation == ORIENTATION_BOTLEFT
                      || orientation == ORIENTATION_LEFTTOP || orientation == ORIENTATION_LEFTBOT;
    const QImage straight = mirror || flip ? image.mirrored(mirror, flip) : image;
    return orientation >= ORIENTATION_LEFTTOP ? straight.transformed(QTransform().rotate(90)) : straight;
}

} // namespace

QImage TiffDecoder::decode(const QString &path, qint64 mostPixels)
{
    const TiffHandle tiff = openQuietly(path);
    if (!tiff)
        return {};
    const std::optional<Layout> layout = readLayout(tiff.get());
    // The pixel limit is checked before the sample buffer and the image are allocated.
    if (!layout || qint64(layout->width) * layout->height > mostPixels)
        return {};
    const std::vector<uchar> samples = readSamples(tiff.get(), *layout);
    if (samples.empty())
        return {};
    return upright(toImage(samples, *layout), layout->orientation);
}

QSize TiffDecoder::size(const QString &path)
{
    const TiffHandle tiff = openQuietly(path);
    // Only the header is read here, which is enough for uprightSize().
    const std::optional<Layout> layout = tiff ? readLayout(tiff.get()) : std::nullopt;
    return layout ? layout->uprightSize() : QSize();
}
