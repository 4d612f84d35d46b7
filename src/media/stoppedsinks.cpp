#include "media/stoppedsinks.h"

#include <QObject>

#include <algorithm>

// Lives as long as the program: a sink kept at its end may still be named
// in an answer from the server, so it is never deleted while the program runs.
StoppedSinks &StoppedSinks::instance()
{
    static auto *sinks = new StoppedSinks;
    return *sinks;
}

quint64 StoppedSinks::mark()
{
    std::lock_guard lock(m_mutex);
    return m_stops;
}

void StoppedSinks::keep(std::unique_ptr<QObject> sink)
{
    sink->moveToThread(nullptr);
    std::lock_guard lock(m_mutex);
    m_kept.push_back({++m_stops, std::move(sink)});
}

// The sinks are deleted outside the lock: a sink's destructor handles the
// events waiting on the calling thread.
void StoppedSinks::releaseKeptBefore(quint64 mark)
{
    std::vector<Kept> released;
    {
        std::lock_guard lock(m_mutex);
        const auto firstKept = std::stable_partition(m_kept.begin(), m_kept.end(),
                                                     [mark](const Kept &kept) { return kept.stop <= mark; });
        released.assign(std::make_move_iterator(m_kept.begin()), std::make_move_iterator(firstKept));
        m_kept.erase(m_kept.begin(), firstKept);
    }
}
