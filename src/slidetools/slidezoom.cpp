/*
 * Keeps the zoomed part as a rectangle of fractions of the picture and derives where it and the
 * whole picture fall in the view. zoomTo and zoomBy turn view coordinates into fractions and hand
 * a wanted part to show. show widens the part to the view's proportion, limits enlargement, keeps
 * it inside the picture and ends the zoom when it covers everything. Until setSizes gives both
 * sizes, show changes nothing.
 */
#include "slidetools/slidezoom.h"

#include <algorithm>
#include <cmath>

namespace {

const QRectF Whole(0, 0, 1, 1);

// The span moved to lie within 0..1 where it fits, or across all of it.
void keepInside(qreal &start, qreal &length)
{
    length = std::min<qreal>(length, 1.0);
    // A start of 0.8 with length 0.3 moves to 0.7; a length of 1.2 becomes 1 at start 0.
    start = std::clamp<qreal>(start, 0.0, 1.0 - length);
}

} // namespace

void SlideZoom::setSizes(const QSizeF &view, const QSizeF &picture)
{
    m_view = view;
    m_picture = picture;
    reset();
}

void SlideZoom::reset()
{
    m_part = Whole;
    m_zoomed = false;
}

QRect SlideZoom::partInPixels() const
{
    // Fractions carry rounding error; a pixel is added only for more than it.
    constexpr qreal Slack = 1e-6;
    // A part from 0.25 to 0.5 of a picture 1000 wide covers pixels 250 to 499, since QRect's right
    // edge is inclusive.
    const QPoint topLeft(int(std::floor(m_part.left() * m_picture.width() + Slack)),
                         int(std::floor(m_part.top() * m_picture.height() + Slack)));
    const QPoint end(int(std::ceil(m_part.right() * m_picture.width() - Slack)),
                     int(std::ceil(m_part.bottom() * m_picture.height() - Slack)));
    return QRect(topLeft, end - QPoint(1, 1)).intersected(QRect(QPoint(), m_picture.toSize()));
}

QRectF SlideZoom::partOnView() const
{
    const QSizeF partPixels(m_part.width() * m_picture.width(), m_part.height() * m_picture.height());
    if (partPixels.isEmpty() || m_view.isEmpty())
        return {};
    const QSizeF fitted = partPixels.scaled(m_view, Qt::KeepAspectRatio);
    return {QPointF((m_view.width() - fitted.width()) / 2, (m_view.height() - fitted.height()) / 2), fitted};
}

QRectF SlideZoom::pictureArea() const
{
    const QRectF drawn = partOnView();
    if (drawn.isEmpty())
        return {};
    const qreal width = drawn.width() / m_part.width();
    const qreal height = drawn.height() / m_part.height();
    // Scaling the drawn part up by its fraction gives the whole picture: a part 0.5 wide drawn 800
    // wide means a picture 1600 wide, starting 400 left of the part.
    return {drawn.left() - m_part.left() * width, drawn.top() - m_part.top() * height, width, height};
}

bool SlideZoom::zoomTo(const QRectF &onView)
{
    const QRectF area = pictureArea();
    const QRectF chosen = onView.normalized().intersected(area);
    if (area.isEmpty() || chosen.width() < SmallestSelection || chosen.height() < SmallestSelection)
        return false;
    show(QRectF((chosen.left() - area.left()) / area.width(), (chosen.top() - area.top()) / area.height(),
                chosen.width() / area.width(), chosen.height() / area.height()));
    return m_zoomed;
}

void SlideZoom::zoomBy(qreal factor, const QPointF &onView)
{
    const QRectF area = pictureArea();
    if (area.isEmpty() || factor <= 0)
        return;
    // The fraction of the picture under the point stays under it.
    const QPointF anchor((onView.x() - area.left()) / area.width(), (onView.y() - area.top()) / area.height());
    // Factor 2 halves the part; share keeps the anchor at the same relative place within it.
    const QSizeF size = m_part.size() / factor;
    const QPointF share((anchor.x() - m_part.left()) / m_part.width(), (anchor.y() - m_part.top()) / m_part.height());
    show(QRectF(anchor - QPointF(share.x() * size.width(), share.y() * size.height()), size));
}

void SlideZoom::show(QRectF part)
{
    if (m_picture.isEmpty() || m_view.isEmpty())
        return;
    // In pixels, where proportions and the enlargement limit are plain.
    QSizeF pixels(part.width() * m_picture.width(), part.height() * m_picture.height());
    const QSizeF smallest = m_view / MostEnlargement;
    const qreal viewRatio = m_view.width() / m_view.height();
    // The side too short for the view's proportion is lengthened, never cut, so the wanted part
    // stays all in view.
    if (pixels.width() / pixels.height() < viewRatio)
        pixels.setWidth(pixels.height() * viewRatio);
    else
        pixels.setHeight(pixels.width() / viewRatio);
    // Both sides now have the view's proportion, so the width alone decides; a view 1920 wide
    // allows no fewer than 240 picture pixels across.
    if (pixels.width() < smallest.width())
        pixels = smallest;
    const QPointF centre = part.center();
    qreal width = pixels.width() / m_picture.width();
    qreal height = pixels.height() / m_picture.height();
    qreal left = centre.x() - width / 2;
    qreal top = centre.y() - height / 2;
    keepInside(left, width);
    keepInside(top, height);
    m_part = QRectF(left, top, width, height);
    // Back at the whole picture the zoom is over.
    m_zoomed = width < 1.0 - 1e-9 || height < 1.0 - 1e-9;
    if (!m_zoomed)
        m_part = Whole;
}
