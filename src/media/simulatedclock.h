#pragma once

#include "media/mediaclock.h"

#include <atomic>

// Time that passes only when a clip sleeps, and then at once: a clip on it
// plays as fast as it decodes, yet every frame comes due at its own time, so
// what it shows and when is the same on every run and every machine.
class SimulatedClock : public MediaClock
{
public:
    qint64 now() const override { return m_now.load(); }
    void sleep(qint64 microseconds, StopFlag &stop) override;
    // Moves time on by `microseconds` beyond any sleep, as a stall of the
    // machine would.
    void advance(qint64 microseconds) { m_now += microseconds; }

private:
    std::atomic<qint64> m_now = 0;
};
