/*
 * Small file helpers: whole-file writing and reading through QFile, generated pictures saved by
 * Qt's image writers, and the list of slide names.
 */
#include "support/testfiles.h"

#include <QFile>
#include <QImage>

bool TestFiles::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure as well as a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestFiles::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool TestFiles::writeLargePhoto(const QString &path)
{
    QImage image(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores one QRgb per pixel, so each scan line is filled directly.
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256);
    }
    return image.save(path, "JPG", 95);
}

bool TestFiles::writePicture(const QString &path, const QColor &colour)
{
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

QStringList TestFiles::slideNames(int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("s%1.png").arg(n);
    return names;
}
