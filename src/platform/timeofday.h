#pragma once

#include <functional>

// The time of day in seconds since midnight, fractions included. Tests
// replace the source so that timing runs fast and deterministic.
class TimeOfDay
{
public:
    using Source = std::function<float()>;

    static float now();
    // Replaces the clock; an empty source restores the real one.
    static void setSource(Source source);

    // Seconds from now until a later time of day. The time of day starts
    // again from 0 at midnight; the difference is taken across that wrap so
    // that anything timed over midnight keeps counting down (within half a
    // day either way).
    static float secondsUntil(float later, float now);

    static constexpr float SecondsPerDay = 86400.0f;
};
