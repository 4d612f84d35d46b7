#pragma once

#include "wavfile.h"

#include <cstdint>
#include <initializer_list>

// A small deterministic pseudo-random source (xorshift), so every build
// makes the same bytes.
class Random
{
public:
    explicit Random(uint64_t seed);
    double uniform(); // [0, 1)
    double between(double low, double high);
    double noise(); // [-1, 1)

private:
    uint64_t m_state;
};

// A second-order filter section.
class Biquad
{
public:
    static Biquad lowPass(double rate, double frequency, double q = 0.707);
    static Biquad highPass(double rate, double frequency, double q = 0.707);
    static Biquad bandPass(double rate, double frequency, double q);
    float process(float in);

private:
    static Biquad fromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

// Building blocks for breath, lung and voice sounds. Times are in seconds;
// the sound grows to hold whatever is laid in past its end.
class Synth
{
public:
    Synth(double seconds, int rate, uint64_t seed);

    Sound &sound() { return m_sound; }
    Random &random() { return m_random; }
    int rate() const { return m_sound.rate; }
    double seconds() const;

    // Noise between two frequencies, shaped by a rise-and-fall envelope from
    // start to end. audible (0 to 1) makes it die away early: expiration
    // over healthy lung is heard only in its first part.
    void breathNoise(double start, double end, double low, double high, double gain,
                     double audible = 1.0);
    // A crackle: a sharp deflection ringing down at the given frequency.
    void crackle(double at, double frequency, double decay, double gain);
    // A bubble: a short ringing tone whose pitch rises as it decays.
    void bubble(double at, double frequency, double decay, double gain);
    // A musical tone with a few harmonics and a slight wavering, faded in
    // and out over the given time. brightness sets how strong the harmonics are.
    void tone(double start, double end, double frequency, double gain, double brightness = 0.5,
              double glide = 0.0);
    // A voiced buzz through two formants (a grunt, a bark).
    void voiced(double start, double end, double pitch, double formant1, double formant2,
                double gain);
    // Another sound laid in at a time, through an optional band.
    void mix(const Sound &other, double at, double gain, double low = 0, double high = 0);

    // Peak level of the whole sound set to the given level.
    void normalise(double peak);
    // Silence added at the end.
    void pad(double seconds);

private:
    // The sample at a time, growing the sound to reach it.
    int index(double at);

    Sound m_sound;
    Random m_random;
};

// The timing of a run of breaths: each breath's phases in seconds, and how
// many breaths a recording holds.
struct Breath
{
    double inspiration;
    double expiration;
    double pause;
    int count = 2;
    double length() const { return inspiration + expiration + pause; }
};
