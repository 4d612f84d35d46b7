#pragma once

#include "clock/clockdrawing.h"
#include "clock/clockrecord.h"

#include <array>
#include <cstdint>

class PictureBox;

// The two clocks of the clock window and the pixel sizes they are drawn
// with. Clock 1 has the fixed heading, clock 2 the drop-down heading; each
// belongs to the picture of the same number. Everything is zero until the
// clocks are initialised, clock 1 first.
class ClockModule
{
public:
    // Twips per screen pixel across, and its double and triple.
    std::int16_t OnePixel = 0;
    std::int16_t TwoPixels = 0;
    std::int16_t ThreePixels = 0;

    // Entry 1 or 2 of the clocks.
    ClockRecord &clock(int number);
    const ClockRecord &clock(int number) const;

    // Sets up clock 1 for its picture and fixes the pixel sizes; it must run
    // before anything else draws.
    void InitFixedClock(const PictureBox &picture);
    void InitDropDownClock(const PictureBox &picture);

    ClockDrawing drawing() const { return ClockDrawing(OnePixel); }

private:
    void applyHeadingRule(ClockRecord &clock, const PictureBox &picture) const;
    void applySharedSettings(ClockRecord &clock) const;
    std::int16_t px(int count) const;

    std::array<ClockRecord, 2> Clocks;
};
