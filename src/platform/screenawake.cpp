/*
 * Holds off the screen saver while held, first through the desktop's inhibit call. When no cookie
 * comes back, it falls back to a repeating timer that resets the X server's idle time. The
 * destructor releases, so the hold never outlives the object.
 */
#include "platform/screenawake.h"

#include "platform/screensaver.h"

#include <QCoreApplication>

ScreenAwake::ScreenAwake(ScreenSaver *screenSaver, QString reason, QObject *parent)
    : QObject(parent)
    , m_screenSaver(screenSaver)
    , m_reason(std::move(reason))
{
    m_reset.setInterval(ResetIntervalMs);
    connect(&m_reset, &QTimer::timeout, this, [this] { m_screenSaver->resetIdle(); });
}

ScreenAwake::~ScreenAwake()
{
    release();
}

void ScreenAwake::hold()
{
    if (m_held || !m_screenSaver)
        return;
    m_held = true;
    // The desktop is shown a name even when the application set none.
    const QString application =
        QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Voskhorn") : QCoreApplication::applicationName();
    m_cookie = m_screenSaver->inhibit(application, m_reason);
    // A cookie means the desktop took the request, so no timer is needed.
    if (m_cookie)
        return;
    // Resets once straight away, so the first reset does not wait a whole interval.
    m_screenSaver->resetIdle();
    m_reset.start();
}

void ScreenAwake::release()
{
    if (!m_held)
        return;
    m_held = false;
    m_reset.stop();
    // Only a hold the desktop accepted is handed back.
    if (m_cookie)
        m_screenSaver->uninhibit(*m_cookie);
    m_cookie.reset();
}
