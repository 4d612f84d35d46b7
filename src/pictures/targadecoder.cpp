/*
 * Decodes Targa bytes into an opaque RGB32 image. readHeader() parses the 18-byte header into a
 * Header and refuses kinds isReadable() does not accept. decode() then rejects files too short for
 * the claimed pixels before allocating anything, reads the colour map, and lets
 * placeStoredPixels() walk the plain or packed pixel data in file order. PixelPlacer turns each
 * stored pixel into a colour and puts it at the row and column the descriptor bits give. size()
 * runs only the header step.
 */
#include "pictures/targadecoder.h"

#include <QList>

#include <optional>

namespace {

// The stored type adds the run-length flag to the base kind; a stored 10 gives type 10 & ~8 = 2
// (true colour) with runLength set.
enum ImageType { kColourMapped = 1, kTrueColour = 2, kGrey = 3, kRunLengthFlag = 8 };

constexpr int kRightFirstBit = 0x10;
constexpr int kTopFirstBit = 0x20;
// Interleaved row orders are refused in isReadable().
constexpr int kInterleavingBits = 0xC0;
// The low seven bits of a packet's count byte hold the count minus one, so 0x85 means one pixel
// repeated six times.
constexpr int kRunPacketBit = 0x80;

// The value is little-endian, so bytes 0x20 0x03 give 800. Callers keep at + 1 in range;
// readHeader() checks for 18 bytes before reading offsets up to 15.
int word(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
}

struct Header
{
    int idLength = 0;
    bool hasColourMap = false;
    int type = 0;
    bool runLength = false;
    int mapFirstIndex = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    bool topFirst = false;
    bool rightFirst = false;

