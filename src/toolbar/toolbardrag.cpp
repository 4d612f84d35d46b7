/*
 * begin stores the press point and the window's frame rectangle and shows an outline there. Both
 * track and end shift that stored rectangle by how far the mouse has moved since the press: track
 * moves the outline, and end moves the window itself.
 */
#include "toolbar/toolbardrag.h"

#include <QRubberBand>
#include <QWidget>

ToolbarDrag::ToolbarDrag(QWidget &window)
    : m_window(window)
{
}

void ToolbarDrag::begin(const QPoint &globalPosition)
{
    m_start = globalPosition;
    m_windowRect = m_window.frameGeometry();
    // The outline is created on the first begin only, and after that it is just hidden and shown
    // again.
    if (!m_outline) {
        // A window of its own, so that the outline is drawn anywhere on the
        // screen, owned by the toolbar.
        m_outline = new QRubberBand(QRubberBand::Rectangle, &m_window);
        m_outline->setWindowFlags(Qt::ToolTip);
    }
    m_outline->setGeometry(m_windowRect);
    m_outline->show();
}

void ToolbarDrag::track(const QPoint &globalPosition, Qt::MouseButtons buttons)
{
    if (buttons != Qt::LeftButton || !m_outline)
        return;
    m_outline->setGeometry(m_windowRect.translated(globalPosition - m_start));
}

bool ToolbarDrag::end(const QPoint &globalPosition)
{
    if (!m_outline)
        return false;
    m_outline->hide();
    m_window.move(m_windowRect.topLeft() + (globalPosition - m_start));
    return true;
}

void ToolbarDrag::cancel()
{
    if (m_outline)
        m_outline->hide();
}
