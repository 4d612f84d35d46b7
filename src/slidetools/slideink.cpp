/*
 * Keeps each slide's strokes in a hash keyed by slide index, beside the tool, the pen, the slide
 * under the pen and the pointer's place. A stroke is begun, grown point by point and ended, and
 * only ending it reports it finished. Undo and clear send their own signals, each followed by
 * drawingChanged. Places and widths stay fractions of the picture until painting.
 */
#include "slidetools/slideink.h"

#include "slidetools/inkpainter.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor PointerRed(255, 0, 0);
constexpr qreal ThinPen = 0.006;
constexpr qreal ThickPen = 0.015;
// A highlighter marks a broad band of text.
constexpr qreal HighlighterBreadth = 3.0;
constexpr int HalfOpaque = 128;

} // namespace

QColor SlideInk::colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Blue:
        return QColor(0, 64, 255);
    case Colour::Green:
        return QColor(0, 160, 0);
    case Colour::Black:
        return QColor(0, 0, 0);
    case Colour::Highlighter:
        return QColor(255, 255, 0, HalfOpaque);
    }
    return {};
}

qreal SlideInk::widthOf(Colour colour, bool thick)
{
    const qreal width = thick ? ThickPen : ThinPen;
    // The thick highlighter is 0.015 times 3, which is 0.045 of the picture's width.
    return colour == Colour::Highlighter ? width * HighlighterBreadth : width;
}

void SlideInk::toggle(Tool tool)
{
    m_tool = m_tool == tool ? Tool::None : tool;
    // Any change of tool lifts the pen.
    m_drawing = -1;
    if (m_tool != Tool::Pointer)
        m_pointer.reset();
    emit changed();
}

void SlideInk::setColour(Colour colour)
{
    m_colour = colour;
    // toggle emits changed itself.
    if (m_tool != Tool::Pen)
        toggle(Tool::Pen);
    else
        emit changed();
}

void SlideInk::nextColour()
{
    // Steps by the enum's order: one past a colour is the next pen.
    setColour(m_colour == Colour::Highlighter ? Colour::Red : Colour(int(m_colour) + 1));
}

void SlideInk::toggleWidth()
{
    m_thick = !m_thick;
    setColour(m_colour);
}

void SlideInk::beginStroke(int slide, const QPointF &at)
{
    // A stroke still open is finished first, so its slide hears of it before the new one starts.
    endStroke();
    m_drawing = slide;
    m_strokes[slide].append(
        InkStroke{colourOf(m_colour), widthOf(m_colour, m_thick), m_clock ? m_clock() : -1, QPolygonF{at}});
    emit changed();
}

void SlideInk::extendStroke(const QPointF &at)
{
    // Ignored while lifted, or when the slide's strokes were cleared or replaced by an empty list
    // under the pen.
    if (m_drawing < 0 || m_strokes.value(m_drawing).isEmpty())
        return;
    m_strokes[m_drawing].last().points.append(at);
    emit changed();
}

void SlideInk::endStroke()
{
    const int slide = m_drawing;
    m_drawing = -1;
    if (slide < 0)
        return;
    emit strokeFinished(slide);
    emit drawingChanged(slide);
}

bool SlideInk::undo(int slide)
{
    endStroke();
    auto found = m_strokes.find(slide);
    if (found == m_strokes.end() || found->isEmpty())
        return false;
    found->removeLast();
    emit changed();
    emit strokeTakenBack(slide);
    emit drawingChanged(slide);
    return true;
}

void SlideInk::clear(int slide)
{
    // Clearing the slide under the pen lifts it without a finished report, since its stroke is
    // gone.
    if (m_drawing == slide)
        m_drawing = -1;
    if (m_strokes.remove(slide) > 0) {
        emit changed();
        emit drawingCleared(slide);
        emit drawingChanged(slide);
    }
}

void SlideInk::setStrokes(int slide, const QList<InkStroke> &strokes)
{
    if (strokes.isEmpty())
        m_strokes.remove(slide);
    else
        m_strokes.insert(slide, strokes);
    emit changed();
}

void SlideInk::insertSlide(int index)
{
    QHash<int, QList<InkStroke>> moved;
    // With strokes on slides 2 and 5, a slide at index 3 leaves 2 alone and moves 5 to 6.
    for (auto it = m_strokes.cbegin(); it != m_strokes.cend(); ++it)
        moved.insert(it.key() >= index ? it.key() + 1 : it.key(), it.value());
    m_strokes = moved;
    if (m_drawing >= index)
        ++m_drawing;
}

void SlideInk::setPointer(const std::optional<QPointF> &at)
{
    // An unchanged place emits nothing and so causes no repaint.
    if (m_pointer == at)
        return;
    m_pointer = at;
    emit changed();
}

bool SlideInk::hasAnythingOn(int slide) const
{
    return m_pointer.has_value() || !m_strokes.value(slide).isEmpty();
}

qreal SlideInk::pointerRadiusOn(const QRectF &area)
{
    // The radius is at least 5 units: on a picture 500 high 2% gives 10, and on one 200 high the 4
    // is raised to 5.
    return std::max<qreal>(5.0, area.height() * 0.02);
}

void SlideInk::paint(QPainter &painter, const QRectF &area, int slide) const
{
    if (area.isEmpty())
        return;
    InkPainter::paint(painter, area, m_strokes.value(slide));
    if (m_pointer) {
        const qreal radius = pointerRadiusOn(area);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(PointerRed);
        painter.drawEllipse(QPointF(area.left() + m_pointer->x() * area.width(),
                                    area.top() + m_pointer->y() * area.height()),
                            radius, radius);
        painter.restore();
    }
}
