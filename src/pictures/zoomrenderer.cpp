/*
 * Keeps one full-size decode of a picture as a future on a two-thread pool and chains each frame
 * request onto it with then(), so a request made before the decode ends runs once it does. A
 * shared counter numbers the requests; drop() and each render() raise it, and a chained task whose
 * number is no longer the latest returns at once. The watcher follows only the newest frame
 * future.
 */
#include "pictures/zoomrenderer.h"

#include "pictures/pictureloader.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

ZoomRenderer::ZoomRenderer(QObject *parent)
    : QObject(parent)
{
    // One worker decodes while the other scales the part asked for.
    m_pool.setMaxThreadCount(2);
    // Replacing the watched future stops reports from older ones; a cancelled future emits
    // nothing.
    connect(&m_frameWatcher, &QFutureWatcher<QImage>::finished, this, [this] {
        const QFuture<QImage> future = m_frameWatcher.future();
        if (!future.isCanceled() && future.resultCount() > 0)
            emit rendered(future.result());
    });
}

ZoomRenderer::~ZoomRenderer()
{
    drop();
}

void ZoomRenderer::prepare(const QString &path, bool asTarga)
{
    // Same path and reading as the held future: the decode in flight or done is reused.
    if (m_picture.isValid() && path == m_path && asTarga == m_asTarga)
        return;
    drop();
    m_path = path;
    m_asTarga = asTarga;
    m_picture = QtConcurrent::run(&m_pool, [path, asTarga] { return PictureLoader::loadToFit(path, QSize(), asTarga); });
}

void ZoomRenderer::drop()
{
    // Raising the counter makes any queued compose see a newer number and skip its work.
    ++*m_latest;
    m_frameWatcher.setFuture(QFuture<QImage>());
    m_picture = QFuture<QImage>();
    m_path.clear();
}

void ZoomRenderer::render(const QRect &part, const QRectF &target, const QSize &frameSize, const QColor &background)
{
    if (!m_picture.isValid())
        return;
    const quint64 number = ++*m_latest;
    const Request request{part, target, frameSize, background};
    const std::shared_ptr<std::atomic<quint64>> latest = m_latest;
    m_frameWatcher.setFuture(m_picture.then(&m_pool, [request, number, latest](const QImage &picture) {
        if (latest->load() != number)
            return QImage();
        return compose(picture, request);
    }));
}

QImage ZoomRenderer::compose(const QImage &picture, const Request &request)
{
    if (picture.isNull())
        return {};
    QImage frame(request.frameSize, QImage::Format_RGB32);
    frame.fill(request.background);
    const QRect part = request.part.intersected(picture.rect());
    const QSize size = request.target.size().toSize();
    if (part.isEmpty() || size.isEmpty())
        return frame;
    const QImage scaled = picture.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&frame);
    painter.drawImage(request.target.topLeft().toPoint(), scaled);
    return frame;
}
