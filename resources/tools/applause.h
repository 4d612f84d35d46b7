#pragma once

#include "wavfile.h"

// A small audience clapping: a dozen clappers, each at their own pace and
// pitch, swelling in and dying away.
Sound Applause(double seconds, int rate);

// A short cheerful tune of plucked notes for the automatic show's songs;
// the number picks one of a few chord progressions.
Sound Tune(int number, int rate);
