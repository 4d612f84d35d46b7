/*
 * Owns and wires the program's top-level pieces: the shell with its main window, the presentation
 * starter, the screen saver and the text/csv handler, plus the windows opened on request. The
 * constructor connects each main window choice to a preference setter followed by applyDisplay or
 * applyVoiceRecording, so a choice is stored first and then pushed to every window that depends on
 * it. applyDisplay rereads the screens and preferences each time it runs, which is why screen
 * changes call it and each presentation start calls it again. The clock is made on first use, and
 * the breath sounds board, lecture record and handout windows are kept one at a time.
 */
#include "app/programwindows.h"

#include "aids/breathsounds.h"
#include "clock/clockwindow.h"
#include "handouts/handoutcontents.h"
#include "handouts/handoutdialog.h"
#include "media/mediaengine.h"
#include "platform/configfolder.h"
#include "platform/dialogservice.h"
#include "platform/desktopscreensaver.h"
#include "platform/giodefaulthandler.h"
#include "platform/programpreferences.h"
#include "platform/windowsystem.h"
#include "presentation/slidescreenchoice.h"
#include "presentationstart/presentationstarter.h"
#include "records/lecturerecord.h"
#include "records/recordchartwindow.h"
#include "records/recordfiles.h"
#include "shell/mainwindow.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
#include "slidewindows/backdrop.h"
#include "state/sharedstate.h"
#include "videoexport/videoexportwindow.h"
#include "videoexport/videoexportwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Never the show folder: the editor's tidy would move the records out.
QString recordsFolder()
{
    return ConfigFolder::path() + QStringLiteral("Records") + QDir::separator();
}

} // namespace

ProgramWindows::ProgramWindows(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                               DefaultHandler &browser, ProgramPreferences &preferences, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_preferences(preferences)
    , m_spreadsheet(std::make_unique<GioDefaultHandler>(QStringLiteral("text/csv")))
    , m_screenSaver(std::make_unique<DesktopScreenSaver>())
    , m_shell(std::make_unique<ShellController>(state, dialogs, launcher, browser))
    , m_presentation(std::make_unique<PresentationStarter>(state, dialogs, launcher))
{
    MainWindow *mainWindow = m_shell->mainWindow();
    // The shell gets the presentation's backdrop and this object's screen saver as plain pointers
    // into objects kept here.
    m_shell->setBackdrop(&m_presentation->backdrop());
    m_shell->setScreenSaver(m_screenSaver.get());
    m_presentation->setScreenSaver(m_screenSaver.get());
    connect(mainWindow, &MainWindow::backdropRequested, this, &ProgramWindows::showBackdropBehind);
    connect(mainWindow, &MainWindow::lectureInkChosen, m_presentation.get(), &PresentationStarter::setInkStart);
    connect(mainWindow, &MainWindow::presentationRequested, this, &ProgramWindows::startPresentation);
    connect(mainWindow, &MainWindow::phoneRemoteRequested, m_presentation.get(), &PresentationStarter::toggleRemote);
    connect(mainWindow, &MainWindow::fillScreenChosen, this, [this](bool fill) {
        m_preferences.setFillScreen(fill);
        applyDisplay();
    });
    connect(mainWindow, &MainWindow::slideScreenChosen, this, &ProgramWindows::chooseSlideScreen);
    connect(mainWindow, &MainWindow::presenterViewChosen, this, [this](bool shown) {
        m_preferences.setPresenterView(shown);
        applyDisplay();
    });
    connect(mainWindow, &MainWindow::recordVoiceChosen, this, [this](bool record) {
        m_preferences.setRecordVoice(record);
        applyVoiceRecording();
    });
    connect(mainWindow, &MainWindow::voiceInputChosen, this, [this](const QByteArray &id) {
        m_preferences.setVoiceInput(id);
        applyVoiceRecording();
    });
    // The inputs are asked of the media engine, which is loaded then, not
    // at the program's start.
    connect(mainWindow, &MainWindow::voiceInputsWanted, this, [this, mainWindow] {
        mainWindow->offerVoiceInputs(MediaEngine::instance().voiceInputs(), m_preferences.voiceInput());
    });
    // Called once now, so the starter and the main window start from the stored preferences before
    // any choice is made.
    applyVoiceRecording();
    // Screens present at the start are followed here; later ones are followed by the screenAdded
    // handler.
    for (QScreen *screen : QGuiApplication::screens())
        followSizeOf(screen);
    // A new screen is followed and the display is applied at once, since the slide screen choice
    // may now fall on it.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        followSizeOf(screen);
        applyDisplay();
    });
    connect(mainWindow, &MainWindow::presentInWindowChosen, this, [this](bool inWindow) {
        m_preferences.setPresentInWindow(inWindow);
        applyDisplay();
    });
    // Removal needs no disconnect: a destroyed sender drops its Qt connections.
    connect(qApp, &QGuiApplication::screenRemoved, this, &ProgramWindows::applyDisplay);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ProgramWindows::applyDisplay);
    connect(m_presentation.get(), &PresentationStarter::mainWindowRequested, m_shell.get(),
            &ShellController::showMainWindow);
    m_presentation->setSorterAvailable(true);
    m_presentation->setRecordsFolder(recordsFolder());
    connect(mainWindow, &MainWindow::lectureRecordRequested, this, &ProgramWindows::showLectureRecord);
    connect(mainWindow, &MainWindow::handoutsRequested, this, &ProgramWindows::exportShowHandouts);
    connect(m_presentation.get(), &PresentationStarter::lectureRecordRequested, this,
            &ProgramWindows::showLectureRecord);
    connect(m_presentation.get(), &PresentationStarter::sorterRequested, m_shell.get(),
            &ShellController::showEditor);
    connect(m_shell.get(), &ShellController::presentationRequested, this, &ProgramWindows::startPresentation);
    connect(m_shell.get(), &ShellController::creditsRequested, m_presentation.get(),
            &PresentationStarter::showCredits);
    connect(m_presentation.get(), &PresentationStarter::clockRequested, this, [this] { clock().showClock(); });
    connect(m_presentation.get(), &PresentationStarter::breathSoundsRequested, this,
            &ProgramWindows::showBreathSounds);
    // Applied last, after all connections, so the main window's menus show the current screens.
    applyDisplay();
}

