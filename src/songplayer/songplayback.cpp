#include "songplayer/songplayback.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {
// A damaged file can make the decoder wait for data that never comes
// instead of reporting an error; such a song counts as one that cannot play.
constexpr int StartTimeoutMs = 20000;
} // namespace

SongPlayback::SongPlayback(QObject *parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
    , m_startWatch(new QTimer(this))
{
    m_player->setAudioOutput(m_output);
    m_startWatch->setSingleShot(true);
    connect(m_startWatch, &QTimer::timeout, this, [this] { fail(QStringLiteral("it does not start")); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            m_startWatch->stop();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            fail(QStringLiteral("it is not a sound this player can decode"));
        else if (status == QMediaPlayer::EndOfMedia && !m_done) {
            m_done = true;
            emit done(0, QString());
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { fail(message); });
}

void SongPlayback::play(const QString &path)
{
    m_path = path;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("no such readable file")); });
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    m_startWatch->start(StartTimeoutMs);
    m_player->play();
}

void SongPlayback::fail(const QString &problem)
{
    if (m_done)
        return;
    m_done = true;
    m_player->stop();
    emit done(1, QStringLiteral("cannot play %1: %2").arg(m_path, problem.simplified()));
}
