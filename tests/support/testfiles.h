#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

// Reading and writing the small real files the tests work on.
class TestFiles
{
public:
    // Writes the bytes as the whole file; false when it could not.
    static bool write(const QString &path, const QByteArray &bytes);
    // The whole file, or "<missing>" when it cannot be read.
    static QByteArray read(const QString &path);
    // A photograph-sized JPEG with noise in it, so its decode takes a
    // while; false when it could not be written.
    static bool writeLargePhoto(const QString &path);
    // A 32 x 24 PNG of one colour; false when it could not be written.
    static bool writePicture(const QString &path, const QColor &colour = Qt::darkCyan);
    // "s1.png" ... the names of a show's slides.
    static QStringList slideNames(int count);
};
