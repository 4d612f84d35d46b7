#include "controls/videoframefeed.h"

#include "controls/yuvpicture.h"

#include <QMutexLocker>
#include <QVideoSink>

#include <utility>

namespace {

QImage pictureOf(const QVideoFrame &frame)
{
    const QImage picture = pictureFromPlanarYuv(frame);
    return picture.isNull() ? frame.toImage() : picture;
}

QImage scaledInto(const QImage &picture, const QSize &bounds, Qt::AspectRatioMode mode)
{
    if (picture.isNull() || bounds.isEmpty())
        return picture;
    const QSize size = picture.size().scaled(bounds, mode);
    return size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

VideoFrameFeed::VideoFrameFeed(QObject *parent)
    : QObject(parent)
    , m_sink(new QVideoSink)
{
    m_sinkThread.setObjectName(QStringLiteral("video sink"));
    // Moved before any player sees it: the player's renderer settles on the
    // sink's thread when the sink is handed to a player.
    m_sink->moveToThread(&m_sinkThread);
    connect(m_sink, &QVideoSink::videoFrameChanged, m_sink,
            [this](const QVideoFrame &frame) { receive(frame); }, Qt::DirectConnection);
    m_sinkThread.start();
    m_converter.setMaxThreadCount(1);
}

VideoFrameFeed::~VideoFrameFeed()
{
    disconnect(m_sink, &QVideoSink::videoFrameChanged, nullptr, nullptr);
    m_sinkThread.quit();
    m_sinkThread.wait();
    m_converter.waitForDone();
    delete m_sink;
}

void VideoFrameFeed::setScaling(const QSize &bounds, Qt::AspectRatioMode mode)
{
    QMutexLocker locker(&m_mutex);
    m_bounds = bounds;
    m_mode = mode;
}

QImage VideoFrameFeed::takePicture()
{
    QMutexLocker locker(&m_mutex);
    m_pictureAnnounced = false;
    return std::exchange(m_picture, QImage());
}

void VideoFrameFeed::clear()
{
    QMutexLocker locker(&m_mutex);
    ++m_generation;
    m_pendingFrame = QVideoFrame();
    m_picture = QImage();
    m_pictureAnnounced = false;
}

// On the sink's thread, inside the player's wait: keep the frame and return
// at once. The conversion runs on a thread of its own, so the sink's thread
// is free to answer the player's next frame in time while it runs.
void VideoFrameFeed::receive(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    QMutexLocker locker(&m_mutex);
    m_pendingFrame = frame;
    if (m_conversionQueued)
        return;
    m_conversionQueued = true;
    m_converter.start([this] { convertNewest(); });
}

void VideoFrameFeed::convertNewest()
{
    QMutexLocker locker(&m_mutex);
    m_conversionQueued = false;
    const QVideoFrame frame = std::exchange(m_pendingFrame, QVideoFrame());
    const quint64 generation = m_generation;
    const QSize bounds = m_bounds;
    const Qt::AspectRatioMode mode = m_mode;
    locker.unlock();

    if (!frame.isValid())
        return;
    const QImage picture = scaledInto(pictureOf(frame), bounds, mode);
    if (picture.isNull())
        return;

    locker.relock();
    if (generation != m_generation)
        return;
    m_picture = picture;
    const bool announce = !m_pictureAnnounced;
    m_pictureAnnounced = true;
    locker.unlock();
    if (announce)
        emit pictureReady();
}
