/*
 * Turns one left-button drag on the target into a rectangle in the target's coordinates, drawn as
 * a rubber band while it grows. arm installs the filter and the crosshair. A release after a press
 * disarms and then emits chosen, so each selection needs its own arm.
 */
#include "slidetools/zoomselection.h"

#include <QMouseEvent>
#include <QWidget>

ZoomSelection::ZoomSelection(QWidget &target)
    : m_target(target)
    , m_band(new QRubberBand(QRubberBand::Rectangle, &target))
{
}

void ZoomSelection::arm()
{
    // Installed anew, so that this filter is the first to see the mouse.
    m_target.removeEventFilter(this);
    m_target.installEventFilter(this);
    m_target.setCursor(Qt::CrossCursor);
    m_armed = true;
    m_dragging = false;
}

void ZoomSelection::disarm()
{
    m_target.removeEventFilter(this);
    m_target.unsetCursor();
    m_band->hide();
    m_armed = false;
    m_dragging = false;
}

bool ZoomSelection::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = m_target.mapFromGlobal(mouse->globalPosition()).toPoint();
    if (type == QEvent::MouseMove) {
        if (m_dragging)
            m_band->setGeometry(QRect(m_start, at).normalized());
        // Moves are swallowed only mid-drag; otherwise they reach the target.
        return m_dragging;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        // A release without a press is swallowed too, and the filter stays armed.
        if (!m_dragging)
            return true;
        const QRect rectangle = QRect(m_start, at).normalized();
        // Disarming before emitting leaves a handler free to arm again.
        disarm();
        emit chosen(rectangle);
        return true;
    }
    m_start = at;
    m_dragging = true;
    m_band->setGeometry(QRect(at, QSize()));
    m_band->show();
    m_band->raise();
    return true;
}