ProgramWindows::~ProgramWindows() = default;

ClockWindow &ProgramWindows::clock()
{
    // Made on the first request and kept for the rest of this object's life.
    if (!m_clock)
        m_clock = std::make_unique<ClockWindow>(m_state);
    return *m_clock;
}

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

void ProgramWindows::importDeck(const QString &deckPath)
{
    m_shell->importDeck(deckPath);
}

namespace {

// Describes each screen by name, size and whether it is primary; the preference holds the chosen
// screen's name, not its position in the list.
SlideScreenChoice choiceAmong(const QList<QScreen *> &screens, const QString &chosenName)
{
    QList<SlideScreenChoice::Screen> described;
    for (const QScreen *screen : screens)
        described.append({screen->name(), screen->size(), screen == QGuiApplication::primaryScreen()});
    return SlideScreenChoice(described, chosenName);
}

} // namespace

void ProgramWindows::applyDisplay()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const SlideScreenChoice choice = choiceAmong(screens, m_preferences.slideScreen());
    // QList::value gives null for an index out of range, so such a choice leaves no slide screen.
    QScreen *slideScreen = screens.value(choice.slides());
    // Without presenter view there is no presenter screen at all.
    QScreen *presenter = m_preferences.presenterView() ? screens.value(choice.presenter()) : nullptr;
    const bool inWindow = m_preferences.presentInWindow();
    if (inWindow) {
        // Both windows go on the lecturer's screen, to be shared from there.
        QScreen *lecturer = screens.value(choice.presenter(), slideScreen);
        slideScreen = lecturer;
        presenter = m_preferences.presenterView() ? lecturer : nullptr;
    }
    m_presentation->setPresentInWindow(inWindow);
    m_presentation->setDisplay(m_preferences.fillScreen(), slideScreen, presenter);
    // The automatic show plays on the slides' screen, which with one screen
    // is that one.
    QScreen *slides = screens.value(choice.slides(), QGuiApplication::primaryScreen());
    m_shell->setAutoShowDisplay(slides, m_preferences.fillScreen());
    MainWindow *mainWindow = m_shell->mainWindow();
    mainWindow->setFillScreen(m_preferences.fillScreen());
    mainWindow->setPresenterView(m_preferences.presenterView());
    mainWindow->setPresentInWindow(inWindow);
    // The screen list is offered only when the choice has a presenter screen; otherwise the main
    // window gets an empty list.
    mainWindow->offerSlideScreens(choice.hasPresenter() ? choice.labels() : QStringList(), choice.slides());
}

void ProgramWindows::applyVoiceRecording()
{
    // The main window's setting follows the same preference, so the two never disagree.
    m_presentation->setVoiceRecording(m_preferences.recordVoice(), m_preferences.voiceInput());
    m_shell->mainWindow()->setRecordVoice(m_preferences.recordVoice());
}

// A screen that changes its size or place (another resolution, the screens
// arranged anew) takes the windows on it along, as a screen plugged in does.
void ProgramWindows::followSizeOf(QScreen *screen)
{
    // Connected once per screen; each change of its geometry reapplies the whole display.
    connect(screen, &QScreen::geometryChanged, this, &ProgramWindows::applyDisplay);
}

void ProgramWindows::chooseSlideScreen(int screen)
{
    // An index that names no screen leaves the preference as it was, but the display is still
    // reapplied.
    if (const QScreen *chosen = QGuiApplication::screens().value(screen))
        m_preferences.setSlideScreen(chosen->name());
    applyDisplay();
}

