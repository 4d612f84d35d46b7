#pragma once

#include "synth.h"

#include <functional>
#include <vector>

// Spoken sounds the voice recordings are made from (espeak-ng at build time).
struct Voices
{
    Sound ee;
    Sound ay;
    Sound ninetyNine;
    Sound whisper;
};

// How one recording of the breath sounds board is made.
struct BreathRecipe
{
    const char *fileName;
    // Peak level: a faint sound stays faint.
    double peak;
    std::function<void(Synth &, const Voices &)> make;
};

const std::vector<BreathRecipe> &BreathRecipes();
