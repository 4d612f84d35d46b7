#pragma once

#include <atomic>
#include <thread>
#include <vector>

// Threads that spin until they are destroyed, loading the cores the way
// other programs on a busy machine do.
class BusyThreads
{
public:
    explicit BusyThreads(int count)
    {
        for (int index = 0; index < count; ++index)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyThreads()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop = false;
    std::vector<std::thread> m_threads;
};
