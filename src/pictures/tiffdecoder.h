#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads the TIFF layouts Qt's reader shows wrong: colours stored as
// separate planes (16-bit planes come out garbled there) and CMYK (16-bit
// CMYK comes out empty). Both are read here at 8 or 16 bits a sample, from
// strips, with an alpha sample when the file has one, and turned upright as
// the orientation tag says. Every other TIFF is left to Qt's reader.
//
// Errors of a file are kept to its own handle: nothing here touches the
// handlers libtiff shares with the rest of the process. Safe to call from
// worker threads.
class TiffDecoder
{
public:
    // The picture upright; a null image when the file is no TIFF of a
    // layout above, is damaged, or has more than mostPixels pixels.
    static QImage decode(const QString &path, qint64 mostPixels);

    // The upright size from the file's tags; an empty size when decode()
    // would not read the file.
    static QSize size(const QString &path);
};
