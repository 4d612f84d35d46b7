#include "app/programwindows.h"

#include "aids/breathsounds.h"
#include "clock/clockwindow.h"
#include "presentation/backdrop.h"
#include "presentation/presentationstarter.h"
#include "shell/mainwindow.h"
#include "shell/shellcontroller.h"

ProgramWindows::ProgramWindows(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                               DefaultHandler &browser, QObject *parent)
    : QObject(parent)
    , m_shell(std::make_unique<ShellController>(state, dialogs, launcher, browser))
    , m_presentation(std::make_unique<PresentationStarter>(state, dialogs, launcher))
    , m_clock(std::make_unique<ClockWindow>(state))
{
    MainWindow *mainWindow = m_shell->mainWindow();
    m_shell->setBackdrop(&m_presentation->backdrop());
    connect(mainWindow, &MainWindow::backdropRequested, this, &ProgramWindows::showBackdropBehind);
    connect(mainWindow, &MainWindow::presentationRequested, m_presentation.get(),
            &PresentationStarter::start);
    connect(m_presentation.get(), &PresentationStarter::mainWindowRequested, m_shell.get(),
            &ShellController::showMainWindow);
    m_presentation->setSorterAvailable(true);
    connect(m_presentation.get(), &PresentationStarter::sorterRequested, m_shell.get(),
            &ShellController::showEditor);
    connect(m_presentation.get(), &PresentationStarter::clockRequested, m_clock.get(),
            &ClockWindow::showClock);
    connect(m_presentation.get(), &PresentationStarter::breathSoundsRequested, this,
            &ProgramWindows::showBreathSounds);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::start()
{
    m_shell->showMainWindow();
}

void ProgramWindows::openShowFile(const QString &path)
{
    m_shell->openShowFile(path);
}

void ProgramWindows::importPdf(const QString &pdfPath)
{
    m_shell->importPdf(pdfPath);
}

void ProgramWindows::showBackdropBehind()
{
    Backdrop &backdrop = m_presentation->backdrop();
    backdrop.maximise();
    backdrop.lower();
}

void ProgramWindows::showBreathSounds()
{
    // There is one board: a press while it is open brings it to the front,
    // so two boards never play at once. It deletes itself when closed, and
    // the next press opens a fresh one.
    if (!m_breathSounds) {
        m_breathSounds = new BreathSounds();
        m_breathSounds->show();
    }
    m_breathSounds->raise();
    m_breathSounds->activateWindow();
}
