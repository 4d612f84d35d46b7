/*
 * Serves the time of day from a replaceable clock held in a function-local static. It also works
 * out signed differences across midnight.
 */
#include "platform/timeofday.h"

#include <QTime>

#include <cmath>

namespace {

float systemTimeOfDay()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

TimeOfDay::Source &currentSource()
{
    static TimeOfDay::Source source = systemTimeOfDay;
    return source;
}

} // namespace

float TimeOfDay::now()
{
    return currentSource()();
}

void TimeOfDay::setSource(Source source)
{
    // An empty function can't be called, so the real clock is put back in its place.
    currentSource() = source ? std::move(source) : Source(systemTimeOfDay);
}

float TimeOfDay::secondsUntil(float later, float now)
{
    const float halfDay = SecondsPerDay / 2;
    // Worked example: later 10, now 86390 gives fmod −86380. That is at most −43200, so 86400 is
    // added, leaving 20 seconds.
    float left = std::fmod(later - now, SecondsPerDay);
    if (left > halfDay)
        left -= SecondsPerDay;
    else if (left <= -halfDay)
        left += SecondsPerDay;
    return left;
}
