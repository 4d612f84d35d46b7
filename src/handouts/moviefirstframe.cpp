#include "handouts/moviefirstframe.h"

#include "media/mediaengine.h"
#include "media/mediaoutputs.h"
#include "media/playbacklistener.h"
#include "media/playbackrun.h"
#include "media/simulatedclock.h"
#include "media/stopflag.h"

namespace {

// Keeps the first picture and stops the play there.
class FirstPictureListener : public PlaybackListener
{
public:
    FirstPictureListener(const QSize &bounds, StopFlag &stop)
        : m_bounds(bounds)
        , m_stop(stop)
    {
    }

    QImage picture() const { return m_picture; }

    QSize pictureBounds(Qt::AspectRatioMode *mode) const override
    {
        *mode = Qt::KeepAspectRatio;
        return m_bounds;
    }
    void clipStarted() override {}
    void pictureDue(const QImage &picture, qint64, qint64) override
    {
        if (!m_picture.isNull())
            return;
        // The decoder may reuse the pixels once the call returns.
        m_picture = picture.copy();
        m_stop.raise();
    }
    void clipFinished() override {}
    void clipFailed(const QString &) override {}

private:
    QSize m_bounds;
    StopFlag &m_stop;
    QImage m_picture;
};

} // namespace

QImage MovieFirstFrame::of(const QString &path, const QSize &bounds)
{
    StopFlag stop;
    FirstPictureListener listener(bounds, stop);
    // Silent and on a simulated clock: the first picture is due at once.
    const std::unique_ptr<PlaybackRun> run = MediaEngine::instance().playback(
        path, MediaSource::Streams::PicturesAndSound, MediaOutputs::silent(std::make_shared<SimulatedClock>()),
        listener, stop);
    if (run)
        run->run();
    return listener.picture();
}
