/*
 * Shows a frameless, always-on-top tool window filled with one colour over a screen, and hides it
 * again. The palette's window colour doubles as the answer to which colour is showing. Keys that
 * still reach it are re-sent as keyTyped with their code and text.
 */
#include "slidewindows/screencover.h"

#include "platform/windowsystem.h"
#include "slidewindows/windowlook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

ScreenCover::ScreenCover()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("ScreenCover"));
    // Together with WindowDoesNotAcceptFocus this keeps activation away from the cover, so the
    // keyboard stays with the slides.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::BlankCursor);
}

void ScreenCover::cover(const QColor &colour, QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    WindowLook::setBackground(*this, colour);
    // Placed inside another widget it is not a window, so it is only shown within its parent.
    if (isWindow())
        WindowSystem::cover(*this, screen, WindowSystem::Showing::Plain);
    else
        show();
    raise();
}

void ScreenCover::uncover()
{
    hide();
}

std::optional<QColor> ScreenCover::colour() const
{
    if (!isVisible())
        return std::nullopt;
    return palette().color(QPalette::Window);
}

void ScreenCover::keyPressEvent(QKeyEvent *event)
{
    emit keyTyped(event->key(), event->text());
}
