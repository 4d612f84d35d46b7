#pragma once

#include <QString>

#include <optional>

// The desktop's screen saver and screen blanking, as far as the program
// holds them off while slides are on screen. Tests put a recording one in
// place of the desktop's.
class ScreenSaver
{
public:
    virtual ~ScreenSaver() = default;

    // Asks the desktop to keep the screen awake; the cookie to hand back
    // when done, none when no desktop service took the request.
    virtual std::optional<quint32> inhibit(const QString &application, const QString &reason) = 0;
    virtual void uninhibit(quint32 cookie) = 0;
    // Counts as activity for a bare X server's own screen saver and
    // blanking, which no desktop service governs.
    virtual void resetIdle() = 0;
};
