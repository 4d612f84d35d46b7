#include "presentation/backdrop.h"

#include <QScreen>

Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form4"));
    setEnabled(false);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void Backdrop::maximise()
{
    if (QScreen *screen = this->screen())
        setGeometry(screen->geometry());
    showMaximized();
}
