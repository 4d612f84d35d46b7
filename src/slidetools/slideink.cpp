#include "slidetools/slideink.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor Red(255, 0, 0);

// The pen is a few pixels wide on a slide of the designed size, and keeps
// its share of the picture's height at any other size or on a page.
qreal penWidthOn(const QRectF &area)
{
    return std::max<qreal>(2.0, area.height() * 0.008);
}

QPointF placeIn(const QRectF &area, const QPointF &fraction)
{
    return {area.left() + fraction.x() * area.width(), area.top() + fraction.y() * area.height()};
}

} // namespace

void SlideInk::toggle(Tool tool)
{
    m_tool = m_tool == tool ? Tool::None : tool;
    m_drawing = -1;
    if (m_tool != Tool::Pointer)
        m_pointer.reset();
    emit changed();
}

void SlideInk::beginStroke(int slide, const QPointF &at)
{
    m_drawing = slide;
    m_strokes[slide].append(QPolygonF{at});
    emit changed();
}

void SlideInk::extendStroke(const QPointF &at)
{
    if (m_drawing < 0 || m_strokes.value(m_drawing).isEmpty())
        return;
    m_strokes[m_drawing].last().append(at);
    emit changed();
}

void SlideInk::clear(int slide)
{
    if (m_strokes.remove(slide) > 0)
        emit changed();
}

void SlideInk::setPointer(const std::optional<QPointF> &at)
{
    if (m_pointer == at)
        return;
    m_pointer = at;
    emit changed();
}

bool SlideInk::hasAnythingOn(int slide) const
{
    return m_pointer.has_value() || !m_strokes.value(slide).isEmpty();
}

void SlideInk::paint(QPainter &painter, const QRectF &area, int slide) const
{
    if (area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = penWidthOn(area);
    painter.setPen(QPen(Red, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &stroke : m_strokes.value(slide)) {
        QPolygonF placed;
        for (const QPointF &point : stroke)
            placed << placeIn(area, point);
        if (placed.size() == 1)
            painter.drawPoint(placed.first());
        else
            painter.drawPolyline(placed);
    }
    if (m_pointer) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Red);
        painter.drawEllipse(placeIn(area, *m_pointer), width * 2.5, width * 2.5);
    }
    painter.restore();
}
