#pragma once

#include <QString>

// What the header of a RIFF wave file says about its sound.
struct WaveHeader
{
    bool valid = false;
    int format = 0; // 1 for PCM
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;

    double seconds() const;

    // Reads the header; valid only for a RIFF WAVE file with a format and a
    // data chunk that fits inside the file.
    static WaveHeader read(const QString &path);
};
