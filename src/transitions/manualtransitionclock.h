#pragma once

#include "transitions/transitionclock.h"

// A clock that moves only when told to: tests and the contact sheet step
// transitions with it frame by frame.
class ManualTransitionClock : public TransitionClock
{
public:
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 milliseconds) { m_now += milliseconds; }

private:
    qint64 m_now = 0;
};
