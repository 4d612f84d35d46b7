#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <vector>

class QObject;

// Keeps stopped sound sinks until the sound server can no longer call them.
//
// Qt 6.4's sink for the sound server asks the server to drain its stream
// whenever the stream runs dry, and names the sink as the one to tell once
// that is done. Stopping the sink does not withdraw the request: an answer
// already on its way is handed to the sink on the server connection's thread
// after stop() returned, and a sink deleted by then is written to after its
// end (a crash, now and then, when a clip ends just as its sound runs out).
//
// The server answers a connection's requests in order, and a stream made
// after the stop becomes ready only once every answer about the stopped one
// has been handed over or dropped with it. So a stopped sink is kept until
// a sink started after its stop has become ready.
class StoppedSinks
{
public:
    // The one keeper of the program's sinks; any thread.
    static StoppedSinks &instance();

    // Where the count of stops stands: taken just before a sink starts.
    quint64 mark();
    // Takes a sink that has been stopped, on the thread it belongs to; from
    // then on it belongs to no thread and may be deleted on any.
    void keep(std::unique_ptr<QObject> sink);
    // Deletes, on the calling thread, the sinks kept before `mark` was taken,
    // once a sink started after that has become ready.
    void releaseKeptBefore(quint64 mark);

private:
    struct Kept {
        quint64 stop;
        std::unique_ptr<QObject> sink;
    };

    std::mutex m_mutex;
    quint64 m_stops = 0;
    std::vector<Kept> m_kept;
};
