/*
 * Calls the stored function at most once, when the widget's platform window is first exposed. It
 * calls at once if the window is exposed already; otherwise an event filter defers the call to the
 * event loop's next turn.
 */
#include "app/firstexposurewatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

FirstExposureWatch::FirstExposureWatch(QWidget &window, std::function<void()> exposed)
    : QObject(&window)
    , m_handle(window.windowHandle())
    , m_exposed(std::move(exposed))
{
    if (!m_handle)
        return;
    if (m_handle->isExposed())
        report();
    else
        m_handle->installEventFilter(this);
}

bool FirstExposureWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
        m_handle->removeEventFilter(this);
        // The window paints and flushes while it handles the expose: report
        // once that handling is over.
        QTimer::singleShot(0, this, &FirstExposureWatch::report);
    }
    return QObject::eventFilter(watched, event);
}

void FirstExposureWatch::report()
{
    if (m_exposed)
        std::exchange(m_exposed, nullptr)();
}
