#pragma once

#include <cstdint>

struct ClockRecord;

// The fifteen settings commands that cycle the appearance of a clock. Each
// changes one group of settings; redrawing is the caller's business. The
// time shown never changes.
class ClockSettings
{
public:
    static constexpr int CommandCount = 15;

    // Applies command 0 to 14; any other number changes nothing.
    static void apply(ClockRecord &clock, int command, std::int16_t onePixel);
};
