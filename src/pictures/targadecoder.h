#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Reads Targa pictures the way drawing programs write them: colour-mapped
// (8- or 16-bit indices into a 15-, 16-, 24- or 32-bit map), true colour
// (15, 16, 24, 32 bits) and grey (8 bits, or 16 with alpha), each stored
// plainly or run-length packed, with or without an image ID field and the
// trailing footer, rows from the top or the bottom and from either side as
// the image descriptor says. The picture comes out opaque: alpha is left
// out, as the attribute bits of many files hold nothing meaningful.
class TargaDecoder
{
public:
    // The bytes a file must start with for size() to answer.
    static constexpr int kHeaderSize = 18;

    // The picture in the file's bytes; a null image when they are not a
    // Targa picture of a kind above or the pixels are cut short.
    static QImage decode(const QByteArray &file);

    // The picture's size from the header alone; an empty size when the
    // header is not one decode() reads.
    static QSize size(const QByteArray &fileStart);
};
