#pragma once

#include <QPoint>
#include <QRect>

class QRubberBand;
class QWidget;

// Moves the toolbar by a drag on its strip: while the mouse moves only an
// outline of the window follows it, and the window itself moves once, when
// the button is released.
class ToolbarDrag
{
public:
    explicit ToolbarDrag(QWidget &window);

    void begin(const QPoint &globalPosition);
    // Follows the mouse while the left button alone is down.
    void track(const QPoint &globalPosition, Qt::MouseButtons buttons);
    // False when no drag had begun.
    bool end(const QPoint &globalPosition);
    // Takes the outline away without moving the window.
    void cancel();

private:
    QWidget &m_window;
    QRubberBand *m_outline = nullptr;
    QPoint m_start;
    QRect m_windowRect;
};
