#pragma once

#include "clock/clockpalette.h"

#include <QString>

#include <cstdint>

struct ClockFont;
struct ClockRecord;
class PictureBox;

// Paints a clock from its record into a picture: heading, clock area with
// sixty minute dots, twelve raised hour squares with numerals, the AM/PM
// areas and the hands. Lengths are 16-bit twips; one pixel in twips is given
// at construction. Angles are degrees counter-clockwise from three o'clock,
// with pi taken as 3.1415 throughout.
class ClockDrawing
{
public:
    explicit ClockDrawing(std::int16_t onePixel);

    // A box filled with `fill`, with an optional black border just inside a
    // raised (style 1) or sunken (style 2) bevel of `width` twips, drawn as
    // one-pixel rings from the edge inwards. Any other style has no bevel.
    void DrawBevelBox(PictureBox &picture, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                      ClockPalette::Colour fill, std::int16_t style, std::int16_t width,
                      std::int16_t innerBorder) const;
    // Prints `text` in the rectangle: alignment "left", "right" or "center"
    // (any case) across, and `verticalFactor` of the free height down (0.5
    // centres it). Any other alignment prints at the current position.
    void PrintAligned(PictureBox &picture, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                      const QString &text, const QString &alignment, float verticalFactor) const;
    static void ApplyFont(const ClockFont &font, PictureBox &picture);

    // The full drawing from a cleared picture; stores the centre and radius
    // in the record.
    void DrawClock(ClockRecord &clock, PictureBox &picture) const;
    // The AM and PM areas; `afternoon` 0 marks AM current, 1 PM, any other
    // value draws nothing.
    void DrawAmPm(const ClockRecord &clock, PictureBox &picture, std::int16_t afternoon) const;
    // Wipes the inside of the face and draws both hands, the centre square
    // and the heading's time text, from the centre and radius of the last
    // DrawClock.
    void DrawHands(const ClockRecord &clock, PictureBox &picture) const;
    // Opens a closed drop-down clock or closes an open one; a fixed heading
    // is left alone.
    void ToggleListArea(const ClockRecord &clock, PictureBox &picture) const;

    std::int16_t pixels(int count) const;

    static constexpr double Pi = 3.1415;
    static constexpr std::int16_t DropDownLayout = 2;

private:
    void drawFixedHeading(const ClockRecord &clock, PictureBox &picture) const;
    void printFixedHeadingTime(const ClockRecord &clock, PictureBox &picture) const;
    void drawMinuteDots(const ClockRecord &clock, PictureBox &picture) const;
    void drawHourMarks(const ClockRecord &clock, PictureBox &picture) const;
    void drawHand(const ClockRecord &clock, PictureBox &picture, double angle, std::int16_t length) const;
    void drawAmPmBox(const ClockRecord &clock, PictureBox &picture, std::int16_t x1, std::int16_t x2,
                     bool current, const QString &text) const;

    std::int16_t m_onePixel;
};
