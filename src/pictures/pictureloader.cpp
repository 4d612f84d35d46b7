#include "pictures/pictureloader.h"

#include "pictures/targadecoder.h"
#include "pictures/tiffdecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <Magick++.h>

#include <mutex>

namespace {

bool isTargaName(const QString &path)
{
    return path.right(3).compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0;
}

bool readsAsTarga(const QString &path, bool asTarga)
{
    return asTarga || isTargaName(path);
}

// The first bytes of the file, or all of it when maximum is negative.
QByteArray fileBytes(const QString &path, qint64 maximum = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return maximum < 0 ? file.readAll() : file.read(maximum);
}

QSize fittedSize(const QSize &natural, const QSize &bounds)
{
    if (!bounds.isValid() || natural.isEmpty())
        return natural;
    if (natural.width() <= bounds.width() && natural.height() <= bounds.height())
        return natural;
    return natural.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The most bytes a reader may take for one picture: the largest picture at
// eight bytes a pixel, as Qt keeps 16-bit channels and GraphicsMagick keeps
// every channel in 16 bits.
constexpr qint64 kMostBytesPerPixel = 8;
constexpr qint64 kMostMegabytes = PictureLoader::kMostPixels * kMostBytesPerPixel / (1024 * 1024);
// The longest side: a panorama of the largest size, a hundred thousand
// pixels long and a thousand high.
constexpr qint64 kLongestSide = 100'000;

bool isWithinLimit(const QSize &size)
{
    return qint64(size.width()) * size.height() <= PictureLoader::kMostPixels;
}

// Qt's readers refuse any picture that would take more than the limit; the
// limit is process-wide.
void limitQtReaders()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(int(kMostMegabytes)); });
}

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
        SetMagickResourceLimit(MemoryResource, kMostMegabytes * 1024 * 1024);
        SetMagickResourceLimit(DiskResource, 0);
    });
}

// The reader sizes pictures as stored; a photo turned upright by its
// orientation tag shows with width and height swapped.
bool turnsUpright(const QImageReader &reader)
{
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

void prepareReader(QImageReader &reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

// The size as Qt's readers see it, turned upright; an empty size when
// none of them reads the file.
QSize sizeFromQt(const QString &path)
{
    QImageReader reader(path);
    prepareReader(reader);
    const QSize size = reader.size();
    if (!size.isValid() || !reader.canRead())
        return {};
    return turnsUpright(reader) ? size.transposed() : size;
}

// The name GraphicsMagick reads; Targa has no signature to be recognised
// by, so the kind is named in front when the file is to be read as one.
std::string magickName(const QString &path, bool asTarga)
{
    const std::string file = QFile::encodeName(path).toStdString();
    return readsAsTarga(path, asTarga) ? "TGA:" + file : file;
}

// Whether the file starts as a TIFF file does (classic or big, either byte
// order).
bool isTiffContent(const QString &path)
{
    const QByteArray head = fileBytes(path, 4);
    return head == QByteArrayLiteral("II*\0") || head == QByteArrayLiteral("MM\0*")
           || head == QByteArrayLiteral("II+\0") || head == QByteArrayLiteral("MM\0+");
}

// GraphicsMagick's TIFF coder puts its own error handlers into libtiff for
// the whole process and leaves them there; Qt's TIFF reader shares that
// libtiff, and the next damaged TIFF it meets would then abort the program
// inside those handlers. A TIFF that Qt's reader turned down is unreadable
// for GraphicsMagick too, so it never goes there.
bool suitsGraphicsMagick(const QString &path, bool asTarga)
{
    return readsAsTarga(path, asTarga) || !isTiffContent(path);
}

// Qt keeps a two-colour or palette picture in its own format through
// scaling, so a smooth scale ends in a black-and-white dither or the
// palette's nearest colours; such a picture is scaled only once it holds
// full colour.
bool scalesInItsOwnFormat(QImage::Format format)
{
    return format != QImage::Format_Mono && format != QImage::Format_MonoLSB && format != QImage::Format_Indexed8;
}

// Every picture leaves the loader in one of the two formats the views
// scale, blend and paint directly: opaque, or with its alpha premultiplied.
QImage inDisplayFormat(const QImage &image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32;
    return image.format() == format ? image : image.convertToFormat(format);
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

QImage PictureLoader::load(const QString &path)
{
    return loadToFit(path, QSize());
}

QImage PictureLoader::loadToFit(const QString &path, const QSize &bounds, bool asTarga)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    // Qt's Targa reader neither skips the image ID field nor reads most
    // kinds, and guessing from the content takes a Targa file for an icon:
    // Targa pictures never go to it.
    QImage image = readsAsTarga(path, asTarga) ? loadTarga(path) : loadWithOwnTiffReader(path);
    if (image.isNull() && !readsAsTarga(path, asTarga))
        image = loadWithQt(path, bounds);
    if (image.isNull() && suitsGraphicsMagick(path, asTarga))
        image = loadWithGraphicsMagick(path, bounds, asTarga);
    if (image.isNull())
        return {};
    image = inDisplayFormat(image);
    const QSize wanted = fittedSize(image.size(), bounds);
    if (wanted != image.size())
        image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QSize PictureLoader::naturalSize(const QString &path, bool asTarga)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QSize size = readsAsTarga(path, asTarga) ? TargaDecoder::size(fileBytes(path, TargaDecoder::kHeaderSize))
                 : isTiffContent(path)          ? TiffDecoder::size(path)
                                                : QSize();
    if (size.isEmpty() && !readsAsTarga(path, asTarga))
        size = sizeFromQt(path);
    if (!size.isEmpty() || !suitsGraphicsMagick(path, asTarga))
        return size;
    initialiseGraphicsMagick();
    try {
        Magick::Image picture;
        picture.ping(magickName(path, asTarga));
        return QSize(int(picture.columns()), int(picture.rows()));
    } catch (const Magick::Exception &) {
        return {};
    }
}

QImage PictureLoader::loadTarga(const QString &path)
{
    const QByteArray file = fileBytes(path);
    return isWithinLimit(TargaDecoder::size(file)) ? TargaDecoder::decode(file) : QImage();
}

QImage PictureLoader::loadWithOwnTiffReader(const QString &path)
{
    return isTiffContent(path) ? TiffDecoder::decode(path, kMostPixels) : QImage();
}

QImage PictureLoader::loadWithQt(const QString &path, const QSize &bounds)
{
    limitQtReaders();
    QImageReader reader(path);
    prepareReader(reader);
    const QSize natural = reader.size();
    if (!isWithinLimit(natural))
        return {};
    if (natural.isValid()) {
        // The scaled size applies before the picture is turned upright.
        const bool turned = turnsUpright(reader);
        const QSize wanted = fittedSize(natural, turned ? bounds.transposed() : bounds);
        if (wanted != natural && scalesInItsOwnFormat(reader.imageFormat()))
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

QImage PictureLoader::loadWithGraphicsMagick(const QString &path, const QSize &bounds, bool asTarga)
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
