#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class MoviePlayerWorker;
class QThread;
class VideoFrameFeed;

// Runs a media player on a thread of its own, so no call into the player
// ever happens on the user-interface thread: a movie view's player, or a
// sound player's, which has no pictures to show.
//
// The multimedia backend can deadlock inside a call that starts a movie,
// when its streaming thread wires up the new decoder at the same moment. On
// the user-interface thread that froze the whole program; here it freezes
// only the player's thread. Commands go to that thread queued and return at
// once; its reports come back queued, and those of a movie that a later
// command replaced are dropped. A host whose thread stopped answering is
// abandoned: its thread is never waited for, and it cleans up after itself
// should it ever wake up.
//
// A movie's frame feed belongs to the host because the player keeps using
// its sink for as long as the player lives, which may be longer than the host.
class MoviePlayerHost : public QObject
{
    Q_OBJECT

public:
    // What the player plays: a movie with pictures, or sound alone.
    enum class Media { Movie, Sound };

    explicit MoviePlayerHost(Media media, QObject *parent = nullptr);
    // Waits a bounded moment for the player's thread to end; abandons it
    // if it does not.
    ~MoviePlayerHost() override;

    // The pictures of a movie; a sound player has none.
    VideoFrameFeed &frames() const { return *m_feed; }

    void play(const QString &file);
    void stop();
    void close();
    // A fresh player for the next movie, after one failed.
    void renew();

    // Whether the movie of the latest play plays; does not wait on the
    // player's thread.
    bool isPlaying() const;
    // Whether a command has gone unanswered for `milliseconds` or longer.
    bool hasStalledFor(qint64 milliseconds);
    // Leaves the player's thread behind without waiting for it; the host
    // takes no further commands.
    void abandon();

    // Lives on the player's thread: reach it only through queued calls.
    MoviePlayerWorker *worker() const { return m_worker; }

signals:
    // The reports of the latest command's movie.
    void movieSwitched();
    void started();
    void reachedEnd();
    void failed();

private:
    struct SentCommand {
        quint64 number;
        QElapsedTimer sent;
    };

    void send(std::function<void(MoviePlayerWorker &, quint64)> command);
    void endThread();
    void forward(quint64 command, void (MoviePlayerHost::*report)());

    std::unique_ptr<VideoFrameFeed> m_feed;
    QThread *m_thread;
    MoviePlayerWorker *m_worker;
    quint64 m_lastCommand = 0;
    std::deque<SentCommand> m_unanswered;
    bool m_ending = false;
};
