#include "shell/shellcontroller.h"

#include "autoshow/autoshowwindow.h"
#include "autoshow/songplayer.h"
#include "deckimport/deckimportcommand.h"
#include "deckimport/officedeckconverter.h"
#include "pdfimport/pdfimportcommand.h"
#include "platform/programfolder.h"
#include "platform/windowsystem.h"
#include "widgets/companionwindow.h"
#include "widgets/companionwindownames.h"
#include "editor/moose.h"
#include "slidewindows/backdrop.h"
#include "presentation/effectseditorcommand.h"
#include "shell/helpcommand.h"
#include "shell/mainwindow.h"
#include "shell/qtpdfimportdialogs.h"
#include "state/sharedstate.h"

#include <QApplication>
#include <QScreen>

namespace {

// A deck of a few hundred slides with pictures converts in about a minute;
// past this the office suite is taken to be stuck.
constexpr int DeckConversionLimitMs = 5 * 60 * 1000;

} // namespace

ShellController::ShellController(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                                 DefaultHandler &browser, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_browser(browser)
    , m_mainWindow(std::make_unique<MainWindow>(state, dialogs))
    , m_companion(std::make_unique<CompanionWindow>(QString::fromLatin1(CompanionWindowNames::Window)))
    , m_screenImportDialogs(std::make_unique<QtPdfImportDialogs>(m_mainWindow.get()))
    , m_importDialogs(m_screenImportDialogs.get())
{
    m_companion->setWindows(m_mainWindow.get(), nullptr);
    connectMainWindow();
}

void ShellController::setBackdrop(Backdrop *backdrop)
{
    m_backdrop = backdrop;
    // Where the compositor stacks the windows the main window has no
    // backdrop, so its companion restores the main window alone.
    m_companion->setWindows(m_mainWindow.get(), WindowSystem::placesWindows() ? backdrop : nullptr);
}

ShellController::~ShellController()
{
    delete m_autoShow;
    delete m_editor;
}

MainWindow *ShellController::mainWindow() const
{
    return m_mainWindow.get();
}

CompanionWindow *ShellController::companionWindow() const
{
    return m_companion.get();
}

Moose *ShellController::editor() const
{
    return m_editor;
}

AutoShowWindow *ShellController::autoShowWindow() const
{
    return m_autoShow;
}

void ShellController::connectMainWindow()
{
    MainWindow *window = m_mainWindow.get();
    CompanionWindow *companion = m_companion.get();
    connect(window, &MainWindow::companionShowRequested, companion, &QWidget::show);
    connect(window, &MainWindow::companionHideRequested, companion, &QWidget::hide);
    connect(window, &MainWindow::companionUnloadRequested, companion, &QWidget::close);
    connect(window, &MainWindow::editRequested, this, &ShellController::showEditor);
    connect(window, &MainWindow::automaticShowRequested, this, &ShellController::startAutomaticShow);
    connect(window, &MainWindow::pdfImportRequested, this, &ShellController::importPdf);
    connect(window, &MainWindow::deckImportRequested, this, &ShellController::importDeck);
    connect(window, &MainWindow::helpRequested, this, [this] {
        HelpCommand(m_browser, m_dialogs).run(m_mainWindow.get(), ProgramFolder::path());
    });
    connect(window, &MainWindow::effectsEditorRequested, this, [this] {
        EffectsEditorCommand(m_launcher, m_dialogs).run(m_mainWindow.get(), m_state.HomeDir);
    });
    connect(window, &MainWindow::quitRequested, qApp, &QApplication::closeAllWindows);
    connect(window, &MainWindow::quitRequested, qApp, &QApplication::quit);
}

void ShellController::showMainWindow()
{
    m_mainWindow->load();
    m_mainWindow->show();
}

// Every visit makes the editor anew, so its load reads the show list as it
// is on disk now; an editor left open from before goes first. Every way
// out closes it, which deletes it.
void ShellController::showEditor()
{
    delete m_editor;
    m_editor = new Moose(m_state, m_dialogs, m_launcher, m_backdrop);
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    connectEditor();
    m_editor->load();
    m_editor->show();
    m_editor->activateWindow();
}

void ShellController::connectEditor()
{
    connect(m_editor, &Moose::mainWindowRequested, this, &ShellController::showMainWindow);
    connect(m_editor, &Moose::presentationRequested, this, [this] { emit presentationRequested(true); });
    connect(m_editor, &Moose::creditsRequested, this, &ShellController::creditsRequested);
}

void ShellController::openShowFile(const QString &path)
{
    m_mainWindow->openShowFile(path);
}

void ShellController::importPdf(const QString &pdfPath)
{
    pdfImport().run(m_mainWindow.get(), pdfPath);
}

void ShellController::importDeck(const QString &deckPath)
{
    deckImport().run(m_mainWindow.get(), deckPath);
}

void ShellController::setPdfImportDialogs(PdfImportDialogs &dialogs)
{
    m_importDialogs = &dialogs;
    m_pdfImport.reset();
    m_deckImport.reset();
}

void ShellController::setAutoShowDisplay(QScreen *screen, bool fillScreen)
{
    m_autoShowScreen = screen;
    m_autoShowFills = fillScreen;
    if (m_autoShow)
        m_autoShow->setDisplay(screen, fillScreen);
}

// Made at the first import of a deck, with the dialogs set by then.
DeckImportCommand &ShellController::deckImport()
{
    if (!m_deckImport) {
        if (!m_deckConverter)
            m_deckConverter = std::make_unique<OfficeDeckConverter>(m_launcher, DeckConversionLimitMs);
        m_deckImport = std::make_unique<DeckImportCommand>(m_dialogs, *m_importDialogs, *m_deckConverter);
        connect(m_deckImport.get(), &DeckImportCommand::imported, m_mainWindow.get(), &MainWindow::openShowFile);
    }
    return *m_deckImport;
}

// Made at the first import, with the dialogs set by then.
PdfImportCommand &ShellController::pdfImport()
{
    if (!m_pdfImport) {
        m_pdfImport = std::make_unique<PdfImportCommand>(m_dialogs, *m_importDialogs);
        connect(m_pdfImport.get(), &PdfImportCommand::imported, m_mainWindow.get(), &MainWindow::openShowFile);
    }
    return *m_pdfImport;
}

// The main window has hidden itself; it comes back, in its show-open look,
// when the lecturer leaves the automatic show.
void ShellController::startAutomaticShow()
{
    if (m_autoShow)
        m_autoShow->deleteLater();
    m_autoShow = new AutoShowWindow(m_state.ShowDir, m_state.HomeDir, m_launcher, SongPlayer::besideProgram());
    connect(m_autoShow, &AutoShowWindow::left, this, [this] {
        m_autoShow->deleteLater();
        showMainWindow();
    });
    m_autoShow->setDisplay(m_autoShowScreen, m_autoShowFills);
    m_autoShow->setScreenSaver(m_screenSaver);
    m_autoShow->load();
    m_autoShow->show();
    m_autoShow->activateWindow();
    m_autoShow->setFocus();
}
