#include "slidewindows/picturezoom.h"

#include "pictures/imageview.h"

#include <QPainter>

namespace {

// The part, as fractions of the picture, where it lies when the whole
// picture lies at area.
QRectF partIn(const QRectF &area, const QRectF &part)
{
    // Part (0.25, 0.5, 0.5, 0.25) in area (10, 20, 200, 100) gives (60, 70, 100, 25).
    return {area.left() + part.left() * area.width(), area.top() + part.top() * area.height(),
            part.width() * area.width(), part.height() * area.height()};
}

} // namespace

PictureZoom::PictureZoom(ImageView &view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_selection(view)
{
    // Mouse events pass through to the view below, where ZoomSelection and the wheel filter watch
    // them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_selection, &ZoomSelection::chosen, this, [this](const QRect &rectangle) {
        // A rectangle that zoomTo refuses leaves the zoom altogether.
        if (m_zoom.zoomTo(rectangle))
            showPart();
        else
            leave();
    });
    connect(&m_renderer, &ZoomRenderer::rendered, this, &PictureZoom::onRendered);
    hide();
}

bool PictureZoom::start()
{
    // Once zoomed or choosing, nothing is grabbed again, so the grab always holds the unzoomed
    // picture.
    if (m_zoom.isZoomed() || m_selection.isArmed())
        return true;
    const QSize natural(m_view.pictureWidth(), m_view.pictureHeight());
    if (m_view.fileName().isEmpty() || natural.isEmpty())
        return false;
    setGeometry(m_view.geometry());
    m_zoom.setSizes(m_view.size(), natural);
    // The grab is taken before the overlay is shown, so it holds the view itself.
    m_unzoomed = m_view.grab().toImage();
    m_unzoomedArea = m_zoom.pictureArea();
    // Decoding starts while the lecturer is still choosing the detail.
    m_renderer.prepare(m_view.fileName(), m_view.pictureKind() == ImageView::PictureKind::Targa);
    return true;
}

void PictureZoom::choose()
{
    if (start())
        m_selection.arm();
}

void PictureZoom::leave()
{
    // Read before disarm and reset clear it, so zoomChanged is emitted only when a zoom or a
    // choice really ended.
    const bool wasActive = m_zoom.isZoomed() || m_selection.isArmed();
    m_selection.disarm();
    m_zoom.reset();
    m_renderer.drop();
    m_unzoomed = QImage();
    m_frame = QImage();
    m_sharp = false;
    hide();
    if (wasActive)
        emit zoomChanged();
}

void PictureZoom::zoomBy(qreal factor, const QPointF &onView)
{
    if (!start())
        return;
    m_zoom.zoomBy(factor, onView);
    if (m_zoom.isZoomed())
        showPart();
    else
        leave();
}

QColor PictureZoom::background() const
{
    return m_view.palette().color(QPalette::Window);
}

QSize PictureZoom::frameSize() const
{
    // In device pixels: 800 × 600 at a ratio of 1.5 gives 1200 × 900.
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void PictureZoom::showPart()
{
    const qreal ratio = devicePixelRatioF();
    const QRectF onView = m_zoom.partOnView();
    m_renderer.render(m_zoom.partInPixels(), QRectF(onView.topLeft() * ratio, onView.size() * ratio), frameSize(),
                      background());
    m_frame = standIn();
    m_sharp = false;
    show();
    raise();
    update();
    emit zoomChanged();
}

QImage PictureZoom::standIn() const
{
    // The grab's coordinates are logical, so the source rectangle is scaled by the grab's own
    // pixel ratio.
    const qreal ratio = m_unzoomed.devicePixelRatio();
    const QRectF source = partIn(m_unzoomedArea, m_zoom.part());
    QImage frame(frameSize(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(devicePixelRatioF());
    frame.fill(background());
    QPainter painter(&frame);
    painter.drawImage(m_zoom.partOnView(), m_unzoomed,
                      QRectF(source.topLeft() * ratio, source.size() * ratio));
    return frame;
}

void PictureZoom::onRendered(const QImage &frame)
{
    // A frame arriving after leave, or a null frame, is dropped.
    if (frame.isNull() || !m_zoom.isZoomed())
        return;
    m_frame = frame;
    m_sharp = true;
    m_sharpPending = true;
    update();
}

void PictureZoom::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_frame);
    // sharpShown is emitted once for each sharp frame, after it has really been painted.
    if (m_sharpPending) {
        m_sharpPending = false;
        emit sharpShown();
    }
}
