#pragma once

#include "media/mediaoutputs.h"
#include "media/mediasource.h"

#include <QString>

#include <memory>

class PlaybackListener;
class QThread;

// One play of a clip on a decode thread of its own, reporting to a listener
// until it is stopped.
//
// Stopping (the destructor) raises the play's stop flag, which wakes the
// decode loop from any wait and breaks off the reads FFmpeg can interrupt, and
// joins the thread. The wait is bounded: a thread still busy after it is stuck
// in a read the system does not break off (a stalled network share, a FIFO
// nobody writes to). It is cut off from the listener, keeps what it uses alive
// and is left to end on its own; a warning says so.
class DecodeThread
{
public:
    DecodeThread(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs,
                 PlaybackListener &listener);
    ~DecodeThread();
    DecodeThread(const DecodeThread &) = delete;
    DecodeThread &operator=(const DecodeThread &) = delete;

private:
    struct Play;

    static void run(Play &play);
    bool waitForEnd();
    void leaveToEndAlone();

    QString m_path;
    // Shared with the thread, so that a thread left alone still has it.
    std::shared_ptr<Play> m_play;
    std::unique_ptr<QThread> m_thread;
};
