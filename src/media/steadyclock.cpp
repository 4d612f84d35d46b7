/*
 * Gives microseconds from the steady clock, and sleeps by waiting on the stop flag, so raising it
 * ends a sleep.
 */
#include "media/steadyclock.h"

#include "media/stopflag.h"

#include <chrono>

qint64 SteadyClock::now() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleep(qint64 microseconds, StopFlag &stop)
{
    if (microseconds > 0)
        stop.waitFor(microseconds);
}