void ProgramWindows::startPresentation(bool focusToolbar)
{
    // Screens may have come and gone since the choice was offered.
    applyDisplay();
    m_presentation->start(focusToolbar);
}

void ProgramWindows::showBackdropBehind()
{
    Backdrop &backdrop = m_presentation->backdrop();
    // Where the compositor stacks the windows, a full-screen backdrop cannot
    // be sent behind the main window and would hide it: the main window
    // stands on the desktop there.
    if (!WindowSystem::placesWindows()) {
        backdrop.hide();
        return;
    }
    // Maximised and then lowered, so it fills the screen beneath the main window rather than over
    // it.
    backdrop.maximise();
    backdrop.lower();
}

void ProgramWindows::showBreathSounds()
{
    // There is one board: a press while it is open brings it to the front,
    // so two boards never play at once. It deletes itself when closed, and
    // the next press opens a fresh one.
    if (!m_breathSounds) {
        // Made without a parent, so it is a window of its own; the board's WA_DeleteOnClose frees
        // it when it closes.
        m_breathSounds = new BreathSounds();
        m_breathSounds->show();
    }
    // Also runs right after creation, so a new board comes up in front and active.
    m_breathSounds->raise();
    m_breathSounds->activateWindow();
}

void ProgramWindows::showLectureRecord()
{
    // An open record window is closed first, so only the newest stays open, built with the current
    // show folder.
    if (m_lectureRecord)
        m_lectureRecord->close();
    // The record window gets the text/csv default handler made in the constructor.
    m_lectureRecord = new RecordChartWindow(recordsFolder(), m_state.ShowDir, m_dialogs, *m_spreadsheet);
    connect(m_lectureRecord, &RecordChartWindow::handoutsRequested, this, &ProgramWindows::exportLectureHandouts);
    connect(m_lectureRecord, &RecordChartWindow::videoExportRequested, this, &ProgramWindows::exportLectureVideo);
    m_lectureRecord->show();
    m_lectureRecord->raise();
    m_lectureRecord->activateWindow();
}

void ProgramWindows::exportShowHandouts()
{
    // The handouts follow the slide names read from the show file, in that order.
    const QStringList names = ReadShowList(m_state.ShowFile);
    showHandoutDialog(HandoutContents::ofShow(m_state.ShowDir, names), RecordFiles::showNameOf(m_state.ShowDir));
}

void ProgramWindows::exportLectureHandouts(const QString &recordPath)
{
    const std::optional<LectureRecord> record = LectureRecord::read(recordPath);
    // An unreadable record stops here, with a warning shown over the record window.
    if (!record) {
        m_dialogs.message(m_lectureRecord, QStringLiteral("This record cannot be read."),
                          QStringLiteral("Export Handouts"), DialogService::Icon::Warning);
        return;
    }
    // The title is the show's name and the record's start in the locale's short format; it also
    // names the suggested PDF.
    const QString title = QStringLiteral("%1, %2").arg(record->showName, QLocale().toString(record->began, QLocale::ShortFormat));
    showHandoutDialog(HandoutContents::ofLecture(*record, m_state.ShowDir), title);
}

void ProgramWindows::showHandoutDialog(const QList<HandoutSlide> &slides, const QString &title)
{
    // At most one handout dialog is kept: an open one is closed before the next is made.
    if (m_handouts)
        m_handouts->close();
    // Never offered in the show folder, whose tidy would move it away.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Any '/' in the title becomes '-', so the suggested name stays a single file in Documents.
    const QString suggested = QDir(documents).filePath(QStringLiteral("%1 handouts.pdf").arg(title).replace(QLatin1Char('/'), QLatin1Char('-')));
    m_handouts = new HandoutDialog(slides, title, suggested, m_dialogs);
    // The dialog frees itself when it closes.
    m_handouts->setAttribute(Qt::WA_DeleteOnClose);
    m_handouts->show();
    m_handouts->raise();
    m_handouts->activateWindow();
}

// The video is offered in the desktop's videos folder: never in the show
// folder, whose tidy moves files its list does not name.
void ProgramWindows::exportLectureVideo(const QString &recordPath)
{
    const std::optional<VideoExporter::Work> work = VideoExportWork::fromLecture(recordPath, m_state.ShowDir);
    // No work means the record names no slide, and the user is told so.
    if (!work) {
        m_dialogs.message(m_lectureRecord, QStringLiteral("This lecture's record shows no slide to make a video of."),
                          QStringLiteral("Export as Video"), DialogService::Icon::Warning);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // The suggested name is the record file's name without its last suffix, in the videos folder;
    // the window is a child of the record window.
    auto *window = new VideoExportWindow(*work, QDir(folder).filePath(QFileInfo(recordPath).completeBaseName()),
                                         m_dialogs, m_lectureRecord);
    // Export windows are not tracked, so several may be open at once.
    window->show();
}
