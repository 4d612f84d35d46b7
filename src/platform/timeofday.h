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

    static constexpr float SecondsPerDay = 86400.0f;
};
