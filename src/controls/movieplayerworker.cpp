#include "controls/movieplayerworker.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MoviePlayerWorker::MoviePlayerWorker(QVideoSink *sink)
    : m_sink(sink)
{
}

MoviePlayerWorker::~MoviePlayerWorker()
{
    deletePlayer();
}

void MoviePlayerWorker::setUp()
{
    m_sound = new QAudioOutput(this);
    createPlayer();
}

void MoviePlayerWorker::createPlayer()
{
    m_player = new QMediaPlayer(this);
    if (m_sink)
        m_player->setVideoSink(m_sink);
    m_player->setAudioOutput(m_sound);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::BufferedMedia)
            emit started(m_currentCommand);
        if (status == QMediaPlayer::EndOfMedia)
            emit reachedEnd(m_currentCommand);
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { emit failed(m_currentCommand); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        m_playingCommand.store(state == QMediaPlayer::PlayingState ? m_currentCommand : 0);
    });
}

// The sink goes back free before the player goes, so the next player can take it.
void MoviePlayerWorker::deletePlayer()
{
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player->stop();
    if (m_sink)
        m_player->setVideoSink(nullptr);
    m_player->setAudioOutput(nullptr);
    delete m_player;
    m_player = nullptr;
    m_playingCommand.store(0);
}

void MoviePlayerWorker::take(quint64 command)
{
    m_currentCommand = command;
    m_playingCommand.store(0);
}

void MoviePlayerWorker::answer(quint64 command)
{
    m_answeredCommand.store(command);
}

// The source is given anew each time: replaying from a source that has just
// reached its end sometimes leaves the decoder running without ever finishing.
// The movie counts as playing from the play call on, since its first frame
// may be shown before the player reports that it plays.
void MoviePlayerWorker::play(const QString &file, quint64 command)
{
    take(command);
    if (command == m_newestCommand.load()) {
        m_player->stop();
        emit movieSwitched(command);
        m_player->setSource(QUrl());
        m_player->setSource(QUrl::fromLocalFile(file));
        m_playingCommand.store(command);
        m_player->play();
    }
    answer(command);
}

void MoviePlayerWorker::stop(quint64 command)
{
    take(command);
    m_player->stop();
    answer(command);
}

void MoviePlayerWorker::close(quint64 command)
{
    take(command);
    m_player->stop();
    m_player->setSource(QUrl());
    answer(command);
}

void MoviePlayerWorker::renew(quint64 command)
{
    take(command);
    deletePlayer();
    createPlayer();
    answer(command);
}
