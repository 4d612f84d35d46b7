/*
 * Builds clock colours as 32-bit values, with red in the low byte, green in the next and blue in
 * the third, and converts them back to QColor.
 */
#include "clock/clockpalette.h"

#include <array>

ClockPalette::Colour ClockPalette::fromRgb(int red, int green, int blue)
{
    // Each component is masked to 8 bits; fromRgb(128, 0, 255) gives 0xFF0080.
    return Colour(red & 0xff) | Colour(green & 0xff) << 8 | Colour(blue & 0xff) << 16;
}

ClockPalette::Colour ClockPalette::entry(int index)
{
    static const std::array<Colour, 16> classic = {
        fromRgb(0, 0, 0),       fromRgb(0, 0, 128),     fromRgb(0, 128, 0),
        fromRgb(0, 128, 128),   fromRgb(128, 0, 0),     fromRgb(128, 0, 128),
        fromRgb(128, 128, 0),   fromRgb(192, 192, 192), fromRgb(128, 128, 128),
        fromRgb(0, 0, 255),     fromRgb(0, 255, 0),     fromRgb(0, 255, 255),
        fromRgb(255, 0, 0),     fromRgb(255, 0, 255),   fromRgb(255, 255, 0),
        fromRgb(255, 255, 255),
    };
    // Only the index's low four bits are used, so 16 wraps to 0 and -1 to 15.
    return classic.at(std::size_t(index) & 0xf);
}

QColor ClockPalette::toQColor(Colour colour)
{
    return QColor(int(colour & 0xff), int(colour >> 8 & 0xff), int(colour >> 16 & 0xff));
}

ClockPalette::Colour ClockPalette::bevelDark()
{
    return fromRgb(92, 92, 92);
}

ClockPalette::Colour ClockPalette::bevelLight()
{
    return fromRgb(255, 255, 255);
}