    // Bits are rounded up to whole bytes: 15 gives 2 and 24 gives 3.
    int bytesPerPixel() const { return (pixelBits + 7) / 8; }
    int bytesPerMapEntry() const { return (mapEntryBits + 7) / 8; }
    qsizetype pixelsStart() const
    {
        // For example, no ID field and a 256-entry map of 24-bit colours put the pixels at 18 +
        // 768 = 786.
        return TargaDecoder::kHeaderSize + idLength + (hasColourMap ? qsizetype(mapLength) * bytesPerMapEntry() : 0);
    }
};

bool isColourDepth(int bits)
{
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool isReadable(const Header &header, int descriptor)
{
    if (header.width <= 0 || header.height <= 0 || (descriptor & kInterleavingBits) != 0)
        return false;
    if (header.hasColourMap && !isColourDepth(header.mapEntryBits))
        return false;
    switch (header.type) {
    case kColourMapped:
        // A colour-mapped picture without a map has nothing to index into.
        return header.hasColourMap && (header.pixelBits == 8 || header.pixelBits == 16);
    case kTrueColour:
        return isColourDepth(header.pixelBits);
    case kGrey:
        return header.pixelBits == 8 || header.pixelBits == 16;
    default:
        return false;
    }
}

std::optional<Header> readHeader(const QByteArray &file)
{
    if (file.size() < TargaDecoder::kHeaderSize)
        return std::nullopt;
    Header header;
    header.idLength = quint8(file[0]);
    const int mapType = quint8(file[1]);
    // Map types above 1 are refused along with the whole file.
    if (mapType > 1)
        return std::nullopt;
    header.hasColourMap = mapType == 1;
    const int storedType = quint8(file[2]);
    header.type = storedType & ~kRunLengthFlag;
    header.runLength = (storedType & kRunLengthFlag) != 0;
    header.mapFirstIndex = word(file, 3);
    header.mapLength = word(file, 5);
    header.mapEntryBits = quint8(file[7]);
    header.width = word(file, 12);
    header.height = word(file, 14);
    header.pixelBits = quint8(file[16]);
    const int descriptor = quint8(file[17]);
    header.topFirst = (descriptor & kTopFirstBit) != 0;
    header.rightFirst = (descriptor & kRightFirstBit) != 0;
    if (!isReadable(header, descriptor))
        return std::nullopt;
    return header;
}

// Copying the top bits into the low ones spans the full range: 31 becomes 248 | 7 = 255, 16
// becomes 132, and 0 stays 0.
int widenFiveBits(int value)
{
    return value << 3 | value >> 2;
}

// Blue, green, red (and alpha, left out) from the low byte up; 15 and
// 16 bits hold five bits of each below an attribute bit.
QRgb colourAt(const uchar *bytes, int bits)
{
    if (bits <= 16) {
        const int value = bytes[0] | bytes[1] << 8;
        return qRgb(widenFiveBits(value >> 10 & 0x1F), widenFiveBits(value >> 5 & 0x1F), widenFiveBits(value & 0x1F));
    }
    // The stored byte order is blue, green, red, and a fourth byte is ignored.
    return qRgb(bytes[2], bytes[1], bytes[0]);
}

QList<QRgb> readColourMap(const QByteArray &file, const Header &header)
{
    QList<QRgb> map;
    if (!header.hasColourMap)
        return map;
    // decode() calls this only after mayHoldAllPixels(). With at least one pixel, that check needs
    // the file to reach past pixelsStart(), so every map entry lies within the bytes.
    const auto *entry = reinterpret_cast<const uchar *>(file.constData()) + TargaDecoder::kHeaderSize + header.idLength;
    for (int i = 0; i < header.mapLength; ++i, entry += header.bytesPerMapEntry())
        map.append(colourAt(entry, header.mapEntryBits));
    return map;
}

// Turns stored pixels into colours and puts them in place, in the order
// the file stores them.
class PixelPlacer
{
public:
    PixelPlacer(const Header &header, const QList<QRgb> &map, QImage &image)
        : m_header(header), m_map(map), m_image(image)
    {
    }

    // m_placed counts pixels in file order, and the picture is complete once it reaches width
    // times height.
    bool isFull() const { return m_placed == qsizetype(m_header.width) * m_header.height; }

    void place(const uchar *pixel)
    {
        // With width 800, the 805th pixel (m_placed 805) is row 1, column 5. Bottom-first at
        // height 600, that row lands at y = 598.
        const int row = int(m_placed / m_header.width);
        const int column = int(m_placed % m_header.width);
        const int y = m_header.topFirst ? row : m_header.height - 1 - row;
        const int x = m_header.rightFirst ? m_header.width - 1 - column : column;
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = colour(pixel);
        ++m_placed;
    }

private:
    QRgb colour(const uchar *pixel) const
    {
        switch (m_header.type) {
        case kGrey:
            return qRgb(pixel[0], pixel[0], pixel[0]);
        case kColourMapped: {
            // Sixteen-bit indices are little-endian. The map stores entries from mapFirstIndex on,
            // so index 5 with a first index of 2 reads entry 3.
            const int index = m_header.pixelBits == 8 ? pixel[0] : pixel[0] | pixel[1] << 8;
            // Indices outside the stored part of the map have no colour.
            return m_map.value(index - m_header.mapFirstIndex, qRgb(0, 0, 0));
        }
        default:
            return colourAt(pixel, m_header.pixelBits);
        }
    }

    const Header &m_header;
    const QList<QRgb> &m_map;
    QImage &m_image;
    qsizetype m_placed = 0;
};

bool placeStoredPixels(const QByteArray &file, const Header &header, PixelPlacer &placer)
{
    const int pixelSize = header.bytesPerPixel();
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    qsizetype at = header.pixelsStart();
    while (!placer.isFull()) {
        if (!header.runLength) {
            if (at + pixelSize > file.size())
                return false;
            placer.place(data + at);
            at += pixelSize;
            continue;
        }
        // A packet: a count byte, then one pixel repeated or that many
        // pixels as they are. Packets may run on into the next row.
        if (at >= file.size())
            return false;
        // The count is the low seven bits plus one, so from 1 to 128 pixels.
        const int count = (data[at] & ~kRunPacketBit) + 1;
        const bool repeated = (data[at] & kRunPacketBit) != 0;
        ++at;
        // A repeated packet stores its pixel once, whatever the count.
        const qsizetype packetSize = qsizetype(repeated ? 1 : count) * pixelSize;
        if (at + packetSize > file.size())
            return false;
        // Placing stops once the picture is full, so a packet running past the last pixel writes
        // nothing outside the image.
        for (int i = 0; i < count && !placer.isFull(); ++i)
            placer.place(data + at + (repeated ? 0 : qsizetype(i) * pixelSize));
        at += packetSize;
    }
    return true;
}

// A packet yields at most 128 pixels: a file too short for the pixels its
// header claims is refused before room for them is taken.
bool mayHoldAllPixels(const QByteArray &file, const Header &header)
{
    // The smallest size the pixels can take is one full packet per 128 pixels: 1000 packed 24-bit
    // pixels need at least 8 × 4 = 32 bytes, and stored plainly they need 3000.
    constexpr qsizetype kMostPixelsInPacket = 128;
    const qsizetype stored = file.size() - header.pixelsStart();
    const qsizetype pixels = qsizetype(header.width) * header.height;
    const qsizetype needed = header.runLength
        ? (pixels + kMostPixelsInPacket - 1) / kMostPixelsInPacket * (1 + header.bytesPerPixel())
        : pixels * header.bytesPerPixel();
    return needed <= stored;
}

} // namespace

QImage TargaDecoder::decode(const QByteArray &file)
{
    const std::optional<Header> header = readHeader(file);
    if (!header || !mayHoldAllPixels(file, *header))
        return {};
    const QList<QRgb> map = readColourMap(file, *header);
    // A null image here means the allocation failed.
    QImage image(header->width, header->height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    PixelPlacer placer(*header, map, image);
    return placeStoredPixels(file, *header, placer) ? image : QImage();
}

QSize TargaDecoder::size(const QByteArray &fileStart)
{
    const std::optional<Header> header = readHeader(fileStart);
    // Width and height are 16-bit header fields, so this answers at most 65535 × 65535.
    return header ? QSize(header->width, header->height) : QSize();
}
