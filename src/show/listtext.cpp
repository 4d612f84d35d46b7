#include "show/listtext.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 from 0x80 to 0x9F; its five unassigned bytes keep their
// Latin-1 value, so every byte reads as some character and none is lost.
constexpr std::array<char16_t, 32> WesternHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWesternCodePage(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        text[index] = QChar(byte >= 0x80 && byte < 0xA0 ? WesternHighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

} // namespace

QString DecodeListLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWesternCodePage(bytes) : text;
}
