#include "pictures/picturecodeclibrary.h"

#include "pictures/fittedsize.h"
#include "pictures/pictureloader.h"
#include "pictures/tiffdecoder.h"

#include <QFile>

#include <Magick++.h>

#include <mutex>

namespace {

// The longest side: a panorama of the largest size, a hundred thousand
// pixels long and a thousand high.
constexpr qint64 kLongestSide = 100'000;

// GraphicsMagick refuses a picture over the limits as it reads the header,
// and never moves a large picture's pixels to a cache on disk instead.
void initialiseGraphicsMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        using namespace MagickLib;
        SetMagickResourceLimit(PixelsResource, PictureLoader::kMostPixels);
        SetMagickResourceLimit(WidthResource, kLongestSide);
        SetMagickResourceLimit(HeightResource, kLongestSide);
        SetMagickResourceLimit(MemoryResource, PictureLoader::kMostMegabytes * 1024 * 1024);
        SetMagickResourceLimit(DiskResource, 0);
    });
}

// The name GraphicsMagick reads; Targa has no signature to be recognised
// by, so the kind is named in front when the file is to be read as one.
std::string magickName(const QString &path, bool asTarga)
{
    const std::string file = QFile::encodeName(path).toStdString();
    return asTarga ? "TGA:" + file : file;
}

// Row by row, as Qt pads its scan lines and GraphicsMagick does not.
QImage transferPixels(Magick::Image &picture)
{
    const int width = int(picture.columns());
    const int height = int(picture.rows());
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        picture.write(0, y, unsigned(width), 1, "RGB", Magick::CharPixel, image.scanLine(y));
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage PictureCodecLibrary::decodeTiff(const QString &path, qint64 mostPixels)
{
    return TiffDecoder::decode(path, mostPixels);
}

QSize PictureCodecLibrary::tiffSize(const QString &path)
{
    return TiffDecoder::size(path);
}

QImage PictureCodecLibrary::readWithGraphicsMagick(const QString &path, const QSize &bounds, bool asTarga)
{
    initialiseGraphicsMagick();
    try {
        Magick::Image picture;
        picture.read(magickName(path, asTarga));
        if (picture.columns() == 0 || picture.rows() == 0)
            return {};
        // Shrink before handing the pixels over, so a large picture crosses
        // into Qt at the size it is shown.
        const QSize natural(int(picture.columns()), int(picture.rows()));
        const QSize wanted = fittedSize(natural, bounds);
        if (wanted != natural) {
            picture.filterType(Magick::LanczosFilter);
            picture.resize(Magick::Geometry(unsigned(wanted.width()), unsigned(wanted.height())));
        }
        return transferPixels(picture);
    } catch (const Magick::Exception &) {
        return {};
    }
}

QSize PictureCodecLibrary::sizeFromGraphicsMagick(const QString &path, bool asTarga)
{
    initialiseGraphicsMagick();
    try {
        Magick::Image picture;
        picture.ping(magickName(path, asTarga));
        return QSize(int(picture.columns()), int(picture.rows()));
    } catch (const Magick::Exception &) {
        return {};
    }
}

// What the programs look up when they load the codec library.
extern "C" Q_DECL_EXPORT PictureCodecs *voskhornPictureCodecs()
{
    static PictureCodecLibrary codecs;
    return &codecs;
}
