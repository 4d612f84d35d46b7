#pragma once

#include <QPainter>
#include <QRectF>

// Drawings the slides, the movies and the textures share. Each fits itself
// into the rectangle given.
namespace Anatomy {
// Both lungs seen from the front; inflation from 0 (out) to 1 (in) widens
// them and lowers the diaphragm.
void lungs(QPainter &painter, const QRectF &area, double inflation, const QColor &fill);
// The trachea and the branching bronchi, to the given depth.
void bronchialTree(QPainter &painter, const QRectF &area, int depth);
// A stethoscope: ear tips, tubes and chest piece. Returns the chest piece's
// centre, the earpieces' top and the point where the tubes join, for labels.
struct StethoscopeParts
{
    QPointF earTips;
    QPointF tubing;
    QPointF chestPiece;
    QPointF bell;
};
StethoscopeParts stethoscope(QPainter &painter, const QRectF &area, const QColor &colour);
// The outline of a torso from the front, with clavicles and ribs.
void torso(QPainter &painter, const QRectF &area);
} // namespace Anatomy
