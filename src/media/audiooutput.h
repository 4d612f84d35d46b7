#pragma once

#include <QtGlobal>

#include <optional>

// Sound as a clip hands it to an output: signed 16-bit samples, channels
// interleaved.
struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;

    qint64 bytesPerSecond() const { return qint64(sampleRate) * channels * 2; }
    qint64 microsecondsOf(qint64 bytes) const { return bytesPerSecond() ? bytes * 1000000 / bytesPerSecond() : 0; }
};

// Where a clip's sound goes. Made, used and destroyed on the clip's decode
// thread only. The clip pushes sound into it as room frees up and reads back
// how much has been heard: that is the clock of a clip with sound.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Opens the output for sound in about `wanted`; returns the format it
    // takes, or nothing when there is no sound output to play on.
    virtual std::optional<AudioFormat> open(const AudioFormat &wanted) = 0;
    // How many bytes write() takes now without waiting.
    virtual qint64 bytesFree() = 0;
    // Takes up to `size` bytes, never waits; returns how many it took.
    virtual qint64 write(const char *data, qint64 size) = 0;
    // Microseconds of everything written that have been played.
    virtual qint64 playedMicroseconds() = 0;
};
