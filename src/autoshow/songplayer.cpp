/*
 * Runs one song at a time through a player program started by the process launcher, and reports
 * its end through playingFinished. play() stores the song, then either starts at once or arms a
 * single-shot timer, so that starts stay at least the minimum interval apart. startNow() ends any
 * running player before launching. A failed launch arms a zero-interval timer, so its report
 * arrives from the event loop like a real end.
 */
#include "autoshow/songplayer.h"

#include "platform/processlauncher.h"
#include "platform/startedprocess.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QString LecturersPlayer = QStringLiteral("ZedAdiVedave.exe");
} // namespace

SongPlayer::SongPlayer(ProcessLauncher &launcher, const QString &homeDir, const QString &ownPlayer,
                       QObject *parent)
    : QObject(parent)
    , m_launcher(launcher)
    , m_homeDir(homeDir)
    , m_ownPlayer(ownPlayer)
{
    setObjectName(QStringLiteral("FXSnd1"));
    m_delayedStart.setSingleShot(true);
    connect(&m_delayedStart, &QTimer::timeout, this, &SongPlayer::startNow);
    m_failedStart.setSingleShot(true);
    m_failedStart.setInterval(0);
    connect(&m_failedStart, &QTimer::timeout, this, &SongPlayer::playingFinished);
}

SongPlayer::~SongPlayer()
{
    end();
}

QString SongPlayer::besideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Songplayer");
}

QString SongPlayer::program() const
{
    const QFileInfo lecturers(m_homeDir + LecturersPlayer);
    return lecturers.isFile() && lecturers.isExecutable() ? lecturers.filePath() : m_ownPlayer;
}

void SongPlayer::play(const QString &songPath)
{
    m_pendingSong = songPath;
    // With no earlier start the timer is invalid and the wait is zero; with the 5000 ms default
    // and 1200 ms since the last start, the delay is 3800 ms.
    const qint64 wait = m_sinceLastStart.isValid()
                            ? m_minimumIntervalMs - m_sinceLastStart.elapsed()
                            : 0;
    if (wait > 0)
        m_delayedStart.start(int(wait));
    else
        startNow();
}

void SongPlayer::end()
{
    m_delayedStart.stop();
    m_failedStart.stop();
    if (!m_process)
        return;
    // The player's signals are disconnected before it is ended, so a player stopped on purpose is
    // not reported as a finished song.
    m_process->disconnect(this);
    m_process->end();
    m_process.reset();
}

// A start that fails is reported like a song that ended, after the caller
// has returned, so the next song goes through the same pacing.
void SongPlayer::startNow()
{
    end();
    m_sinceLastStart.start();
    m_process = m_launcher.start(program(), {m_pendingSong});
    if (!m_process) {
        m_failedStart.start();
        return;
    }
    connect(m_process.get(), &StartedProcess::finished, this, &SongPlayer::processFinished);
}

void SongPlayer::processFinished()
{
    // The handle is dropped later: this runs inside its own signal.
    m_process.release()->deleteLater();
    emit playingFinished();
}
