/*
 * Draws teaching figures with QPainter inside a caller's rectangle: lungs with a diaphragm and
 * airways, a stethoscope, and a torso with bones. Every point is placed by fractions of that
 * rectangle, so the figures scale with it. Each function saves the painter at the start and
 * restores it at the end, so the caller's pen and brush are left unchanged. lungs draws the
 * bronchial tree after its own restore; as inflation grows, the lungs widen and lengthen and the
 * diaphragm flattens.
 */
#include "anatomy.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {
// One lung as a path in a unit box, mirrored for the left lung.
QPainterPath lungShape(const QRectF &box, bool mirrored, double inflation)
{
    // Maps unit-box coordinates into box; mirrored flips x, so one outline serves both lungs.
    auto at = [&](double x, double y) {
        const double u = mirrored ? 1.0 - x : x;
        return QPointF(box.left() + u * box.width(), box.top() + y * box.height());
    };
    // The base line moves from 0.9 of the box at inflation 0 to 1.0 at inflation 1.
    const double base = 0.9 + 0.1 * inflation;
    // Three cubics go from the apex down the outer edge, across the base, and up the inner edge;
    // closeSubpath joins the last end at (0.78, 0.12) back to the start.
    QPainterPath path(at(0.62, 0.02));
    path.cubicTo(at(0.2, 0.1), at(0.02, 0.55), at(0.0, base));
    path.cubicTo(at(0.3, base - 0.08), at(0.7, base - 0.05), at(0.98, base));
    path.cubicTo(at(0.85, 0.7), at(0.85, 0.35), at(0.78, 0.12));
    path.closeSubpath();
    return path;
}
} // namespace

