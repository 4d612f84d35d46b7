#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

bool WindowSystem::placesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowSystem::cover(QWidget &window, QScreen *screen, Showing showing)
{
    if (!screen)
        screen = window.screen();
    if (placesWindows()) {
        if (screen) {
            window.setScreen(screen);
            window.setGeometry(screen->geometry());
        }
        showing == Showing::Maximised ? window.showMaximized() : window.show();
        return;
    }
    // A full-screen window cannot change its output: it leaves full screen,
    // is given the other screen, and asks for full screen there.
    if (screen && window.screen() != screen && window.isVisible() && window.isFullScreen())
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
    giveScreen(window, screen);
    showFullScreen(window);
}

// The window's own window is given the screen too when it has been made
// already: the widget keeps a screen it is given then only until it is
// shown. Qt also takes a top-level window's screen from where its geometry
// lies, when the window is made and each time it is moved or resized, and
// the compositor never tells a window where it is: the window is put at the
// screen's corner so that its geometry names the same screen (the
// compositor itself ignores the place).
void WindowSystem::giveScreen(QWidget &window, QScreen *screen)
{
    if (!screen)
        return;
    window.move(screen->geometry().topLeft());
    if (window.screen() == screen)
        return;
    window.setScreen(screen);
    if (QWindow *handle = window.windowHandle())
        handle->setScreen(screen);
}

// Unlike QWidget::showFullScreen it does not ask for the keyboard: the
// compositor gives it to the windows it maps, and a window that takes none
// (the backdrop) must not ask.
void WindowSystem::showFullScreen(QWidget &window)
{
    window.setWindowState((window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized))
                          | Qt::WindowFullScreen);
    window.setVisible(true);
}

void WindowSystem::fullScreenWhenShown(QWidget &window, QScreen *screen)
{
    if (placesWindows() || (window.windowState() & Qt::WindowMinimized))
        return;
    giveScreen(window, screen);
    window.setWindowState(Qt::WindowFullScreen);
}

void WindowSystem::showFilling(QWidget &window)
{
    placesWindows() ? window.showMaximized() : showFullScreen(window);
}

void WindowSystem::keepAbove(QWidget &window, QWidget &host)
{
    // A host not shown yet keeps the screen it is to be shown on: its window
    // is not made here.
    if (placesWindows() || !host.windowHandle())
        return;
    window.winId();
    window.windowHandle()->setTransientParent(host.windowHandle());
}
