#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QThread>
#include <QThreadPool>
#include <QVideoFrame>

class QVideoSink;

// The video sink of a movie view, kept off the user-interface thread.
//
// The player's streaming thread hands every frame to the thread the sink
// lives on and waits for it: one second while the sink starts, 300 ms for a
// frame. When that thread answers late the stream breaks off with an error,
// so on the busy user-interface thread a slow moment (a window coming up,
// a loaded machine) freezes the movie. Here the sink lives on a thread of its
// own that only takes frames in; they are converted to pictures and scaled to
// the size they are shown at on another thread, and the user-interface thread
// receives finished pictures. Only the newest frame counts: when frames come
// faster than they are taken, the older ones are dropped.
class VideoFrameFeed : public QObject
{
    Q_OBJECT

public:
    explicit VideoFrameFeed(QObject *parent = nullptr);
    // The player must have let go of sink() before.
    ~VideoFrameFeed() override;

    // For the player; it lives on the feed's thread.
    QVideoSink *sink() const { return m_sink; }

    // Pictures are scaled into `bounds` with `mode`; empty bounds keep the
    // movie's own size.
    void setScaling(const QSize &bounds, Qt::AspectRatioMode mode);

    // The newest picture since the last call, or a null image.
    QImage takePicture();

    // Forgets the frames still on their way, those of a movie just closed.
    void clear();

signals:
    // A picture waits in takePicture(). Raised on the converting thread,
    // once until the picture is taken.
    void pictureReady();

private:
    void receive(const QVideoFrame &frame);
    void convertNewest();

    QThread m_sinkThread;
    QVideoSink *m_sink;
    QThreadPool m_converter;
    QMutex m_mutex;
    QVideoFrame m_pendingFrame;
    bool m_conversionQueued = false;
    QImage m_picture;
    bool m_pictureAnnounced = false;
    QSize m_bounds;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatio;
    quint64 m_generation = 0;
};
