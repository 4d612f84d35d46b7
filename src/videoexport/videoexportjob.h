#pragma once

#include "videoexport/videoexporter.h"

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// One export running on a thread of its own: the text slides are drawn
// first on the calling (user-interface) thread, then the video is written
// away from it. Progress and the outcome come back as signals on the
// calling thread.
class VideoExportJob : public QObject
{
    Q_OBJECT

public:
    explicit VideoExportJob(VideoExporter::Work work, QObject *parent = nullptr);
    // Cancels a run still going and waits for its thread.
    ~VideoExportJob() override;

    void start();
    void cancel();
    bool isRunning() const;

    // The seconds left at a fraction done after so many seconds; none (-1)
    // before there is anything to go by.
    static int secondsLeft(double fraction, double elapsedSeconds);

signals:
    // Percent done and the seconds it is likely to take still (-1: not yet known).
    void progressed(int percent, int secondsLeft);
    // The video is at the target, or not (cancelled, or the error).
    void finished(bool written, bool cancelled, const QString &error);

private:
    void report(double fraction);

    VideoExporter::Work m_work;
    std::atomic_bool m_cancel{false};
    std::atomic_int m_lastPercent{-1};
    QElapsedTimer m_clock;
    QThread *m_thread = nullptr;
};
