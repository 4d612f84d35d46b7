#pragma once

#include "clock/clockfont.h"

#include <QString>

#include <cstdint>

// Everything a clock is drawn from: its appearance settings, the geometry
// of the last full drawing and the time it shows, as text. Lengths are
// 16-bit twips of the picture's own coordinates, colours 32-bit with red in
// the low byte, truth values -1 and 0.
struct ClockRecord
{
    // 0: fixed heading band across the top; 2: drop-down heading in the
    // top-left corner whose list area opens downwards and to the right.
    std::int16_t HeadingLayout = 0;
    // Height the picture gains when the drop-down list area opens.
    std::int16_t ListHeight = 0;
    // Width of the open drop-down picture, less two pixels.
    std::int16_t ListWidth = 0;
    std::int16_t HeadingHeight = 0;
    // Width of the closed drop-down heading.
    std::int16_t HeadingWidth = 0;
    // Bevel styles: 0 flat, 1 raised, 2 sunken.
    std::int16_t HeadingBevel = 0;
    std::int16_t HeadingBevelWidth = 0;
    // A black one-pixel border just inside the heading's bevel.
    std::int16_t HeadingInnerBorder = 0;
    ClockPalette::Colour HeadingColor = 0;
    ClockFont HeadingFont;
    // The clock area is the box under the heading that holds the face; its
    // bevel width is also the inset of the AM/PM areas.
    std::int16_t AreaBevel = 0;
    std::int16_t AreaBevelWidth = 0;
    // Fill of the clock area, the face disc and the AM/PM area not current.
    ClockPalette::Colour AreaColor = 0;
    // The hour numerals.
    ClockFont AreaFont;
    // Centre of the face and radius of the ring of minute dots and hour
    // squares, computed at each full drawing and read by the hands.
    std::int16_t CenterX = 0;
    std::int16_t CenterY = 0;
    std::int16_t Radius = 0;
    ClockPalette::Colour HandsColor = 0;
    // Pen width of both hands in pixels, not twips.
    std::int16_t HandsWidth = 0;
    std::int16_t AmPmWidth = 0;
    // Extent downwards of the AM/PM areas from the bottom of the heading.
    std::int16_t AmPmHeight = 0;
    std::int16_t AmPmBevel = 0;
    std::int16_t AmPmBevelWidth = 0;
    ClockFont AmPmFont;
    std::int16_t HourBevel = 0;
    std::int16_t HourBevelWidth = 0;
    // Fill of the hour squares, the centre square and the current AM/PM area.
    ClockPalette::Colour HourColor = 0;
    ClockPalette::Colour MinuteColor = 0;
    // The time shown, "hh:nn am/pm" (for example "02:35 pm").
    QString ClockTime;
};
