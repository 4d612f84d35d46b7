#pragma once

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Sound outputs that have been stopped, kept a while before they are deleted.
//
// Qt's PulseAudio sink, when its stream runs dry, asks the sound server to
// drain the stream and names itself as the one to tell. Stopping the sink
// does not withdraw that request: an answer that arrives after the sink is
// deleted reaches freed memory on the sound server's thread and brings the
// program down. It happens at the end of a clip played on a busy machine,
// when the stream ran dry just before the clip closed it. A stopped sink is
// therefore kept for some seconds, far longer than the server takes to
// answer, and deleted on the next clip's thread (or when the program ends).
class ClosedSinks
{
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    static constexpr std::chrono::milliseconds KeptFor{5000};

    explicit ClosedSinks(Clock clock = steadyTime);
    ~ClosedSinks();
    ClosedSinks(const ClosedSinks &) = delete;
    ClosedSinks &operator=(const ClosedSinks &) = delete;

    static ClosedSinks &instance();

    // Takes a stopped sink; deletes the sinks kept long enough.
    void keep(std::unique_ptr<QObject> sink);

private:
    struct Kept {
        std::chrono::milliseconds since;
        std::unique_ptr<QObject> sink;
    };

    static std::chrono::milliseconds steadyTime();

    Clock m_clock;
    std::mutex m_mutex;
    std::deque<Kept> m_kept;
};
