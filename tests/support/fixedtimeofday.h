#pragma once

#include "platform/timeofday.h"

// Holds the time of day of the whole process at a value for as long as it
// lives, and gives the real clock back when it goes, also when a check of
// the test that made it fails.
class FixedTimeOfDay
{
public:
    explicit FixedTimeOfDay(float seconds) { set(seconds); }
    ~FixedTimeOfDay() { TimeOfDay::setSource({}); }
    FixedTimeOfDay(const FixedTimeOfDay &) = delete;
    FixedTimeOfDay &operator=(const FixedTimeOfDay &) = delete;

    void set(float seconds)
    {
        TimeOfDay::setSource([seconds] { return seconds; });
    }
};
