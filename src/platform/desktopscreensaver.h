#pragma once

#include "platform/screensaver.h"

#include <QDBusConnection>

#include <optional>

// The screen saver of this desktop: the session bus's
// org.freedesktop.ScreenSaver service, and the X server's own screen saver
// where no such service runs. Without either every call does nothing.
class DesktopScreenSaver : public ScreenSaver
{
public:
    // The session bus of the user's desktop, connected at the first request:
    // a run of the program that never shows slides never connects.
    DesktopScreenSaver() = default;
    // Another bus (tests).
    explicit DesktopScreenSaver(const QDBusConnection &bus);

    std::optional<quint32> inhibit(const QString &application, const QString &reason) override;
    void uninhibit(quint32 cookie) override;
    void resetIdle() override;

private:
    QDBusConnection &bus();

    std::optional<QDBusConnection> m_bus;
};
