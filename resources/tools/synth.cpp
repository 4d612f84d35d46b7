/*
 * Synthesises sound for the generator tools. Random gives seeded uniform numbers, Biquad gives
 * second-order filters, and Synth builds a Sound (a rate and float samples) by adding noise,
 * clicks, bubbles, tones and voiced sounds at chosen times. Every generator adds into the buffer
 * rather than overwriting it, so overlapping events mix. index grows the buffer with silence
 * whenever an event reaches past its end, and normalise and pad act on whatever has been added so
 * far.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double Tau = 2.0 * std::numbers::pi;

// Rises and falls smoothly over [0, 1].
double hump(double phase)
{
    if (phase <= 0.0 || phase >= 1.0)
        return 0.0;
    // The 0.8 power flattens the top compared with a plain half sine; hump(0.5) is 1.
    return std::pow(std::sin(std::numbers::pi * phase), 0.8);
}

// Fades in and out over the first and last few hundredths of a second.
double edges(double t, double length, double ramp)
{
    // The ramp is capped at half the length so short sounds still get both fades. A 0.04 s sound
    // with a 0.06 s ramp fades in over 0.02 s and straight out again.
    const double r = std::min(ramp, length / 2);
    return std::clamp(std::min(t, length - t) / r, 0.0, 1.0);
}
} // namespace

Random::Random(uint64_t seed)
    : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
}

double Random::uniform()
{
    // A xorshift step. The top 53 bits divided by 2^53 give a double in [0, 1).
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return double(m_state >> 11) / double(1ull << 53);
}

double Random::between(double low, double high)
{
    return low + (high - low) * uniform();
}

double Random::noise()
{
    return 2.0 * uniform() - 1.0;
}

Biquad Biquad::fromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2)
{
    Biquad f;
    // Dividing through by a0 here spares process that division on every sample.
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

// The usual second-order sections: w is the corner in radians per sample.
Biquad Biquad::lowPass(double rate, double frequency, double q)
{
    const double w = Tau * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double rate, double frequency, double q)
{
    const double w = Tau * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(double rate, double frequency, double q)
{
    const double w = Tau * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float in)
{
    // Transposed direct form II: z1 and z2 carry state between calls, so each filter instance can
    // serve only one stream of samples.
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return float(out);
}

Synth::Synth(double seconds, int rate, uint64_t seed)
    : m_random(seed)
{
    m_sound.rate = rate;
    m_sound.samples.assign(size_t(seconds * rate), 0.0f);
}

double Synth::seconds() const
{
    return double(m_sound.samples.size()) / m_sound.rate;
}

int Synth::index(double at)
{
    // Converts seconds to a sample index, clamping negative times to 0. The buffer grows with
    // zeros, so loops that run up to the returned index stay in range.
    const size_t wanted = size_t(std::max(0.0, at) * m_sound.rate);
    if (wanted > m_sound.samples.size())
        m_sound.samples.resize(wanted, 0.0f);
    return int(wanted);
}

void Synth::pad(double seconds)
{
    index(this->seconds() + seconds);
}

void Synth::breathNoise(double start, double end, double low, double high, double gain,
                        double audible)
{
    // Two identical stages on each side give a steeper band edge than one stage would. Each stage
    // needs its own instance because Biquad keeps state.
    Biquad lowCut1 = Biquad::highPass(rate(), low), lowCut2 = Biquad::highPass(rate(), low);
    Biquad highCut1 = Biquad::lowPass(rate(), high), highCut2 = Biquad::lowPass(rate(), high);
    const int first = index(start), last = index(end);
    const double length = end - start;
    for (int i = first; i < last; ++i) {
        // Phase runs from 0 to 1 across the span. With audible 0.5, hump reaches zero half way
        // through and the second half stays silent.
        const double phase = (double(i) / rate() - start) / length;
        // An expiration heard only in part dies away by the end of that part.
        const double envelope = hump(phase / audible);
        float sample = float(m_random.noise());
        sample = highCut2.process(highCut1.process(lowCut2.process(lowCut1.process(sample))));
        m_sound.samples[size_t(i)] += float(gain * 2.5 * envelope) * sample;
    }
}

void Synth::crackle(double at, double frequency, double decay, double gain)
{
    // The crackle runs for 6 decay times, where exp(-6) leaves about 0.25% of the start. The
    // 0.3-radian offset makes the first sample nonzero.
    const int first = index(at), last = index(at + 6 * decay);
    for (int i = first; i < last; ++i) {
        const double t = double(i - first) / rate();
        // A quick first swing, then damped ringing.
        const double swing = std::exp(-t / decay) * std::sin(Tau * frequency * t + 0.3);
        m_sound.samples[size_t(i)] += float(gain * swing);
    }
}

void Synth::bubble(double at, double frequency, double decay, double gain)
{
    const int first = index(at), last = index(at + 5 * decay);
    double phase = 0;
    for (int i = first; i < last; ++i) {
        const double t = double(i - first) / rate();
        // Pitch rises linearly to 2.5 times frequency by the end of the 5 decay times.
        // Accumulating phase keeps the rising pitch continuous, and a 2 ms linear attack softens
        // the onset.
        phase += Tau * frequency * (1.0 + 1.5 * t / (5 * decay)) / rate();
        const double attack = std::min(1.0, t / 0.002);
        m_sound.samples[size_t(i)] += float(gain * attack * std::exp(-t / decay) * std::sin(phase));
    }
}

void Synth::tone(double start, double end, double frequency, double gain, double brightness,
                 double glide)
{
    const int first = index(start), last = index(end);
    const double length = end - start;
    // Vibrato of 1% depth runs at a random 4 to 7 Hz per note. Glide bends the pitch to frequency
    // × (1 + glide) by the end.
    const double wobble = m_random.between(4.0, 7.0);
    double phase = 0;
    for (int i = first; i < last; ++i) {
        const double t = double(i - first) / rate();
        const double pitch = frequency * (1.0 + glide * t / length) * (1.0 + 0.01 * std::sin(Tau * wobble * t));
        phase += Tau * pitch / rate();
        double value = 0;
        double weight = 1;
        // Adds up to five harmonics, weighted 1, brightness, brightness squared and so on, and
        // stops below half the sample rate. At 11025 Hz a 440 Hz tone keeps all five (up to 2200
        // Hz), while a 1200 Hz tone keeps only four.
        for (int harmonic = 1; harmonic <= 5 && harmonic * pitch < rate() / 2.0; ++harmonic) {
            value += weight * std::sin(harmonic * phase);
            weight *= brightness;
        }
        m_sound.samples[size_t(i)] += float(gain * edges(t, length, 0.06) * value);
    }
}

void Synth::voiced(double start, double end, double pitch, double formant1, double formant2,
                   double gain)
{
    // Two band-pass filters at the formant frequencies shape the pulse train, and the first
    // formant is later weighted twice the second.
    Biquad first = Biquad::bandPass(rate(), formant1, 4), second = Biquad::bandPass(rate(), formant2, 6);
    const int from = index(start), to = index(end);
    const double length = end - start;
    double phase = 0;
    for (int i = from; i < to; ++i) {
        const double t = double(i - from) / rate();
        // Phase counts cycles here, not radians. Pitch sags by 15% over the note, with up to 8 Hz
        // of jitter on each sample.
        phase += (pitch * (1.0 - 0.15 * t / length) + 8 * m_random.noise()) / rate();
        // A glottal pulse at each period, with a little breath noise.
        const double pulse = (phase - std::floor(phase)) < 0.08 ? 1.0 : 0.0;
        const float excitation = float(pulse + 0.15 * m_random.noise());
        const double value = 3.0 * first.process(excitation) + 1.5 * second.process(excitation);
        m_sound.samples[size_t(i)] += float(gain * edges(t, length, 0.03) * value);
    }
}

void Synth::mix(const Sound &other, double at, double gain, double low, double high)
{
    Biquad lowCut = Biquad::highPass(other.rate, low > 0 ? low : 20);
    Biquad highCut = Biquad::lowPass(other.rate, high > 0 ? high : other.rate * 0.45);
    const int start = index(at);
    const int end = index(at + double(other.samples.size()) / other.rate);
    // Step is the number of source samples per output sample. Mixing a 22050 Hz sound into an
    // 11025 Hz synth gives step 2, so each output sample consumes two filtered source samples and
    // keeps the last one, held rather than interpolated. When low or high is not positive, the
    // cuts default to 20 Hz and 0.45 × the source rate.
    const double step = double(other.rate) / rate();
    double position = 0;
    float filtered = 0;
    size_t consumed = 0;
    for (int i = start; i < end; ++i) {
        // Filter at the source rate, then take every step-th sample.
        while (consumed <= size_t(position) && consumed < other.samples.size())
            filtered = highCut.process(lowCut.process(other.samples[consumed++]));
        m_sound.samples[size_t(i)] += float(gain) * filtered;
        position += step;
    }
}

void Synth::normalise(double peak)
{
    float highest = 0;
    for (float sample : m_sound.samples)
        highest = std::max(highest, std::abs(sample));
    // A silent buffer is left unchanged, so there is no division by zero.
    if (highest <= 0)
        return;
    // Scales the buffer up or down so that the loudest sample's magnitude equals peak.
    const float scale = float(peak / highest);
    for (float &sample : m_sound.samples)
        sample *= scale;
}
