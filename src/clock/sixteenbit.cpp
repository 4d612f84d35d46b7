#include "clock/sixteenbit.h"

#include <cmath>

std::int16_t SixteenBit::fromReal(double value)
{
    // std::nearbyint rounds in the default mode, which sends halves to even.
    return std::int16_t(std::nearbyint(value));
}

std::int16_t SixteenBit::toggled(std::int16_t flag)
{
    return std::int16_t(~flag);
}
