/*
 * Sets the flag and wakes its waiters; a wait ends early once the flag is raised.
 */
#include "media/stopflag.h"

#include <chrono>

void StopFlag::raise()
{
    {
        // Stored under the lock, so no waiter misses the wake.
        std::lock_guard lock(m_mutex);
        m_raised.store(true, std::memory_order_release);
    }
    m_wake.notify_all();
}

void StopFlag::waitFor(qint64 microseconds)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::microseconds(microseconds), [this] { return isRaised(); });
}
