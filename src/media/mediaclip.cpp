#include "media/mediaclip.h"

#include "media/decodethread.h"

#include <QMutexLocker>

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
    const auto streams = m_content == Content::MovieAndSound ? MediaSource::Streams::PicturesAndSound
                                                             : MediaSource::Streams::SoundOnly;
    PlaybackListener &listener = *this;
    m_playing = true;
    m_decode = std::make_unique<DecodeThread>(path, streams, m_outputs, listener);
}

void MediaClip::stop()
{
    m_playing = false;
    endPlay();
    QMutexLocker locker(&m_mutex);
    m_picture = QImage();
    m_pictureAnnounced = false;
}

// Once the play's thread has ended or been cut off, what it reported and is
// still queued belongs to an earlier play.
void MediaClip::endPlay()
{
    m_decode.reset();
    ++m_play;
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

// The decode thread reads m_play only while its play runs, and endPlay()
// changes it only once that thread has ended or been cut off: a report carries
// the number of the play that made it.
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
