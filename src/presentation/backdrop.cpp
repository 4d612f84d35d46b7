/*
 * A disabled, frameless black tool window that takes its screen's geometry before being shown
 * maximised.
 */
#include "presentation/backdrop.h"

#include "presentation/windowlook.h"

#include <QScreen>

Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form4"));
    setEnabled(false);
    WindowLook::setBackground(*this, Qt::black);
}

void Backdrop::maximise()
{
    if (QScreen *screen = this->screen())
        setGeometry(screen->geometry());
    showMaximized();
}
