#include "media/mediaclip.h"

#include "media/mediaengine.h"
#include "media/playbackrun.h"
#include "media/stopflag.h"

#include <QMutexLocker>
#include <QThread>

#include <utility>

MediaClip::MediaClip(Content content, const MediaOutputs &outputs, QObject *parent)
    : QObject(parent)
    , m_content(content)
    , m_outputs(outputs)
{
}

MediaClip::~MediaClip()
{
    stop();
}

void MediaClip::play(const QString &path)
{
    stop();
    m_stop = std::make_unique<StopFlag>();
    const auto streams = m_content == Content::MovieAndSound ? MediaSource::Streams::PicturesAndSound
                                                             : MediaSource::Streams::SoundOnly;
    PlaybackListener &listener = *this;
    m_playback = MediaEngine::instance().playback(path, streams, m_outputs, listener, *m_stop);
    m_playing = true;
    m_thread.reset(QThread::create([playback = m_playback.get()] { playback->run(); }));
    m_thread->setObjectName(QStringLiteral("media clip"));
    m_thread->start();
}

void MediaClip::stop()
{
    ++m_play;
    m_playing = false;
    if (m_thread) {
        m_stop->raise();
        endPlay();
    }
    QMutexLocker locker(&m_mutex);
    m_picture = QImage();
    m_pictureAnnounced = false;
}

// The decode loop has returned or is about to: joining takes no longer than
// closing the sound output.
void MediaClip::endPlay()
{
    m_thread->wait();
    m_thread.reset();
    m_playback.reset();
    m_stop.reset();
}

void MediaClip::setPictureBounds(const QSize &bounds, Qt::AspectRatioMode mode)
{
    QMutexLocker locker(&m_mutex);
    m_bounds = bounds;
    m_mode = mode;
}

QImage MediaClip::takePicture()
{
    QMutexLocker locker(&m_mutex);
    m_pictureAnnounced = false;
    return std::exchange(m_picture, QImage());
}

QSize MediaClip::pictureBounds(Qt::AspectRatioMode *mode) const
{
    QMutexLocker locker(&m_mutex);
    *mode = m_mode;
    return m_bounds;
}

// The decode thread reads m_play only while its play runs, and play() and
// stop() change it only once that thread has been joined.
void MediaClip::post(std::function<void()> report)
{
    QMetaObject::invokeMethod(
        this,
        [this, play = m_play, report = std::move(report)] {
            if (play == m_play)
                report();
        },
        Qt::QueuedConnection);
}

void MediaClip::clipStarted()
{
    post([this] { emit started(); });
}

void MediaClip::pictureDue(const QImage &picture, qint64 start, qint64 clock)
{
    if (m_watcher)
        m_watcher({start, clock, picture});
    QMutexLocker locker(&m_mutex);
    m_picture = picture;
    if (std::exchange(m_pictureAnnounced, true))
        return;
    locker.unlock();
    post([this] { emit pictureReady(); });
}

void MediaClip::clipFinished()
{
    post([this] {
        m_playing = false;
        endPlay();
        emit finished();
    });
}

void MediaClip::clipFailed(const QString &problem)
{
    post([this, problem] {
        m_playing = false;
        endPlay();
        emit failed(problem);
    });
}
