#pragma once

#include "media/mediaoutputs.h"
#include "media/playbacklistener.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class DecodeThread;

// Plays one clip at a time, a movie with its sound or a sound alone, on a
// decode thread of its own that lives exactly as long as the play.
//
// play(), stop() and the destructor return within milliseconds: the decode
// thread is told to stop, wakes from any wait or read, and is joined; nothing
// is left behind. A thread stuck in a read the system does not break off is
// waited for a second at most, then left to end on its own (see
// DecodeThread). From then on nothing of the stopped play is reported. A file
// that cannot be opened or decoded fails at once. Pictures come scaled to the
// bounds given, in the format views paint; only the newest one waits to be
// taken. Reports reach the object's own thread queued.
class MediaClip : public QObject, private PlaybackListener
{
    Q_OBJECT

public:
    enum class Content { MovieAndSound, SoundOnly };
    // A picture as it was handed over, for those who watch the timing.
    struct Shown {
        qint64 start;
        qint64 clock;
        QImage picture;
    };

    explicit MediaClip(Content content, const MediaOutputs &outputs = MediaOutputs::system(),
                       QObject *parent = nullptr);
    ~MediaClip() override;

    // Stops whatever plays and plays `path` from its start.
    void play(const QString &path);
    void stop();
    // From the play call until the clip ends, fails or is stopped.
    bool isPlaying() const { return m_playing; }

    // Any thread. Empty bounds keep the movie's own size.
    void setPictureBounds(const QSize &bounds, Qt::AspectRatioMode mode);
    // The newest picture since the last call, or a null image.
    QImage takePicture();
    // Called on the decode thread for every picture handed over; set before play().
    void setWatcher(std::function<void(const Shown &)> watcher) { m_watcher = std::move(watcher); }

signals:
    // A picture waits in takePicture(); once until it is taken.
    void pictureReady();
    void started();
    void finished();
    void failed(const QString &problem);

private:
    QSize pictureBounds(Qt::AspectRatioMode *mode) const override;
    void clipStarted() override;
    void pictureDue(const QImage &picture, qint64 start, qint64 clock) override;
    void clipFinished() override;
    void clipFailed(const QString &problem) override;
    // Runs `report` on this object's thread, unless a newer play came first.
    void post(std::function<void()> report);
    void endPlay();

    Content m_content;
    MediaOutputs m_outputs;
    std::unique_ptr<DecodeThread> m_decode;
    std::function<void(const Shown &)> m_watcher;
    bool m_playing = false;
    // The play whose reports count; those of earlier plays are dropped. Read
    // by the decode thread while its play runs; changed only when no play runs.
    quint64 m_play = 0;

    mutable QMutex m_mutex;
    QSize m_bounds;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatio;
    QImage m_picture;
    bool m_pictureAnnounced = false;
};
