#include "app/firstexposurewatch.h"
#include "app/programwindows.h"
#include "platform/currentfolder.h"
#include "platform/giodefaulthandler.h"
#include "platform/memorypolicy.h"
#include "platform/processend.h"
#include "platform/programpreferences.h"
#include "platform/qtdialogservice.h"
#include "platform/qtprocesslauncher.h"
#include "shell/begin.h"
#include "shell/commandline.h"
#include "shell/mainwindow.h"
#include "shell/shellcontroller.h"
#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"
#include "widgets/deferrediconstyle.h"

#include <QApplication>

#include <cstdio>

namespace {

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Voskhorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

// Whoever times the start (the start-up benchmark) asks, through the
// environment, to hear when the main window first reached the screen.
void announceMainWindowWhenAsked(ProgramWindows &windows)
{
    if (!qEnvironmentVariableIsSet("VOSKHORN_ANNOUNCE_MAIN_WINDOW"))
        return;
    new FirstExposureWatch(*windows.shell().mainWindow(), [] {
        std::puts("main window shown");
        std::fflush(stdout);
    });
}

int runTheProgram(int argc, char *argv[])
{
    if (CommandLine::asksForInformationOnly(argc, argv)) {
        QCoreApplication information(argc, argv);
        nameTheApplication();
        CommandLine(QCoreApplication::arguments());
        return 0;
    }

    MemoryPolicy::shareWorkerHeaps();
    // The menus stay in the main window, where its fixed layout has them. A
    // menu bar handed to the desktop's global menu would first ask the
    // session bus whether there is one, at every start and before the
    // window can show.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    nameTheApplication();
    const CommandLine commandLine(QApplication::arguments());

    SharedState state;
    QtDialogService dialogs;
    QtProcessLauncher launcher;
    GioDefaultHandler browser(QStringLiteral("text/html"));
    Begin(state, dialogs).load(WindowsFolder(), CurrentFolder::path());

    ProgramPreferences preferences;
    ProgramWindows windows(state, dialogs, launcher, browser, preferences);
    windows.start();
    if (!commandLine.showFile().isEmpty())
        windows.openShowFile(commandLine.showFile());
    if (!commandLine.pdfFile().isEmpty())
        windows.importPdf(commandLine.pdfFile());
    if (!commandLine.deckFile().isEmpty())
        windows.importDeck(commandLine.deckFile());
    announceMainWindowWhenAsked(windows);
    return QApplication::exec();
}

} // namespace

// A lecturer may quit right after a sound: the way out must not race the
// sound server's last replies.
int main(int argc, char *argv[])
{
    endProcess(runTheProgram(argc, argv));
}
