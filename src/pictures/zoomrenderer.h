#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

// Renders parts of a picture at the picture's full resolution for the zoom:
// the picture is decoded once at its natural size on a worker, as soon as a
// zoom is in view, and every part asked for is cut from it and scaled to the
// screen on a worker too. Only the part asked for last is reported, on the
// UI thread; one asked for before the decode ends waits for it.
class ZoomRenderer : public QObject
{
    Q_OBJECT

public:
    explicit ZoomRenderer(QObject *parent = nullptr);
    ~ZoomRenderer() override;

    // Starts decoding the picture unless it is the one held already.
    void prepare(const QString &path, bool asTarga);
    // Lets the decoded picture go; nothing asked for is reported any more.
    void drop();

    // Asks for a frame of frameSize, filled with the background, with the
    // part of the picture (in its pixels) scaled into target.
    void render(const QRect &part, const QRectF &target, const QSize &frameSize, const QColor &background);

signals:
    // The frame asked for last; a null frame when the picture cannot be read.
    void rendered(const QImage &frame);

private:
    struct Request
    {
        QRect part;
        QRectF target;
        QSize frameSize;
        QColor background;
    };
    static QImage compose(const QImage &picture, const Request &request);

    QString m_path;
    bool m_asTarga = false;
    QFuture<QImage> m_picture;
    QFutureWatcher<QImage> m_frameWatcher;
    // The number of the request asked for last; older ones skip their work.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
    // Last, so it is the first to go and waits for the work it runs.
    QThreadPool m_pool;
};
