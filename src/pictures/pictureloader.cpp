#include "pictures/pictureloader.h"

#include "pictures/fittedsize.h"
#include "pictures/picturecodecs.h"
#include "pictures/targadecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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

bool isWithinLimit(const QSize &size)
{
    return qint64(size.width()) * size.height() <= PictureLoader::kMostPixels;
}

// Qt's readers refuse any picture that would take more than the limit; the
// limit is process-wide.
void limitQtReaders()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(int(PictureLoader::kMostMegabytes)); });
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
                 : isTiffContent(path)          ? sizeFromOwnTiffReader(path)
                                                : QSize();
    if (size.isEmpty() && !readsAsTarga(path, asTarga))
        size = sizeFromQt(path);
    if (!size.isEmpty() || !suitsGraphicsMagick(path, asTarga))
        return size;
    PictureCodecs *codecs = PictureCodecs::instance();
    return codecs ? codecs->sizeFromGraphicsMagick(path, readsAsTarga(path, asTarga)) : QSize();
}

QSize PictureLoader::sizeFromOwnTiffReader(const QString &path)
{
    PictureCodecs *codecs = PictureCodecs::instance();
    return codecs ? codecs->tiffSize(path) : QSize();
}

QImage PictureLoader::loadTarga(const QString &path)
{
    const QByteArray file = fileBytes(path);
    return isWithinLimit(TargaDecoder::size(file)) ? TargaDecoder::decode(file) : QImage();
}

QImage PictureLoader::loadWithOwnTiffReader(const QString &path)
{
    if (!isTiffContent(path))
        return {};
    PictureCodecs *codecs = PictureCodecs::instance();
    return codecs ? codecs->decodeTiff(path, kMostPixels) : QImage();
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
    PictureCodecs *codecs = PictureCodecs::instance();
    return codecs ? codecs->readWithGraphicsMagick(path, bounds, readsAsTarga(path, asTarga)) : QImage();
}
