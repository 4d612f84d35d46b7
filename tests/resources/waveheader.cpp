/*
 * Parses a RIFF WAVE file that is read whole into memory. It checks the 12-byte RIFF/WAVE
 * preamble, then walks chunks that each start with a 4-byte id and a 4-byte little-endian size.
 * The "fmt " chunk supplies the format fields and the "data" chunk ends the walk with the data
 * byte count, which seconds() divides by the byte rate.
 */
#include "waveheader.h"

#include <QFile>
#include <QtEndian>

double WaveHeader::seconds() const
{
    const int bytesPerSecond = rate * channels * bitsPerSample / 8;
    // Byte rate is rate × channels × bits / 8: 44100 Hz, 2 channels and 16 bits give 176400, so
    // 352800 data bytes last 2.0 s. Any zero field gives 0 rather than a division by zero.
    return bytesPerSecond > 0 ? double(dataBytes) / bytesPerSecond : 0.0;
}

WaveHeader WaveHeader::read(const QString &path)
{
    WaveHeader header;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return header;
    auto number = [&bytes](qsizetype at, int size) -> quint32 {
        // A field that would run past the buffer reads as 0 instead of reading out of bounds.
        if (at + size > bytes.size())
            return 0;
        return size == 2 ? qFromLittleEndian<quint16>(bytes.constData() + at)
                         : qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = number(at + 4, 4);
        if (id == "fmt ") {
            header.format = int(number(at + 8, 2));
            header.channels = int(number(at + 10, 2));
            header.rate = int(number(at + 12, 4));
            header.bitsPerSample = int(number(at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            header.dataBytes = size;
            // A "data" chunk counts only if a "fmt " chunk came before it and its stated size fits
            // in the file.
            header.valid = haveFormat && at + 8 + size <= bytes.size();
            return header;
        }
        // Chunk bodies are padded to an even length, so a size of 5 moves `at` forward by 8 + 5 +
        // 1 = 14.
        at += 8 + size + (size & 1);
    }
    return header;
}
