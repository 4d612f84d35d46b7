#include "support/silentwave.h"

#include <QtEndian>

namespace {
constexpr quint32 kRate = 8000;
}

QByteArray SilentWave::bytes(int milliseconds)
{
    const quint32 dataSize = kRate * quint32(milliseconds) / 1000;
    QByteArray wave;
    const auto put32 = [&wave](quint32 value) { wave += QByteArray(4, 0); qToLittleEndian(value, wave.data() + wave.size() - 4); };
    const auto put16 = [&wave](quint16 value) { wave += QByteArray(2, 0); qToLittleEndian(value, wave.data() + wave.size() - 2); };
    wave += "RIFF";
    put32(36 + dataSize);
    wave += "WAVEfmt ";
    put32(16);
    put16(1);     // plain samples
    put16(1);     // one channel
    put32(kRate); // samples a second
    put32(kRate); // bytes a second
    put16(1);     // bytes a sample
    put16(8);     // bits a sample
    wave += "data";
    put32(dataSize);
    // Unsigned 8-bit samples are silent at their middle value.
    wave += QByteArray(int(dataSize), char(128));
    return wave;
}
