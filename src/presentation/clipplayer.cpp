/*
 * Wraps a QMediaPlayer with its own audio output to play one local file at a time. It emits
 * playingFinished when the media reaches its end.
 */
#include "presentation/clipplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

ClipPlayer::ClipPlayer(QObject *parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_audio(new QAudioOutput(this))
{
    setObjectName(QStringLiteral("FXSnd1"));
    m_player->setAudioOutput(m_audio);
    // Only EndOfMedia signals the end; stop() emits nothing.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit playingFinished();
    });
}

ClipPlayer::~ClipPlayer()
{
    m_player->stop();
}

void ClipPlayer::setFileName(const QString &path)
{
    m_fileName = path;
    m_player->setSource(QUrl::fromLocalFile(path));
}

void ClipPlayer::play()
{
    m_player->play();
}

void ClipPlayer::stop()
{
    m_player->stop();
}

bool ClipPlayer::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}
