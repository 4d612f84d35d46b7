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
class DeckConverter;
class DeckImportCommand;
class PdfImportCommand;
class PdfImportDialogs;
class ProcessLauncher;
class QScreen;
class ScreenSaver;
class SharedState;

// Puts the main window, its companion window and the commands they ask for
// (help, effects editor, the show editor, ending the program) together. Starting a
// presentation and showing the credits are left to whoever connects
// presentationRequested and creditsRequested.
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
    // Makes a show of a PDF and opens it as Open Show does.
    void importPdf(const QString &pdfPath);
    // Makes a show of a slide deck and opens it as Open Show does.
    void importDeck(const QString &deckPath);
    // The password question and progress dialog imports use from now on, in
    // place of the ones on screen.
    void setPdfImportDialogs(PdfImportDialogs &dialogs);
    // Where automatic shows play from now on, the one playing included: the
    // slides' screen, filled with the layout or not; and the screen saver
    // they hold off.
    void setAutoShowDisplay(QScreen *screen, bool fillScreen);
    void setScreenSaver(ScreenSaver *screenSaver) { m_screenSaver = screenSaver; }

    MainWindow *mainWindow() const;
    CompanionWindow *companionWindow() const;
    // The show editor while it is open, else null.
    Moose *editor() const;
    // The automatic show while it runs, else null.
    AutoShowWindow *autoShowWindow() const;

signals:
    // The editor's Preview or Slide Show: the presentation starts with the
    // keyboard on its toolbar.
    void presentationRequested(bool focusToolbar);
    // The editor's Credits button: the credits, then the main window.
    void creditsRequested();

private:
    void connectMainWindow();
    void connectEditor();
    void startAutomaticShow();
    PdfImportCommand &pdfImport();
    DeckImportCommand &deckImport();

    SharedState &m_state;
    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    DefaultHandler &m_browser;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<CompanionWindow> m_companion;
    QPointer<AutoShowWindow> m_autoShow;
    QPointer<Backdrop> m_backdrop;
    QPointer<Moose> m_editor;
    std::unique_ptr<PdfImportDialogs> m_screenImportDialogs;
    PdfImportDialogs *m_importDialogs = nullptr;
    std::unique_ptr<PdfImportCommand> m_pdfImport;
    std::unique_ptr<DeckConverter> m_deckConverter;
    std::unique_ptr<DeckImportCommand> m_deckImport;
    QPointer<QScreen> m_autoShowScreen;
    bool m_autoShowFills = false;
    ScreenSaver *m_screenSaver = nullptr;
};
