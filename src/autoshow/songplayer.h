#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class ProcessLauncher;
class StartedProcess;

// Plays the automatic show's songs through a song player program, one song
// per run of the program: "ZedAdiVedave.exe" in the home directory when the
// lecturer has put one there that can run, otherwise the program's own
// song player. The program's end is the end of the song.
//
// A song player that cannot start, or ends at once, would otherwise be
// started again and again as fast as it fails: a new start waits until the
// minimum interval since the last one has passed.
class SongPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultMinimumIntervalMs = 5000;

    // ownPlayer: the path of the program's own song player.
    SongPlayer(ProcessLauncher &launcher, const QString &homeDir, const QString &ownPlayer,
               QObject *parent = nullptr);
    ~SongPlayer() override;

    // Starts the song player with the song's path as its one argument, now
    // or, when the last start was too recent, as soon as the interval allows.
    void play(const QString &songPath);
    // Ends the song player this object started, and forgets a waiting start.
    void end();

    // The program's own song player, beside the running program.
    static QString besideProgram();

    // The program play() starts.
    QString program() const;
    void setMinimumInterval(int milliseconds) { m_minimumIntervalMs = milliseconds; }

signals:
    // The song player ended, or could not be started.
    void playingFinished();

private:
    void startNow();
    void processFinished();

    ProcessLauncher &m_launcher;
    QString m_homeDir;
    QString m_ownPlayer;
    QString m_pendingSong;
    std::unique_ptr<StartedProcess> m_process;
    QElapsedTimer m_sinceLastStart;
    QTimer m_delayedStart;
    QTimer m_failedStart;
    int m_minimumIntervalMs = DefaultMinimumIntervalMs;
};
