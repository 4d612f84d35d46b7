/*
 * Provides one process-wide SteadyClock, created on the first steady() call, reporting
 * milliseconds elapsed since its timer started.
 */
#include "transitions/transitionclock.h"

#include <QElapsedTimer>

namespace {

class SteadyClock : public TransitionClock
{
public:
    SteadyClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

TransitionClock *TransitionClock::steady()
{
    static SteadyClock clock;
    return &clock;
}
