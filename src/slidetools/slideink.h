#pragma once

#include "show/inkstroke.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QPainter;
class QRectF;

// What the lecturer draws on the slides and where the red pointer is.
// Places are kept as fractions of the picture's width and height, so the
// slide window, the presenter view and a printed page each show them where
// they belong on the picture. Each stroke keeps the pen it was drawn with
// and when it was begun, so it can be kept beside its slide.
class SlideInk : public QObject
{
    Q_OBJECT

public:
    enum class Tool { None, Pointer, Pen };
    // The pens in the order the colour key steps through them; the last is
    // the half transparent highlighter.
    enum class Colour { Red, Blue, Green, Black, Highlighter };
    Q_ENUM(Colour)

    static QColor colourOf(Colour colour);
    // The stroke width of the pen, as a fraction of the picture's width.
    static qreal widthOf(Colour colour, bool thick);

    Tool tool() const { return m_tool; }
    // The tool is taken up, or put down when it is the one in hand.
    void toggle(Tool tool);

    Colour colour() const { return m_colour; }
    // Takes up the pen in that colour.
    void setColour(Colour colour);
    // Takes up the pen in the next colour, after the highlighter red again.
    void nextColour();
    bool thick() const { return m_thick; }
    // Takes up the pen at the other width.
    void toggleWidth();

    // Milliseconds since the lecture began, stamped on each stroke; without
    // it strokes carry -1.
    void setLectureClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    void beginStroke(int slide, const QPointF &at);
    // Continues the stroke begun last, while the pen is down.
    void extendStroke(const QPointF &at);
    // The pen is lifted; strokeFinished tells the slide.
    void endStroke();
    // The slide the pen is down on; -1 while it is lifted.
    int drawingSlide() const { return m_drawing; }
    // Takes back the slide's last stroke; false when it has none.
    bool undo(int slide);
    void clear(int slide);
    // The slide's drawing as it was kept, replacing what it had.
    void setStrokes(int slide, const QList<InkStroke> &strokes);
    QList<InkStroke> strokes(int slide) const { return m_strokes.value(slide); }
    // A slide comes in at index: the drawings of the slides from there on
    // move one on with their slides.
    void insertSlide(int index);

    // Where the pointer is on the slide on screen; none while it is away.
    std::optional<QPointF> pointer() const { return m_pointer; }
    void setPointer(const std::optional<QPointF> &at);

    // Draws the slide's strokes, and the pointer when it is on, over the
    // picture at area.
    void paint(QPainter &painter, const QRectF &area, int slide) const;
    // The pointer dot's radius over the picture at area.
    static qreal pointerRadiusOn(const QRectF &area);
    bool hasAnythingOn(int slide) const;

signals:
    void changed();
    // The slide's drawing is different now that a stroke is finished, taken
    // back or cleared: what is kept of it should follow.
    void drawingChanged(int slide);
    // The slide's last stroke is finished ...
    void strokeFinished(int slide);
    // ... taken back ...
    void strokeTakenBack(int slide);
    // ... or the slide's whole drawing cleared; each before drawingChanged.
    void drawingCleared(int slide);

private:
    Tool m_tool = Tool::None;
    Colour m_colour = Colour::Red;
    bool m_thick = false;
    std::function<qint64()> m_clock;
    QHash<int, QList<InkStroke>> m_strokes;
    int m_drawing = -1;
    std::optional<QPointF> m_pointer;
};
