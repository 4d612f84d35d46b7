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
    if (screen && window.screen() != screen) {
        if (window.isVisible() && window.isFullScreen())
            window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
        window.setScreen(screen);
    }
    showFullScreen(window);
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
    if (screen && window.screen() != screen)
        window.setScreen(screen);
    window.setWindowState(Qt::WindowFullScreen);
}

void WindowSystem::showFilling(QWidget &window)
{
    placesWindows() ? window.showMaximized() : showFullScreen(window);
}

void WindowSystem::keepAbove(QWidget &window, QWidget &host)
{
    if (placesWindows())
        return;
    window.winId();
    host.winId();
    window.windowHandle()->setTransientParent(host.windowHandle());
}
