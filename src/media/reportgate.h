#pragma once

#include "media/playbacklistener.h"

#include <mutex>

// Passes a decode loop's reports on to its listener until it is closed; from
// then on they go nowhere and pictures are wanted at their own size. Closing
// waits for a report under way, so once close() returns the listener is never
// called again and may go.
class ReportGate : public PlaybackListener
{
public:
    explicit ReportGate(PlaybackListener &listener);

    // Any thread.
    void close();

    QSize pictureBounds(Qt::AspectRatioMode *mode) const override;
    void clipStarted() override;
    void pictureDue(const QImage &picture, qint64 start, qint64 clock) override;
    void clipFinished() override;
    void clipFailed(const QString &problem) override;

private:
    mutable std::mutex m_mutex;
    PlaybackListener *m_listener;
};
