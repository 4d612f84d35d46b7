#include "platform/qtdialogservice.h"
#include "shell/begin.h"
#include "shell/companionwindow.h"
#include "shell/filesystemfunctions.h"
#include "shell/mainwindow.h"
#include "shell/sharedstate.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voskhorn"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    SharedState state;
    QtDialogService dialogs;
    Begin(state, dialogs).load(WindowsFolder(), QDir::currentPath());

    MainWindow mainWindow(state);
    CompanionWindow companion;
    companion.setWindows(&mainWindow, nullptr);
    mainWindow.load();
    mainWindow.show();
    companion.show();
    return QApplication::exec();
}
