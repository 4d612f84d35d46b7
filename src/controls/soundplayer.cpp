#include "controls/soundplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
    , m_output(new QAudioOutput(this))
    , m_startWatch(new QTimer(this))
{
    m_startWatch->setSingleShot(true);
    connect(m_startWatch, &QTimer::timeout, this, &SoundPlayer::fail);
    createPlayer();
}

void SoundPlayer::createPlayer()
{
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia) {
            m_clipStarting = false;
            m_startWatch->stop();
        }
        if (status == QMediaPlayer::EndOfMedia)
            emit playingFinished();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, &SoundPlayer::fail);
}

SoundPlayer::~SoundPlayer()
{
    m_player->stop();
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
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

// The source is handed to the player only at play time, and only when the
// file is there: a missing file then leaves the player silent and idle.
void SoundPlayer::play()
{
    m_player->stop();
    m_clipStarting = true;
    const QFileInfo file(m_fileName);
    if (!file.isFile() || !file.isReadable()) {
        m_player->setSource(QUrl());
        fail();
        return;
    }
    restartFrom(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_startWatch->start(m_startTimeout);
    m_player->play();
}

// The source is always given anew: replaying a clip that has just ended from
// the same loaded source sometimes leaves the decoder playing without ever
// reaching the end.
void SoundPlayer::restartFrom(const QUrl &source)
{
    m_player->setSource(QUrl());
    m_player->setSource(source);
}

void SoundPlayer::stop()
{
    m_clipStarting = false;
    m_startWatch->stop();
    m_player->stop();
}

// Reported once for the play that failed, and to no one but the host. The
// decoder may still send late errors about the bad clip; a fresh player keeps
// them away from the next one.
void SoundPlayer::fail()
{
    if (!m_clipStarting)
        return;
    m_clipStarting = false;
    m_startWatch->stop();
    m_player->disconnect(this);
    m_player->deleteLater();
    createPlayer();
    emit playbackFailed();
}