namespace Anatomy {

void lungs(QPainter &painter, const QRectF &area, double inflation, const QColor &fill)
{
    // At inflation 0 each lung is 0.42 * 0.88, about 37% of the area wide and 80% high; at
    // inflation 1 it is 42% wide and 92% high.
    const double widen = 0.88 + 0.12 * inflation;
    const double lungWidth = area.width() * 0.42 * widen;
    const double lungHeight = area.height() * (0.8 + 0.12 * inflation);
    // The lungs sit 6% of the width to either side of the centre, leaving a 12% gap for the
    // airways; the one named right lies left of the centre.
    const QRectF right(area.center().x() - area.width() * 0.06 - lungWidth, area.top() + area.height() * 0.08,
                       lungWidth, lungHeight);
    const QRectF left(area.center().x() + area.width() * 0.06, right.top(), lungWidth, lungHeight);
    painter.save();
    painter.setPen(QPen(fill.darker(160), 2));
    painter.setBrush(fill);
    // Unmirrored, this lung's outer curve faces the area's left edge; the other is mirrored to
    // face right.
    painter.drawPath(lungShape(right, false, inflation));
    painter.drawPath(lungShape(left, true, inflation));
    // The diaphragm: a dome under both lungs that flattens on inspiration.
    const double domeTop = right.bottom() - area.height() * 0.02;
    QPainterPath dome(QPointF(area.left(), domeTop + area.height() * 0.08));
    // Both control points rise (0.12 - 0.08 * inflation) of the height above domeTop, which is
    // 0.12 at inflation 0 and 0.04 at 1, while the ends stay 0.08 below; so the dome flattens as
    // inflation grows.
    dome.cubicTo(QPointF(area.left() + area.width() * 0.25, domeTop - area.height() * (0.12 - 0.08 * inflation)),
                 QPointF(area.right() - area.width() * 0.25, domeTop - area.height() * (0.12 - 0.08 * inflation)),
                 QPointF(area.right(), domeTop + area.height() * 0.08));
    painter.setPen(QPen(QColor(150, 70, 60), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(dome);
    painter.restore();
    // Called after restore, so the tree sets its own pens; it covers the middle 60% of the width
    // and the top 60% of the height, four levels deep.
    bronchialTree(painter, QRectF(area.center().x() - area.width() * 0.3, area.top(),
                                  area.width() * 0.6, area.height() * 0.6), 4);
}

void bronchialTree(QPainter &painter, const QRectF &area, int depth)
{
    painter.save();
    const QPointF top(area.center().x(), area.top());
    // The trachea splits 35% of the way down the tree's area, and its width is 6% of the area's
    // width.
    const QPointF carina(area.center().x(), area.top() + area.height() * 0.35);
    const double trachea = area.width() * 0.06;
    painter.setPen(QPen(QColor(120, 120, 130), trachea, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(top, carina);
    // Each branch splits in two, shorter, thinner and wider apart.
    struct Branch
    {
        QPointF from;
        double angle;
        double length;
        double width;
        int level;
    };
    // An explicit stack takes the place of recursion. Angles are radians from straight down, since
    // x uses sin and y uses cos, so negative angles lean left.
    std::vector<Branch> branches{{carina, -0.55, area.height() * 0.28, trachea * 0.75, 1},
                                 {carina, 0.55, area.height() * 0.28, trachea * 0.75, 1}};
    while (!branches.empty()) {
        const Branch b = branches.back();
        branches.pop_back();
        const QPointF to(b.from.x() + std::sin(b.angle) * b.length, b.from.y() + std::cos(b.angle) * b.length);
        painter.setPen(QPen(QColor(120, 120, 130), b.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(b.from, to);
        // Each level adds two children turned -0.45 and +0.4 radians, 70% as long and 65% as
        // thick; at depth 4 that makes 2 + 4 + 8 + 16 = 30 segments below the trachea.
        if (b.level < depth) {
            for (const double turn : {-0.45, 0.4})
                branches.push_back({to, b.angle + turn, b.length * 0.7, b.width * 0.65, b.level + 1});
        }
    }
    painter.restore();
}

StethoscopeParts stethoscope(QPainter &painter, const QRectF &area, const QColor &colour)
{
    painter.save();
    auto at = [&](double x, double y) { return QPointF(area.left() + x * area.width(), area.top() + y * area.height()); };
    painter.setBrush(Qt::NoBrush);
    // Ear tubes: two arcs meeting at the yoke.
    painter.setPen(QPen(QColor(160, 160, 170), area.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
    // The ear tubes start at 30% and 70% across near the top and meet at the yoke (0.5, 0.42),
    // where the tubing begins.
    QPainterPath ears(at(0.3, 0.08));
    ears.cubicTo(at(0.28, 0.3), at(0.35, 0.4), at(0.5, 0.42));
    ears.moveTo(at(0.7, 0.08));
    ears.cubicTo(at(0.72, 0.3), at(0.65, 0.4), at(0.5, 0.42));
    painter.drawPath(ears);
    painter.setBrush(QColor(40, 40, 40));
    painter.setPen(Qt::NoPen);
    // The ear tips are drawn after the tubes so they cover the tube ends, which start just below
    // them at 0.08.
    painter.drawEllipse(at(0.3, 0.07), area.width() * 0.03, area.width() * 0.03);
    painter.drawEllipse(at(0.7, 0.07), area.width() * 0.03, area.width() * 0.03);
    // Tubing down to the chest piece.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, area.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
    // The tubing loops down and left from the yoke, then back right to (0.55, 0.86), which is near
    // the chest piece's left rim, since the piece at 0.66 has a radius of 0.11 of the width.
    QPainterPath tube(at(0.5, 0.42));
    tube.cubicTo(at(0.5, 0.65), at(0.15, 0.6), at(0.2, 0.8));
    tube.cubicTo(at(0.23, 0.9), at(0.45, 0.92), at(0.55, 0.86));
    painter.drawPath(tube);
    // Chest piece: diaphragm with a bell behind it.
    const QPointF piece = at(0.66, 0.84);
    painter.setPen(QPen(QColor(90, 90, 100), 2));
    painter.setBrush(QColor(200, 200, 210));
    // An outer disc and then a lighter inner one, of radius 0.11 and 0.085 of the width, leave a
    // rim 0.025 wide; using the width for both radii keeps them round in any area.
    painter.drawEllipse(piece, area.width() * 0.11, area.width() * 0.11);
    painter.setBrush(QColor(235, 235, 240));
    painter.drawEllipse(piece, area.width() * 0.085, area.width() * 0.085);
    // The centres lie 0.16 of the width apart, while the radii add up to 0.17, so the bell
    // slightly overlaps the diaphragm's rim.
    const QPointF bell = piece + QPointF(area.width() * 0.16, -area.width() * 0.03);
    painter.setBrush(QColor(180, 180, 190));
    painter.drawEllipse(bell, area.width() * 0.06, area.width() * 0.06);
    painter.restore();
    // Returns four points from the drawing, in the order StethoscopeParts declares its members:
    // the ear tip at 70% across, (0.3, 0.68), the chest piece centre and the bell centre.
    return {at(0.7, 0.07), at(0.3, 0.68), piece, bell};
}

void torso(QPainter &painter, const QRectF &area)
{
    painter.save();
    auto at = [&](double x, double y) { return QPointF(area.left() + x * area.width(), area.top() + y * area.height()); };
    // The outline runs down the neck's left side, out along the shoulder, down the flank, across
    // the bottom, and back up to the neck; the top stays open, and the fill closes it along the
    // neck line.
    QPainterPath body(at(0.38, 0.0));
    body.lineTo(at(0.38, 0.06));
    body.cubicTo(at(0.2, 0.08), at(0.02, 0.1), at(0.02, 0.22));
    body.cubicTo(at(0.05, 0.5), at(0.1, 0.8), at(0.16, 1.0));
    body.lineTo(at(0.84, 1.0));
    body.cubicTo(at(0.9, 0.8), at(0.95, 0.5), at(0.98, 0.22));
    body.cubicTo(at(0.98, 0.1), at(0.8, 0.08), at(0.62, 0.06));
    body.lineTo(at(0.62, 0.0));
    painter.setPen(QPen(QColor(140, 100, 80), 3));
    painter.setBrush(QColor(246, 222, 200));
    painter.drawPath(body);
    // Clavicles, sternum and a few ribs.
    painter.setPen(QPen(QColor(200, 170, 150), 3));
    // The clavicles run from beside the top of the sternum out to the shoulders, and the sternum
    // runs down to half the height.
    painter.drawLine(at(0.48, 0.12), at(0.16, 0.1));
    painter.drawLine(at(0.52, 0.12), at(0.84, 0.1));
    painter.drawLine(at(0.5, 0.13), at(0.5, 0.5));
    // With no brush, the open rib arcs are stroked only and not filled as closed shapes.
    painter.setBrush(Qt::NoBrush);
    // Six rib pairs sit 0.075 of the height apart from 0.2 down; each arc ends 0.1 lower and
    // reaches 0.01 less far out per rib, from 0.42 to 0.37 of the width.
    for (int rib = 0; rib < 6; ++rib) {
        const double y = 0.2 + rib * 0.075;
        for (const int side : {-1, 1}) {
            QPainterPath arc(at(0.5 + side * 0.03, y));
            arc.quadTo(at(0.5 + side * 0.3, y - 0.02), at(0.5 + side * (0.42 - rib * 0.01), y + 0.1));
            painter.drawPath(arc);
        }
    }
    painter.restore();
}

} // namespace Anatomy
