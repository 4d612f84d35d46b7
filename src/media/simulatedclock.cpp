/*
 * A sleep adds its whole length at once, unless stop is raised.
 */
#include "media/simulatedclock.h"

#include "media/stopflag.h"

void SimulatedClock::sleep(qint64 microseconds, StopFlag &stop)
{
    if (!stop.isRaised() && microseconds > 0)
        m_now += microseconds;
}
