#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Tells a clip's decode thread to stop, and wakes it from any wait at once.
// Raised from the owner's thread; read between packets and inside blocking
// reads by the decode thread.
class StopFlag
{
public:
    void raise();
    bool isRaised() const { return m_raised.load(std::memory_order_acquire); }
    // Waits `microseconds` or until the flag is raised, whichever comes first.
    void waitFor(qint64 microseconds);

private:
    std::atomic<bool> m_raised = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
