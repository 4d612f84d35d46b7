/*
 * Turns a Sound into a 16-bit PCM mono RIFF wave built in memory and written in one go, and reads
 * back the first channel of a 16-bit file by walking its chunks. Both directions go through the
 * little-endian helpers below. Write always emits a fixed 44-byte header; read takes the format
 * from whatever fmt chunk comes before the data chunk.
 */
#include "wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
void putLittleEndian(std::string &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// Bytes past the end of the string are skipped, so a cut-off field reads its available low bytes
// with the rest left zero.
uint32_t getLittleEndian(const std::string &in, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes && at + i < in.size(); ++i)
        value |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return value;
}
} // namespace

bool WavFile::write(const std::string &path, const Sound &sound)
{
    const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header, which makes 36, plus the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, uint32_t(sound.rate), 4);
    // Byte rate and block align follow from one channel of two bytes: at 11025 Hz this is 22050
    // bytes a second.
    putLittleEndian(out, uint32_t(sound.rate * 2), 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (float sample : sound.samples) {
        // Clamping first makes out-of-range floats saturate: 0.5 gives lround(16383.5) = 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        putLittleEndian(out, uint32_t(int16_t(value)) & 0xFFFF, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

Sound WavFile::read(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Sound sound;
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        return sound;
    int channels = 1;
    int bits = 0;
    // Each chunk is an 8-byte header (id, size) followed by its body; the walk stops once fewer
    // than 8 bytes remain.
    for (size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const size_t size = getLittleEndian(in, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            channels = int(getLittleEndian(in, body + 2, 2));
            sound.rate = int(getLittleEndian(in, body + 4, 4));
            bits = int(getLittleEndian(in, body + 14, 2));
        } else if (id == "data" && bits == 16 && channels > 0) {
            // Some writers leave the size open when they stream: read to the end.
            const size_t end = std::min(in.size(), body + size);
            // Steps a whole frame at a time but keeps only each frame's first two bytes, the first
            // channel; with 2 channels a frame is 4 bytes.
            for (size_t sample = body; sample + 2 * channels <= end; sample += 2 * channels)
                sound.samples.push_back(float(int16_t(getLittleEndian(in, sample, 2))) / 32768.0f);
            break;
        }
        // An odd size is followed by one pad byte, so a size of 7 moves on by 8.
        at = body + size + (size & 1);
    }
    return sound;
}
