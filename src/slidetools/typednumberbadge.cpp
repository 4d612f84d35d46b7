/*
 * A frameless label that stays on top and takes no focus, showing a typed number at the bottom
 * right of a screen.
 */
#include "slidetools/typednumberbadge.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int Margin = 16;
}

TypedNumberBadge::TypedNumberBadge()
    : QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("TypedNumber"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("color: white; background: #404040; padding: 2px 8px;"));
    QFont small = font();
    small.setPointSize(14);
    small.setBold(true);
    setFont(small);
}

void TypedNumberBadge::showNumber(const QString &number, QScreen *screen)
{
    if (number.isEmpty()) {
        hide();
        return;
    }
    setText(number);
    // The size must fit the new text before it is used to place the badge.
    adjustSize();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the badge shows where it last was.
    if (screen) {
        setScreen(screen);
        const QRect area = screen->geometry();
        move(area.right() - width() - Margin, area.bottom() - height() - Margin);
    }
    show();
    raise();
}
