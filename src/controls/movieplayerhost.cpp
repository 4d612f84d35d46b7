#include "controls/movieplayerhost.h"

#include "controls/movieplayerworker.h"
#include "controls/videoframefeed.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>
#include <QtDebug>

#include <utility>

namespace {
// How long the user-interface thread waits for the player's thread to end
// when the view goes (milliseconds).
constexpr unsigned long ShutdownLimit = 3000;
}

MoviePlayerHost::MoviePlayerHost(Media media, QObject *parent)
    : QObject(parent)
    , m_feed(media == Media::Movie ? std::make_unique<VideoFrameFeed>() : nullptr)
    , m_thread(new QThread)
    , m_worker(new MoviePlayerWorker(m_feed ? m_feed->sink() : nullptr))
{
    // The multimedia backend, shared by every player, comes up here rather
    // than on a player's thread: its device watch stays on the event loop of
    // the thread that first uses it, and a player's thread may end.
    QMediaDevices::defaultAudioOutput();
    m_thread->setObjectName(media == Media::Movie ? QStringLiteral("movie player") : QStringLiteral("sound player"));
    m_worker->moveToThread(m_thread);
    connect(m_worker, &MoviePlayerWorker::movieSwitched, this,
            [this](quint64 command) { forward(command, &MoviePlayerHost::movieSwitched); });
    connect(m_worker, &MoviePlayerWorker::started, this,
            [this](quint64 command) { forward(command, &MoviePlayerHost::started); });
    connect(m_worker, &MoviePlayerWorker::reachedEnd, this,
            [this](quint64 command) { forward(command, &MoviePlayerHost::reachedEnd); });
    connect(m_worker, &MoviePlayerWorker::failed, this,
            [this](quint64 command) { forward(command, &MoviePlayerHost::failed); });
    m_thread->start();
    // The player is made on its thread, so the backend's message watch runs
    // on that thread's event loop.
    QMetaObject::invokeMethod(m_worker, &MoviePlayerWorker::setUp, Qt::QueuedConnection);
}

MoviePlayerHost::~MoviePlayerHost()
{
    if (!m_thread)
        return;
    endThread();
    if (m_thread->wait(ShutdownLimit)) {
        delete m_thread;
        return;
    }
    abandon();
}

void MoviePlayerHost::play(const QString &file)
{
    send([file](MoviePlayerWorker &worker, quint64 command) { worker.play(file, command); });
}

void MoviePlayerHost::stop()
{
    send([](MoviePlayerWorker &worker, quint64 command) { worker.stop(command); });
}

void MoviePlayerHost::close()
{
    send([](MoviePlayerWorker &worker, quint64 command) { worker.close(command); });
}

void MoviePlayerHost::renew()
{
    send([](MoviePlayerWorker &worker, quint64 command) { worker.renew(command); });
}

bool MoviePlayerHost::isPlaying() const
{
    const quint64 playing = m_worker->playingCommand();
    return playing != 0 && playing == m_lastCommand;
}

bool MoviePlayerHost::hasStalledFor(qint64 milliseconds)
{
    const quint64 answered = m_worker->answeredCommand();
    while (!m_unanswered.empty() && m_unanswered.front().number <= answered)
        m_unanswered.pop_front();
    return !m_unanswered.empty() && m_unanswered.front().sent.elapsed() >= milliseconds;
}

void MoviePlayerHost::abandon()
{
    if (!m_thread)
        return;
    qWarning("The %s stopped answering; its thread is left behind.", qPrintable(m_thread->objectName()));
    endThread();
    QThread *thread = std::exchange(m_thread, nullptr);
    if (VideoFrameFeed *feed = m_feed.release()) {
        feed->disconnect();
        connect(thread, &QThread::finished, feed, &QObject::deleteLater);
        if (thread->isFinished())
            feed->deleteLater();
    }
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
}

void MoviePlayerHost::send(std::function<void(MoviePlayerWorker &, quint64)> command)
{
    if (!m_thread)
        return;
    const quint64 number = ++m_lastCommand;
    SentCommand sent{number, {}};
    sent.sent.start();
    m_unanswered.push_back(sent);
    m_worker->announce(number);
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, number, command] { command(*worker, number); }, Qt::QueuedConnection);
}

// The worker goes on its own thread, before the thread's loop ends; should
// the thread be stuck, both happen whenever it wakes up.
void MoviePlayerHost::endThread()
{
    if (std::exchange(m_ending, true))
        return;
    m_worker->deleteLater();
    m_thread->quit();
}

void MoviePlayerHost::forward(quint64 command, void (MoviePlayerHost::*report)())
{
    if (command == m_lastCommand)
        emit(this->*report)();
}
