#pragma once

#include <cstdint>

struct ClockRecord;
class ClockDrawing;
class PictureBox;

// The heading of a clock that looks like a closed drop-down list: the time
// as text beside a button with a down arrow. Opening enlarges the picture
// downwards and to the right so the whole clock shows under the heading;
// closing shrinks it back to the heading. Open and closed are read from the
// picture's height, never stored.
class DropDownHeading
{
public:
    DropDownHeading(const ClockDrawing &drawing, std::int16_t onePixel);

    // Enlarges the freshly cleared picture to its first-opening size and
    // draws the heading, the button with its arrow and the frame lines.
    void drawOpened(const ClockRecord &clock, PictureBox &picture) const;
    // Wipes the heading and prints the time text in it.
    void printTime(const ClockRecord &clock, PictureBox &picture) const;
    void toggle(const ClockRecord &clock, PictureBox &picture) const;

    static bool isOpen(const ClockRecord &clock, const PictureBox &picture, std::int16_t onePixel);
    static bool isClosed(const ClockRecord &clock, const PictureBox &picture, std::int16_t onePixel);

private:
    void drawButtonLines(const ClockRecord &clock, PictureBox &picture, bool raised) const;
    std::int16_t px(int count) const;

    const ClockDrawing &m_drawing;
    std::int16_t m_onePixel;
};
