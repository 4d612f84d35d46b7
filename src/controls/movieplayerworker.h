#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

// A media player on a thread of its own: every call into the player, its
// sound output and its video sink wiring happens here. A movie view's player
// gives its pictures to a video sink; a sound player's has none.
//
// Each command comes with the number its host gave it, and every report
// carries the number of the command the player last took, so the host tells
// the reports of an earlier movie from those of the current one. A play that
// a later command already overrides is skipped: only the newest one counts.
class MoviePlayerWorker : public QObject
{
    Q_OBJECT

public:
    // `sink` may be null for a player that only plays sound.
    explicit MoviePlayerWorker(QVideoSink *sink);
    ~MoviePlayerWorker() override;

    // On the worker's thread, before any command.
    void setUp();

    void play(const QString &file, quint64 command);
    void stop(quint64 command);
    void close(quint64 command);
    // Drops the player for a fresh one: a player whose movie failed may
    // still send late errors, which must not reach the next movie.
    void renew(quint64 command);

    // Any thread: the host numbers a command here before sending it.
    void announce(quint64 command) { m_newestCommand.store(command); }
    // Any thread: the newest command whose call into the player returned.
    quint64 answeredCommand() const { return m_answeredCommand.load(); }
    // Any thread: the command whose movie plays, or 0.
    quint64 playingCommand() const { return m_playingCommand.load(); }

signals:
    // The previous movie stopped; frames from now on are the new movie's.
    void movieSwitched(quint64 command);
    // The player has enough of the new media to play it.
    void started(quint64 command);
    void reachedEnd(quint64 command);
    void failed(quint64 command);

private:
    void createPlayer();
    void deletePlayer();
    void take(quint64 command);
    void answer(quint64 command);

    QVideoSink *m_sink;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_sound = nullptr;
    quint64 m_currentCommand = 0;
    std::atomic<quint64> m_newestCommand = 0;
    std::atomic<quint64> m_answeredCommand = 0;
    std::atomic<quint64> m_playingCommand = 0;
};
