/*
 * Puts windows on a screen and centres them, using the whole geometry of the window's screen. When
 * the window has no screen yet, the primary one is used.
 */
#include "platform/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QScreen *ScreenPlacement::screenOf(const QWidget &window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

void ScreenPlacement::putOn(QWidget &window, QScreen *screen)
{
    if (!screen)
        return;
    window.setScreen(screen);
    // The window system places a window by its position: it moves there too.
    window.move(screen->geometry().topLeft());
}

void ScreenPlacement::centre(QWidget &window)
{
    const QScreen *screen = screenOf(window);
    // With no screen at all, for example when the primary screen is null, the window stays where
    // it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // For a 1920×1080 screen at (1920, 0) and an 800×600 window, the window moves to (2480, 240).
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

void ScreenPlacement::centreOn(QWidget &window, QScreen *screen)
{
    putOn(window, screen);
    centre(window);
}
