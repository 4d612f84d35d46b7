#include "media/decodethread.h"

#include "media/mediaengine.h"
#include "media/playbackrun.h"
#include "media/reportgate.h"
#include "media/stopflag.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {
// Long enough for any decode step and the closing of a sound output; a
// thread that takes longer is stuck in a read.
constexpr std::chrono::milliseconds LongestStop{1000};
} // namespace

// What the thread works with. The end is signalled here rather than read from
// the thread object, so that a bounded wait can see it.
struct DecodeThread::Play {
    Play(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs, PlaybackListener &listener)
        : gate(listener)
        , playback(MediaEngine::instance().playback(path, streams, outputs, gate, stop))
    {
    }

    StopFlag stop;
    ReportGate gate;
    std::unique_ptr<PlaybackRun> playback;
    std::mutex endMutex;
    std::condition_variable endSignal;
    bool ended = false;
};

DecodeThread::DecodeThread(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs,
                           PlaybackListener &listener)
    : m_path(path)
    , m_play(std::make_shared<Play>(path, streams, outputs, listener))
{
    m_thread.reset(QThread::create([play = m_play] { run(*play); }));
    m_thread->setObjectName(QStringLiteral("media clip"));
    m_thread->start();
}

DecodeThread::~DecodeThread()
{
    m_play->stop.raise();
    if (waitForEnd())
        m_thread->wait();
    else
        leaveToEndAlone();
}

void DecodeThread::run(Play &play)
{
    play.playback->run();
    {
        std::lock_guard lock(play.endMutex);
        play.ended = true;
    }
    play.endSignal.notify_all();
}

bool DecodeThread::waitForEnd()
{
    std::unique_lock lock(m_play->endMutex);
    return m_play->endSignal.wait_for(lock, LongestStop, [this] { return m_play->ended; });
}

// The thread object deletes itself once the thread has ended; the play goes
// with the thread's last hold on it.
void DecodeThread::leaveToEndAlone()
{
    m_play->gate.close();
    qWarning("Playing \"%s\" did not stop within %lld ms (a read that does not return); its decode thread is "
             "left to end on its own.",
             qUtf8Printable(m_path), static_cast<long long>(LongestStop.count()));
    QThread *thread = m_thread.release();
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
}
