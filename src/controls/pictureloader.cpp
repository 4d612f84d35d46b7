/*
 * Loads a picture file into a QImage, shrunk to fit given bounds but never enlarged. Qt's image
 * reader is tried first and, where it reports a size, decodes straight at the fitted size; when it
 * yields nothing, GraphicsMagick reads the file and its result is scaled afterwards. A missing
 * path, a non-file or an undecodable file gives a null image.
 */
#include "controls/pictureloader.h"

#include <QFileInfo>
#include <QImageReader>

#include <Magick++.h>

#include <mutex>

namespace {

bool isTargaName(const QString &path)
{
    return path.right(3).compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0;
}

// Keeps the aspect ratio and returns natural unchanged for invalid bounds or a picture already
// inside them. Example: 4000x3000 into 800x800 gives 800x600; 10000x1 into 100x100 scales to
// 100x0, and expandedTo makes it 100x1.
QSize fittedSize(const QSize &natural, const QSize &bounds)
{
    if (!bounds.isValid() || natural.isEmpty())
        return natural;
    if (natural.width() <= bounds.width() && natural.height() <= bounds.height())
        return natural;
    return natural.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void initialiseGraphicsMagick()
{
    static std::once_flag once;
    // call_once runs the initialisation a single time even when several threads load pictures at
    // once.
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

} // namespace

QImage PictureLoader::load(const QString &path)
{
    return loadToFit(path, QSize());
}

QImage PictureLoader::loadToFit(const QString &path, const QSize &bounds)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImage image = loadWithQt(path, bounds);
    if (image.isNull())
        image = loadWithGraphicsMagick(path);
    if (image.isNull())
        return {};
    // A picture the reader already fitted keeps its size here, so in practice only GraphicsMagick
    // output, or a reader that ignored the scaled size, is scaled again.
    const QSize wanted = fittedSize(image.size(), bounds);
    if (wanted != image.size())
        image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage PictureLoader::loadWithQt(const QString &path, const QSize &bounds)
{
    QImageReader reader(path);
    if (isTargaName(path)) {
        // Guessing from the content takes a Targa file for an icon.
        reader.setFormat("tga");
    } else {
        reader.setDecideFormatFromContent(true);
    }
    reader.setAutoTransform(true);
    // The size may be invalid for a format that cannot tell it before reading; the picture is then
    // read whole and loadToFit scales it.
    const QSize natural = reader.size();
    if (natural.isValid()) {
        const QSize wanted = fittedSize(natural, bounds);
        if (wanted != natural)
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

QImage PictureLoader::loadWithGraphicsMagick(const QString &path)
{
    initialiseGraphicsMagick();
    try {
        Magick::Image picture;
        // encodeName turns the path into the file system's local 8-bit encoding.
        picture.read(QFile::encodeName(path).toStdString());
        const int width = int(picture.columns());
        const int height = int(picture.rows());
        if (width <= 0 || height <= 0)
            return {};
        // Row by row, as Qt pads its scan lines and GraphicsMagick does not.
        QImage image(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            picture.write(0, y, unsigned(width), 1, "RGB", Magick::CharPixel, image.scanLine(y));
        return image.convertToFormat(QImage::Format_RGB32);
    } catch (const Magick::Exception &) {
        // Any GraphicsMagick exception gives a null image, so loadToFit returns null too.
        return {};
    }
}
