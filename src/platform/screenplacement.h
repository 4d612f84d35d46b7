#pragma once

class QScreen;
class QWidget;

// Places windows on the screen the way the program's windows ask for it.
class ScreenPlacement
{
public:
    // Centres the window on its screen (the primary one when it has none yet).
    static void centre(QWidget &window);
    // The window's screen, the primary one when it has none yet; none when
    // there is no screen at all.
    static QScreen *screenOf(const QWidget &window);
    // Gives the window to the screen before it is shown; nothing changes
    // without one.
    static void putOn(QWidget &window, QScreen *screen);
    // Gives the window to the screen (none: it keeps its own) and centres
    // it there.
    static void centreOn(QWidget &window, QScreen *screen);
};
