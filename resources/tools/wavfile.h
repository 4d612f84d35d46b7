#pragma once

#include <string>
#include <vector>

// Mono sound as floating-point samples in [-1, 1] at a given rate.
struct Sound
{
    int rate = 11025;
    std::vector<float> samples;
};

// 16-bit PCM mono RIFF wave files.
class WavFile
{
public:
    static bool write(const std::string &path, const Sound &sound);
    // The first channel of a 16-bit PCM file; an empty sound when the file
    // is not one.
    static Sound read(const std::string &path);
};
