#pragma once

#include <QByteArray>
#include <QString>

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
};
