/*
 * Builds two sounds on a Synth: applause from many overlapping short noise bursts, and a tune of
 * arpeggiated chords. Each function creates a Synth of the needed length, adds every event at an
 * absolute time, then calls normalise and returns s.sound(), so all events must be added before
 * those two last calls.
 */
#include "applause.h"

#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

Sound Applause(double seconds, int rate)
{
    Synth s(seconds, rate, 1789);
    for (int clapper = 0; clapper < 14; ++clapper) {
        const double pitch = s.random().between(900, 2400);
        const double pace = s.random().between(0.2, 0.32);
        const double loudness = s.random().between(0.4, 1.0);
        for (double at = s.random().between(0.0, 0.5); at < seconds - 0.1;
             at += pace * s.random().between(0.85, 1.15)) {
            // The crowd swells in and dies away towards the end.
            const double swell = std::min({1.0, at / 0.8, (seconds - at) / 1.5});
            // With seconds = 6, a clap at 0.4 s gets swell 0.5 (0.4 / 0.8), and one at 5.25 s also
            // gets 0.5 (0.75 / 1.5). Its noise band runs from 0.6 to 1.6 times the clapper's
            // pitch, which is 600 to 1600 Hz for a 1000 Hz clapper.
            s.breathNoise(at, at + s.random().between(0.03, 0.05), pitch * 0.6, pitch * 1.6,
                          loudness * swell);
        }
    }
    s.normalise(0.85);
    return s.sound();
}

Sound Tune(int number, int rate)
{
    // Semitones above A3 of each chord's notes, four chords a tune.
    static const std::array<std::array<std::array<int, 3>, 4>, 3> progressions{{
        {{{3, 7, 10}, {0, 3, 7}, {8, 12, 15}, {10, 14, 17}}},
        {{{5, 9, 12}, {2, 5, 9}, {10, 14, 17}, {0, 4, 7}}},
        {{{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}},
    }};
    const auto &chords = progressions[size_t(number) % progressions.size()];
    constexpr double Note = 0.25;
    // Two passes of four chords, each of eight quarter-second notes, take 16 s. Starting at 0.1 s
    // they end at 16.1 s, inside the 17 s total.
    const double seconds = 2 * chords.size() * 8 * Note + 1.0;
    Synth s(seconds, rate, 4000 + uint64_t(number));
    double at = 0.1;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &chord : chords) {
            // An arpeggio up and down over each chord, the root held below.
            static const std::array<int, 8> order{0, 1, 2, 1, 0, 1, 2, 1};
            // The root sits an octave under the chord's first note and is held for all eight
            // notes. For {3, 7, 10} it is 220 · 2^(-9/12) ≈ 131 Hz.
            const double root = 220.0 * std::pow(2.0, (chord[0] - 12) / 12.0);
            s.tone(at, at + 8 * Note, root, 0.18, 0.3);
            for (const int step : order) {
                const double pitch = 220.0 * std::pow(2.0, (chord[size_t(step)] + 12 * (pass == 1)) / 12.0);
                s.tone(at, at + Note * 0.9, pitch, 0.3, 0.45);
                at += Note;
            }
        }
    }
    s.normalise(0.8);
    return s.sound();
}
