/*
 * Paints a shaped button and reports mouse events together with its index. The shadow always sits
 * at the widget's size less shadowRoom, offset by shadowRoom. The face has the same size and
 * slides from the top-left corner onto the shadow as the offsets shrink. Setters call changed,
 * which repaints only while Redraw is on. The mouse handlers update PointerOver before emitting,
 * so a host reading it in the slot sees the current value.
 */
#include "widgets/shapebutton.h"

#include "widgets/colourvalue.h"
#include "widgets/mousebuttonnumber.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Room kept free right of and below the face for the shadow.
constexpr int shadowRoom = 4;
}

ShapeButton::ShapeButton(QWidget *parent, int index)
    : QWidget(parent)
    , m_index(index)
{
    // Tracking delivers mouse moves with no button held, which keeps PointerOver current while the
    // pointer hovers.
    setMouseTracking(true);
}

void ShapeButton::setRedraw(bool redraw)
{
    m_redraw = redraw;
    // Turning Redraw back on repaints at once, showing any changes made while it was off.
    changed();
}

void ShapeButton::changed()
{
    if (m_redraw)
        update();
}

// The face keeps its size; smaller offsets push it down-right towards the
// shadow, which stays where the full offsets put it.
QRect ShapeButton::faceRect() const
{
    // Offsets are clamped to 0..4. Full offsets of 4 put the face at (0, 0), an offset of 1 moves
    // it 3 px, and 0 sets it right on the shadow.
    const int dx = shadowRoom - qBound(0, m_shadowOffsetX, shadowRoom);
    const int dy = shadowRoom - qBound(0, m_shadowOffsetY, shadowRoom);
    return QRect(dx, dy, width() - shadowRoom, height() - shadowRoom);
}

QPainterPath ShapeButton::outline(const QRectF &area) const
{
    QPainterPath path;
    switch (m_shape) {
    case Rectangle:
        path.addRect(area);
        break;
    case RoundedRectangle:
        // The corner radii are a fifth of the width and a fifth of the height.
        path.addRoundedRect(area, area.width() / 5, area.height() / 5);
        break;
    case Ellipse:
        path.addEllipse(area);
        break;
    case Diamond:
        path.moveTo(area.center().x(), area.top());
        path.lineTo(area.right(), area.center().y());
        path.lineTo(area.center().x(), area.bottom());
        path.lineTo(area.left(), area.center().y());
        path.closeSubpath();
        break;
    case Octagon: {
        // Each corner is cut back by 0.29 of the width and 0.29 of the height.
        const qreal cx = area.width() * 0.29;
        const qreal cy = area.height() * 0.29;
        path.moveTo(area.left() + cx, area.top());
        path.lineTo(area.right() - cx, area.top());
        path.lineTo(area.right(), area.top() + cy);
        path.lineTo(area.right(), area.bottom() - cy);
        path.lineTo(area.right() - cx, area.bottom());
        path.lineTo(area.left() + cx, area.bottom());
        path.lineTo(area.left(), area.bottom() - cy);
        path.lineTo(area.left(), area.top() + cy);
        path.closeSubpath();
        break;
    }
    // Circle and any unknown shape draw the largest circle that fits, centred in the area.
    default: {
        const qreal side = qMin(area.width(), area.height());
        QRectF square(0, 0, side, side);
        square.moveCenter(area.center());
        path.addEllipse(square);
        break;
    }
    }
    return path;
}

void ShapeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both areas are inset 1 px because the 2 px rim is centred on the outline and would otherwise
    // spill 1 px past the edge.
    const QRectF face = QRectF(faceRect()).adjusted(1, 1, -1, -1);
    const QRectF shadowArea = QRectF(QRect(shadowRoom, shadowRoom, width() - shadowRoom, height() - shadowRoom))
                                  .adjusted(1, 1, -1, -1);
    // The shadow is drawn first, in its fixed place, so the face covers it wherever the two
    // overlap.
    painter.fillPath(outline(shadowArea), QColor(0, 0, 0, 150));

    const QPainterPath faceOutline = outline(face);
    const QColor base = ColourValue::paletteColor(m_faceColor);
    QLinearGradient shading(face.topLeft(), face.bottomRight());
    shading.setColorAt(0, base.lighter(140));
    // When Down, the far corner is darkened less, so a pressed face looks flatter. Any other state
    // uses 150.
    shading.setColorAt(1, base.darker(m_buttonState == Down ? 110 : 150));
    painter.fillPath(faceOutline, shading);
    // The rim is always drawn in HoverColor, whether or not the pointer is over the button.
    painter.setPen(QPen(ColourValue::paletteColor(m_hoverColor), 2));
    painter.drawPath(faceOutline);

    if (!m_caption.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    }
}

void ShapeButton::followPointer(const QPointF &position)
{
    // The hit test uses the face rectangle without the 1 px inset, so the rim counts as part of
    // the face.
    m_pointerOver = outline(QRectF(faceRect())).contains(position);
}

void ShapeButton::mousePressEvent(QMouseEvent *event)
{
    followPointer(event->position());
    // The button arrives as 1, 2 or 4, or 0 for any other button.
    emit mouseDown(m_index, MouseButtonNumber::of(event->button()));
}

void ShapeButton::mouseMoveEvent(QMouseEvent *event)
{
    followPointer(event->position());
    emit mouseMove(m_index);
}

void ShapeButton::mouseReleaseEvent(QMouseEvent *event)
{
    followPointer(event->position());
    emit mouseUp(m_index, MouseButtonNumber::of(event->button()));
}

void ShapeButton::leaveEvent(QEvent *)
{
    // A leave event has no position, so PointerOver is cleared directly. The extra mouseMove lets
    // a host see it turn false.
    m_pointerOver = false;
    emit mouseMove(m_index);
}
