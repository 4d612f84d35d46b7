#pragma once

#include <QImage>
#include <QString>

// What a clip's decode loop tells its owner; called on the decode thread.
class PlaybackListener
{
public:
    virtual ~PlaybackListener() = default;

    // The size pictures are wanted at (empty: their own size) and how to fit them.
    virtual QSize pictureBounds(Qt::AspectRatioMode *mode) const = 0;
    // The first picture is due, or for a clip without pictures the first sound
    // went out.
    virtual void clipStarted() = 0;
    // `picture` starts at `start` microseconds into the clip and is due now;
    // `clock` is the clip's time at this moment.
    virtual void pictureDue(const QImage &picture, qint64 start, qint64 clock) = 0;
    virtual void clipFinished() = 0;
    virtual void clipFailed(const QString &problem) = 0;
};
