#pragma once

#include <QColor>

#include <cstdint>

// Clock colours are 32-bit values with red in the low byte, as the records
// store them. The entries of the classic 16-colour palette the clock uses
// and the two bevel shades are named here.
class ClockPalette
{
public:
    using Colour = std::uint32_t;

    // Entry 0 to 15 of the classic palette.
    static Colour entry(int index);
    static Colour fromRgb(int red, int green, int blue);
    static QColor toQColor(Colour colour);

    static Colour bevelDark();
    static Colour bevelLight();
};
