/*
 * Builds a Targa file in memory from a QImage: header, id text, colour map entries, pixel rows and
 * an optional footer. Each pixel first becomes its own byte string, so a row is a list of
 * equal-length strings that packedRow() can compare for run-length packing.
 */
#include "support/targawriter.h"

#include <QList>

namespace {

// A packet's count byte holds the count minus one in seven bits, so one packet holds at most 128
// pixels.
constexpr int kMaximumPacket = 128;

void putWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

bool isColourMapped(TargaWriter::Kind kind)
{
    return kind == TargaWriter::Kind::ColourMapped24 || kind == TargaWriter::Kind::ColourMapped32;
}

bool isGrey(TargaWriter::Kind kind)
{
    return kind == TargaWriter::Kind::Grey8 || kind == TargaWriter::Kind::GreyAlpha16;
}

int bitsPerPixel(TargaWriter::Kind kind)
{
    switch (kind) {
    case TargaWriter::Kind::Grey8:
    case TargaWriter::Kind::ColourMapped24:
    case TargaWriter::Kind::ColourMapped32:
        return 8;
    case TargaWriter::Kind::GreyAlpha16:
    case TargaWriter::Kind::TrueColour16:
        return 16;
    case TargaWriter::Kind::TrueColour24:
        return 24;
    case TargaWriter::Kind::TrueColour32:
        return 32;
    }
    return 0;
}

int alphaBits(TargaWriter::Kind kind)
{
    switch (kind) {
    case TargaWriter::Kind::GreyAlpha16:
    case TargaWriter::Kind::TrueColour32:
        return 8;
    case TargaWriter::Kind::TrueColour16:
        return 1;
    default:
        return 0;
    }
}

QByteArray colourBytes(QRgb pixel, bool withAlpha)
{
    QByteArray bytes;
    bytes.append(char(qBlue(pixel)));
    bytes.append(char(qGreen(pixel)));
    bytes.append(char(qRed(pixel)));
    if (withAlpha)
        bytes.append(char(qAlpha(pixel)));
    return bytes;
}

QByteArray pixelBytes(QRgb pixel, TargaWriter::Kind kind, const QList<QRgb> &map)
{
    switch (kind) {
    case TargaWriter::Kind::Grey8:
        return QByteArray(1, char(qGray(pixel)));
    case TargaWriter::Kind::GreyAlpha16:
        return QByteArray(1, char(qGray(pixel))) + QByteArray(1, char(qAlpha(pixel)));
    case TargaWriter::Kind::ColourMapped24:
    case TargaWriter::Kind::ColourMapped32:
        // The map was built from the same converted picture, so every pixel is found; write() has
        // limited it to 256 entries, so the index fits a byte.
        return QByteArray(1, char(map.indexOf(pixel)));
    case TargaWriter::Kind::TrueColour16: {
        QByteArray bytes;
        // Each channel keeps its top five bits, and alpha of 128 or more sets the top bit: opaque
        // pure red gives 0x8000 | 31 << 10 = 0xFC00, written low byte first.
        putWord(bytes, (qAlpha(pixel) >= 128 ? 0x8000 : 0) | (qRed(pixel) >> 3) << 10
                           | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3);
        return bytes;
    }
    case TargaWriter::Kind::TrueColour24:
        return colourBytes(pixel, false);
    case TargaWriter::Kind::TrueColour32:
        return colourBytes(pixel, true);
    }
    return {};
}

// Equal neighbours go into run packets, the rest into raw packets; no
// packet crosses the end of a row.
QByteArray packedRow(const QList<QByteArray> &row)
{
    QByteArray bytes;
    qsizetype at = 0;
    while (at < row.size()) {
        qsizetype run = 1;
        // Counts equal neighbours from at, stopping at the row's end or at 128.
        while (at + run < row.size() && run < kMaximumPacket && row[at + run] == row[at])
            ++run;
        if (run > 1) {
            // A run packet has its high bit set, then the pixel once: five equal pixels give 0x84
            // and one pixel.
            bytes.append(char(0x80 | (run - 1)));
            bytes.append(row[at]);
            at += run;
            continue;
        }
        qsizetype raw = 1;
        // A raw packet grows while the pixel differs from the one after it, leaving a pair of
        // equals to start a run; the row's last pixel is always taken. For A B C C this gives raw
        // A B (0x01), then run C C (0x81).
        while (at + raw < row.size() && raw < kMaximumPacket
               && (at + raw + 1 >= row.size() || row[at + raw] != row[at + raw + 1]))
            ++raw;
        bytes.append(char(raw - 1));
        for (qsizetype i = at; i < at + raw; ++i)
            bytes.append(row[i]);
        at += raw;
    }
    return bytes;
}

QList<QRgb> colourMap(const QImage &picture)
{
    QList<QRgb> map;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!map.contains(picture.pixel(x, y)))
                map.append(picture.pixel(x, y));
        }
    }
    return map;
}

QByteArray header(const QImage &picture, TargaWriter::Kind kind, const TargaWriter::Layout &layout,
                  qsizetype mapLength)
{
    // Type 1 is colour mapped, 3 grey and 2 true colour; adding 8 selects the run-length form, so
    // run-length grey is type 11.
    const int plainType = isColourMapped(kind) ? 1 : isGrey(kind) ? 3 : 2;
    QByteArray bytes;
    bytes.append(char(layout.id.size()));
    bytes.append(char(isColourMapped(kind) ? 1 : 0));
    bytes.append(char(plainType + (layout.runLength ? 8 : 0)));
    putWord(bytes, 0);
    putWord(bytes, int(mapLength));
    // Map entry size in bits, zero when there is no map.
    bytes.append(char(!isColourMapped(kind) ? 0 : kind == TargaWriter::Kind::ColourMapped32 ? 32 : 24));
    putWord(bytes, 0);
    putWord(bytes, 0);
    putWord(bytes, picture.width());
    putWord(bytes, picture.height());
    bytes.append(char(bitsPerPixel(kind)));
    // The low bits hold the alpha bits per pixel; 0x20 marks rows stored top first.
    bytes.append(char(alphaBits(kind) | (layout.topFirst ? 0x20 : 0)));
    return bytes;
}

} // namespace

QByteArray TargaWriter::write(const QImage &picture, Kind kind, const Layout &layout)
{
    // After conversion, pixel() gives ARGB values whatever the input format, and the map and the
    // pixels both come from these values.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> map = isColourMapped(kind) ? colourMap(source) : QList<QRgb>();
    // Mapped indices and the id length are single bytes, so over 256 colours or 255 id bytes give
    // an empty result.
    if (map.size() > 256 || layout.id.size() > 255)
        return {};

    QByteArray bytes = header(source, kind, layout, map.size()) + layout.id;
    for (const QRgb entry : map)
        bytes += colourBytes(entry, kind == Kind::ColourMapped32);
    for (int row = 0; row < source.height(); ++row) {
        // Bottom-first files store the picture's last row first.
        const int y = layout.topFirst ? row : source.height() - 1 - row;
        QList<QByteArray> pixels;
        for (int x = 0; x < source.width(); ++x)
            pixels.append(pixelBytes(source.pixel(x, y), kind, map));
        bytes += layout.runLength ? packedRow(pixels) : pixels.join();
    }
    if (layout.footer)
        bytes += QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
    return bytes;
}
