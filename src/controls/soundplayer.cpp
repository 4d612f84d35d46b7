#include "controls/soundplayer.h"

#include "controls/movieplayerhost.h"

#include <QFileInfo>
#include <QTimer>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
    , m_startWatch(new QTimer(this))
{
    m_startWatch->setSingleShot(true);
    // Never early: a watch that ran out before the start time would find a
    // stuck player not yet stalled and hand the next clip to it.
    m_startWatch->setTimerType(Qt::PreciseTimer);
    connect(m_startWatch, &QTimer::timeout, this, &SoundPlayer::fail);
    createPlayer();
}

void SoundPlayer::createPlayer()
{
    m_player = new MoviePlayerHost(MoviePlayerHost::Media::Sound, this);
    connect(m_player, &MoviePlayerHost::started, this, &SoundPlayer::endStartWatch);
    connect(m_player, &MoviePlayerHost::reachedEnd, this, [this] {
        endStartWatch();
        emit playingFinished();
    });
    connect(m_player, &MoviePlayerHost::failed, this, &SoundPlayer::fail);
}

// A stuck player is not waited for at all; one that answers gets the host's
// bounded moment to end its thread.
SoundPlayer::~SoundPlayer()
{
    m_startWatch->stop();
    m_player->disconnect(this);
    if (playerHasStalled())
        m_player->abandon();
    delete m_player;
}

// A player that has not answered a command for the whole start time is stuck
// inside the multimedia backend.
bool SoundPlayer::playerHasStalled()
{
    return m_player->hasStalledFor(m_startTimeout);
}

void SoundPlayer::replaceHungPlayer()
{
    m_player->disconnect(this);
    m_player->abandon();
    delete m_player;
    createPlayer();
}

void SoundPlayer::setFileName(const QString &fileName)
{
    stop();
    m_fileName = fileName;
}

void SoundPlayer::setPlayCommand(int number)
{
    m_playCommand = number;
    if (number == Play)
        perform(Command::Play);
    else if (number == Stop || number == StopAndClose)
        perform(Command::Stop);
}

void SoundPlayer::perform(Command command)
{
    if (command == Command::Play)
        play();
    else
        stop();
}

bool SoundPlayer::isPlaying() const
{
    return m_player->isPlaying();
}

// The clip is handed to the player only when the file is there: a missing
// file fails at once, without a detour through the decoder.
void SoundPlayer::play()
{
    if (playerHasStalled())
        replaceHungPlayer();
    m_clipStarting = true;
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        fail();
        return;
    }
    m_startWatch->start(m_startTimeout);
    m_player->play(file.absoluteFilePath());
}

void SoundPlayer::stop()
{
    endStartWatch();
    m_player->stop();
}

// The clip started, ended, failed or was stopped: its start is no longer
// watched.
void SoundPlayer::endStartWatch()
{
    m_clipStarting = false;
    m_startWatch->stop();
}

// Reported once for the play that failed, and to no one but the host. The
// decoder may still send late errors about the bad clip; a fresh player keeps
// them away from the next one.
void SoundPlayer::fail()
{
    if (!m_clipStarting)
        return;
    endStartWatch();
    if (playerHasStalled())
        replaceHungPlayer();
    else
        m_player->renew();
    emit playbackFailed();
}
