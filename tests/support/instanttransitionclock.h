#pragma once

#include "transitions/transitionclock.h"

// A clock that runs an hour ahead at every reading, so every transition it
// paces has ended by its next frame: for tests that follow what comes after
// the transitions, not how they look.
class InstantTransitionClock : public TransitionClock
{
public:
    qint64 nowMs() const override
    {
        m_now += HourMs;
        return m_now;
    }

private:
    static constexpr qint64 HourMs = 3600 * 1000;
    mutable qint64 m_now = 0;
};
