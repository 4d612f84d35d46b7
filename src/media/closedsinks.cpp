/*
 * Holds stopped sound outputs in a queue ordered by arrival, and deletes each one only during a
 * later keep() call made at least KeptFor after it came, or when the holder itself is destroyed.
 * The clock can be passed in and defaults to the steady clock in milliseconds.
 */
#include "media/closedsinks.h"

#include <vector>

ClosedSinks::ClosedSinks(Clock clock)
    : m_clock(std::move(clock))
{
}

ClosedSinks::~ClosedSinks() = default;

ClosedSinks &ClosedSinks::instance()
{
    static ClosedSinks sinks;
    return sinks;
}

std::chrono::milliseconds ClosedSinks::steadyTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// Deleting a sink runs its own events, so it happens outside the lock.
void ClosedSinks::keep(std::unique_ptr<QObject> sink)
{
    std::vector<std::unique_ptr<QObject>> expired;
    {
        std::lock_guard lock(m_mutex);
        const std::chrono::milliseconds now = m_clock();
        // The front is always the oldest, so the sweep stops at the first sink still too young:
        // one kept at 1000 ms goes at 6000 ms, since 5000 ≥ KeptFor.
        while (!m_kept.empty() && now - m_kept.front().since >= KeptFor) {
            expired.push_back(std::move(m_kept.front().sink));
            m_kept.pop_front();
        }
        m_kept.push_back({now, std::move(sink)});
    }
}
