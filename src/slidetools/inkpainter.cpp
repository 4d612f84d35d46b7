/*
 * Places strokes kept as fractions of a picture inside a given rectangle and draws each one as a
 * round-capped polyline. It also finds where a picture of known size sits when fitted whole into a
 * view.
 */
#include "slidetools/inkpainter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Thinner than this a stroke vanishes on a thumbnail.
constexpr qreal ThinnestLine = 2.0;

QPointF placeIn(const QRectF &area, const QPointF &fraction)
{
    return {area.left() + fraction.x() * area.width(), area.top() + fraction.y() * area.height()};
}

} // namespace

QRectF InkPainter::pictureArea(const QRectF &whole, const QSize &natural)
{
    if (natural.isEmpty())
        return whole;
    const QSizeF fitted = QSizeF(natural).scaled(whole.size(), Qt::KeepAspectRatio);
    // A 400 by 300 picture in a 1000 by 500 view scales to about 666.7 by 500 and sits about 166.7
    // in from each side.
    return {whole.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

qreal InkPainter::penWidthOn(const QRectF &area, const InkStroke &stroke)
{
    // A stroke of width 0.006 on an area 1000 wide is 6 units; on a thumbnail 200 wide the 1.2 is
    // raised to 2.
    return std::max(ThinnestLine, stroke.width * area.width());
}

void InkPainter::paint(QPainter &painter, const QRectF &area, const QList<InkStroke> &strokes)
{
    if (area.isEmpty() || strokes.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const InkStroke &stroke : strokes) {
        painter.setPen(QPen(stroke.colour, penWidthOn(area, stroke), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF placed;
        placed.reserve(stroke.points.size());
        for (const QPointF &point : stroke.points)
            placed << placeIn(area, point);
        // One polyline per stroke: a half transparent stroke does not
        // darken where it crosses itself.
        if (placed.size() == 1)
            painter.drawPoint(placed.first());
        else
            painter.drawPolyline(placed);
    }
    painter.restore();
}
