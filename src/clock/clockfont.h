#pragma once

#include "clock/clockpalette.h"

#include <QString>

#include <cstdint>

// A font of the clock's texts. There is no underline setting.
struct ClockFont
{
    QString Name;
    std::int16_t Size = 0; // whole points
    std::int16_t Bold = 0; // -1 true, 0 false
    std::int16_t Italic = 0;
    ClockPalette::Colour Color = 0;
};
