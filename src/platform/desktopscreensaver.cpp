#include "platform/desktopscreensaver.h"

#include <QDBusMessage>
#include <QDBusReply>

#include <X11/Xlib.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");
// A desktop that does not answer within this time is taken to have no
// screen saver service; the slides must not wait longer for it.
constexpr int ReplyTimeoutMs = 2000;

} // namespace

DesktopScreenSaver::DesktopScreenSaver(const QDBusConnection &bus)
    : m_bus(bus)
{
}

// Connecting starts Qt's bus thread and loads the D-Bus library: done when
// slides first need the screen kept awake, not at the program's start.
QDBusConnection &DesktopScreenSaver::bus()
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    return *m_bus;
}

std::optional<quint32> DesktopScreenSaver::inhibit(const QString &application, const QString &reason)
{
    if (!bus().isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    call << application << reason;
    const QDBusReply<quint32> reply = bus().call(call, QDBus::Block, ReplyTimeoutMs);
    if (!reply.isValid())
        return std::nullopt;
    return reply.value();
}

void DesktopScreenSaver::uninhibit(quint32 cookie)
{
    if (!bus().isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("UnInhibit"));
    call << cookie;
    bus().call(call, QDBus::Block, ReplyTimeoutMs);
}

// A connection of its own for the one request, so nothing depends on the
// platform Qt runs on (none at all when there is no X server).
void DesktopScreenSaver::resetIdle()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XResetScreenSaver(display);
    XCloseDisplay(display);
}
