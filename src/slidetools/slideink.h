#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>

#include <optional>

class QPainter;
class QRectF;

// What the lecturer draws on the slides and where the red pointer is, for
// as long as the presentation lasts. Places are kept as fractions of the
// picture's width and height, so the slide window, the presenter view and
// a printed page each show them where they belong on the picture.
class SlideInk : public QObject
{
    Q_OBJECT

public:
    enum class Tool { None, Pointer, Pen };

    Tool tool() const { return m_tool; }
    // The tool is taken up, or put down when it is the one in hand.
    void toggle(Tool tool);

    void beginStroke(int slide, const QPointF &at);
    // Continues the stroke begun last, while the pen is down.
    void extendStroke(const QPointF &at);
    void endStroke() { m_drawing = -1; }
    void clear(int slide);
    QList<QPolygonF> strokes(int slide) const { return m_strokes.value(slide); }

    // Where the pointer is on the slide on screen; none while it is away.
    std::optional<QPointF> pointer() const { return m_pointer; }
    void setPointer(const std::optional<QPointF> &at);

    // Draws the slide's strokes, and the pointer when it is on, over the
    // picture at area.
    void paint(QPainter &painter, const QRectF &area, int slide) const;
    bool hasAnythingOn(int slide) const;

signals:
    void changed();

private:
    Tool m_tool = Tool::None;
    QHash<int, QList<QPolygonF>> m_strokes;
    int m_drawing = -1;
    std::optional<QPointF> m_pointer;
};
