#pragma once

#include <QColor>

// Colours travel as 24-bit numbers with red in the low byte (255 is red,
// 16711680 blue) or as indices 0..15 of the classic sixteen-colour palette.
class ColourValue
{
public:
    static QColor toColor(int value);
    static int fromColor(const QColor &color);
    // Indices outside 0..15 give black.
    static QColor paletteColor(int index);
};
