/*
 * Runs one export on a QThread of its own. start draws the text slides on the calling thread, then
 * runs VideoExporter on the new thread with the shared cancel flag and a progress callback.
 * Progress and the outcome cross back through queued calls, which emit the signals on the job's
 * own thread.
 */
#include "videoexport/videoexportjob.h"

#include "videoexport/textslidepictures.h"
#include "videoexport/videoencoding.h"

#include <QStringList>
#include <QThread>

#include <cmath>

namespace {

// Before this much is done the estimate would be a guess.
constexpr double FirstEstimate = 0.01;

} // namespace

VideoExportJob::VideoExportJob(VideoExporter::Work work, QObject *parent)
    : QObject(parent)
    , m_work(std::move(work))
{
}

VideoExportJob::~VideoExportJob()
{
    // The flag is set first so that the run stops at its next frame; the thread is then waited for
    // before m_work and the atomics it reads are destroyed.
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void VideoExportJob::start()
{
    QString problem;
    VideoEncoding *encoding = VideoEncoding::instance(&problem);
    if (!encoding) {
        // Queued even here, so finished arrives after start has returned, as it does when a thread
        // runs.
        QMetaObject::invokeMethod(this, [this, problem] { emit finished(false, false, problem); }, Qt::QueuedConnection);
        return;
    }
    QStringList names;
    for (const LectureTimeline::Slide &slide : std::as_const(m_work.timeline.slides))
        names << slide.name;
    // Drawn before the thread exists, since the drawing needs the user-interface thread, and
    // stored in m_work, which the thread only reads.
    m_work.textSlides = TextSlidePictures::draw(names, m_work.showFolder, m_work.format.size);
    m_clock.start();
    m_thread = QThread::create([this, encoding] {
        const VideoExporter::Outcome outcome =
            VideoExporter::run(m_work, *encoding, m_cancel, [this](double fraction) { report(fraction); });
        QMetaObject::invokeMethod(
            this, [this, outcome] { emit finished(outcome.written, outcome.cancelled, outcome.error); },
            Qt::QueuedConnection);
    });
    // Low priority keeps the long encode from crowding the user interface.
    m_thread->start(QThread::LowPriority);
}

void VideoExportJob::cancel()
{
    m_cancel = true;
}

bool VideoExportJob::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

int VideoExportJob::secondsLeft(double fraction, double elapsedSeconds)
{
    if (fraction < FirstEstimate || elapsedSeconds <= 0.0)
        return -1;
    // The remaining time scales the time spent by the part left over the part done: after 30 s at
    // 0.25 it gives 30 × 0.75 / 0.25 = 90 s.
    return int(std::lround(elapsedSeconds * (1.0 - std::min(1.0, fraction)) / fraction));
}

// On the export's thread: only whole percents cross to the user interface.
void VideoExportJob::report(double fraction)
{
    // exchange stores the new percent and returns the old one, so only a change of whole percent
    // is signalled: 0.504 and 0.509 both give 50 and the second is dropped.
    const int percent = int(fraction * 100.0);
    if (percent == m_lastPercent.exchange(percent))
        return;
    const int left = secondsLeft(fraction, double(m_clock.elapsed()) / 1000.0);
    QMetaObject::invokeMethod(this, [this, percent, left] { emit progressed(percent, left); }, Qt::QueuedConnection);
}
