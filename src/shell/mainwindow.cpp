#include "shell/mainwindow.h"

#include "platform/twips.h"
#include "shell/sharedstate.h"

#include <QGuiApplication>
#include <QScreen>

MainWindow::MainWindow(SharedState &state, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Voskhorn"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFixedSize(Twips::toPixels(6990, 4695));
}

void MainWindow::load()
{
    centreOnScreen();
}

void MainWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}
