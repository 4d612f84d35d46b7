#pragma once

class QScreen;
class QWidget;

// What the window system lets the program do with its windows. On X the
// program places its windows itself. On Wayland the compositor places every
// window and decides a maximised window's size, so a window that covers a
// screen is made full screen on that screen's output instead, and a window
// that sits over another one is made its transient child.
class WindowSystem
{
public:
    enum class Showing { Plain, Maximised };

    // Whether the program places its windows (X); false on Wayland.
    static bool placesWindows();
    // Shows the window over the whole screen (none: the screen it is on).
    // On X it takes the screen's geometry and is shown as asked; on Wayland
    // it goes full screen on that screen's output, leaving full screen
    // first when it covers another output.
    static void cover(QWidget &window, QScreen *screen, Showing showing);
    // For a window about to be shown that covers the screen (none: its own):
    // on Wayland it is to go full screen there, unless it is minimised; on X
    // nothing changes.
    static void fullScreenWhenShown(QWidget &window, QScreen *screen);
    // Shows the window filling its screen: maximised on X, full screen on
    // Wayland.
    static void showFilling(QWidget &window);
    // On Wayland the compositor keeps the window above the host, its
    // transient parent, once the host has been shown; on X nothing changes.
    static void keepAbove(QWidget &window, QWidget &host);

private:
    static void showFullScreen(QWidget &window);
    static void giveScreen(QWidget &window, QScreen *screen);
};
