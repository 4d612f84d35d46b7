#pragma once

#include <cstdint>

// The clock keeps its lengths and switches as 16-bit values. These helpers
// are the two conversions its arithmetic relies on.
class SixteenBit
{
public:
    // The nearest whole number, an exact half going to the even neighbour
    // (1327.5 gives 1328, 1326.5 gives 1326).
    static std::int16_t fromReal(double value);

    // A 16-bit truth value is -1 or 0; toggling takes the bitwise complement.
    static std::int16_t toggled(std::int16_t flag);

    static constexpr std::int16_t True = -1;
    static constexpr std::int16_t False = 0;
};
