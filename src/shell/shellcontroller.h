#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class AutoShowWindow;
class Backdrop;
class CompanionWindow;
class DialogService;
class DefaultHandler;
class MainWindow;
class Moose;
class ProcessLauncher;
class SharedState;

// Puts the main window, its companion window and the commands they ask for
// (help, effects editor, the show editor, ending the program) together. Starting a
// presentation is left to whoever connects presentationRequested.
class ShellController : public QObject
{
    Q_OBJECT

public:
    ShellController(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                    DefaultHandler &browser, QObject *parent = nullptr);
    ~ShellController() override;

    // The black backdrop the companion window minimises and restores along
    // with the main window.
    void setBackdrop(Backdrop *backdrop);

    // Shows the main window with its load steps, as at start-up.
    void showMainWindow();
    // Opens the show editor on the open show, read afresh from ShowFile.
    void showEditor();
    // Opens a show list file named on the command line.
    void openShowFile(const QString &path);

    MainWindow *mainWindow() const;
    CompanionWindow *companionWindow() const;
    // The show editor while it is open, else null.
    Moose *editor() const;
    // The automatic show while it runs, else null.
    AutoShowWindow *autoShowWindow() const;

private:
    void connectMainWindow();
    void startAutomaticShow();

    SharedState &m_state;
    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    DefaultHandler &m_browser;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<CompanionWindow> m_companion;
    QPointer<AutoShowWindow> m_autoShow;
    QPointer<Backdrop> m_backdrop;
    QPointer<Moose> m_editor;
};
