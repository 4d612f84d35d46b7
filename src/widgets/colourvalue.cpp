/*
 * Converts between QColor and the red-low 24-bit colour numbers, and maps sixteen palette indices
 * to colours.
 */
#include "widgets/colourvalue.h"

#include <array>

QColor ColourValue::toColor(int value)
{
    // Example: 255 gives (255, 0, 0); bits above the third byte are ignored.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

int ColourValue::fromColor(const QColor &color)
{
    // Alpha is dropped.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor ColourValue::paletteColor(int index)
{
    // Entries are QRgb values, read as 0xRRGGBB, unlike the red-low numbers above.
    static const std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
        0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
    };
    if (index < 0 || index >= int(palette.size()))
        return Qt::black;
    return QColor::fromRgb(palette[size_t(index)]);
}
