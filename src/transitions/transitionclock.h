#pragma once

#include <QtGlobal>

// The time base transitions are paced by. The views use the steady clock;
// tests and tools put a hand-stepped clock in its place.
class TransitionClock
{
public:
    virtual ~TransitionClock() = default;
    // Milliseconds since an arbitrary fixed point; never goes back.
    virtual qint64 nowMs() const = 0;

    // The monotonic clock of the process.
    static TransitionClock *steady();
};
