/*
 * Builds the program's windows on a two-slide show in one temporary folder and a settings file in
 * another, then presses buttons and menu items as a lecturer would and checks which windows are
 * open, hidden, minimised or sized. Some tests start the program a second time on the same
 * settings file to show that a choice is remembered. Others read the process's memory map to check
 * that the media engine, the phone remote's libraries and Qt Charts load only when first needed; a
 * loaded library stays, so those checks depend on the order the slots run in. The offscreen
 * screens are changed to add and remove a projector.
 */
#include "app/programwindows.h"
#include "aids/breathsoundsnames.h"
#include "autoshow/autoshowwindow.h"
#include "clock/clockwindow.h"
#include "widgets/bevelbutton.h"
#include "editor/moose.h"
#include "platform/defaulthandler.h"
#include "platform/programpreferences.h"
#include "slidewindows/backdrop.h"
#include "slidewindows/picturewindow.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "remote/remotecontroller.h"
#include "presenterview/presenter.h"
#include "toolbar/presentationtoolbar.h"
#include "toolbar/toolbarnames.h"
#include "widgets/companionwindow.h"
#include "widgets/companionwindownames.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
#include "state/sharedstate.h"
#include "support/offscreenscreens.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class NoBrowser : public DefaultHandler
{
public:
    // Every open reports that no handler was found, so no outside program is started.
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

// The offscreen platform's one screen, and with a projector beside it.
const char OneScreen[] = R"({"screens": [
    {"name": "", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96}]})";
// The projector sits to the right of the 800 pixel square screen, at x 800.
const char WithProjector[] = R"({"screens": [
    {"name": "", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 800, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";

// Hidden windows are counted too, so a second board made while the first was hidden would still
// show up.
QWidgetList topLevels(const QString &name)
{
    QWidgetList named;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            named << window;
    }
    return named;
}

// Reads the process's memory map, available on Linux; the leading slash makes the name match only
// the start of a file name, and a versioned file such as libavcodec.so followed by a number still
// matches. When the map cannot be read, every library counts as absent.
bool libraryLoaded(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" + name);
}

// Returns the first visible top-level with that object name, or null when there is none.
QWidget *visibleTopLevel(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

// The program's windows as main() puts them together: a presentation
// started from the main window opens the toolbar over the backdrop, and the
// toolbar's clock and breath sounds buttons open their windows.
class TestProgramWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: once loaded, the media engine stays for the rest of the run.
    void mediaEngineLoadsWithTheFirstPresentationNotAtStart();
    // Only this slot turns the remote on, so its libraries are still absent when it starts.
    void phoneRemoteStartsTheShowWithItsLibrariesLoadedThen();
    // No earlier slot opens the lecture record, so Qt Charts is not yet loaded.
    void lectureRecordLoadsTheChartLibraryWhenOpened();
    void slideShowButtonStartsThePresentation();
    void toolbarOpensTheClockAndTheBreathSoundsBoard();
    void secondBoardPressBringsTheOpenBoardForward();
    void companionMinimisesAndRestoresWithTheBackdrop();
    void editShowAndTheSelectorsQuestionMarkOpenTheEditor();
    void fillTheScreenIsRememberedAcrossARestart();
    void oneScreenOffersNoScreenChoiceNorPresenterView();
    void recordMyVoiceIsOffUntilChosenAndRemembered();
    void automaticShowGoesToAProjectorConnectedWhileItPlays();
    void showMenuExportsTheShowsHandouts();

private:
    // The program on the settings file, with the show open.
    void startProgram();
    void openShowAndStart();

    // Made anew in each init, so edits a test makes to show.shw do not reach the next.
    std::unique_ptr<QTemporaryDir> m_show;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
    NoBrowser m_browsers;
    // A fresh settings folder in each init makes every test start from default preferences; only
    // the restart inside a test reuses it.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<ProgramPreferences> m_preferences;
    // Declared last, so it is destroyed before the state, dialogs and preferences it was built on.
    std::unique_ptr<ProgramWindows> m_windows;
};

void TestProgramWindows::init()
{
    m_show = std::make_unique<QTemporaryDir>();
    QStringList names;
    for (const QString &name : {QStringLiteral("one.png"), QStringLiteral("two.png")}) {
        QImage slide(320, 240, QImage::Format_RGB32);
        slide.fill(Qt::darkCyan);
        QVERIFY(slide.save(m_show->filePath(name)));
        names << name;
    }
    QFile list(m_show->filePath("show.shw"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(EncodeShowList(names));
    list.close();
    // Slide counters and paths from the previous test are cleared before the program starts on
    // them.
    m_state = SharedState();
    m_settings = std::make_unique<QTemporaryDir>();
    startProgram();
}

void TestProgramWindows::startProgram()
{
    // The old windows were built on the preferences this replaces, so callers reset m_windows
    // first, as the restart tests do.
    m_preferences = std::make_unique<ProgramPreferences>(m_settings->filePath("Voskhorn.conf"));
    m_windows = std::make_unique<ProgramWindows>(m_state, m_dialogs, m_launcher, m_browsers, *m_preferences);
    m_windows->start();
    m_windows->openShowFile(m_show->filePath("show.shw"));
}

void TestProgramWindows::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Boards closed here are deleted, as secondBoardPressBringsTheOpenBoardForward shows, so
        // no board is left over for a later test to count.
        if (window->objectName() == QLatin1String(BreathSoundsNames::Window))
            window->close();
    }
    m_windows.reset();
}

void TestProgramWindows::openShowAndStart()
{
    MainWindow *mainWindow = m_windows->shell().mainWindow();
    // The Slide Show button is only pressed while the main window is showing.
    QVERIFY(!mainWindow->isHidden());
    QTest::mouseClick(mainWindow->findChild<BevelButton *>(MainWindowNames::SlideShowButton), Qt::LeftButton);
}

// Decoding and sound output bring a hundred libraries along; the main
// window needs none of them.
void TestProgramWindows::mediaEngineLoadsWithTheFirstPresentationNotAtStart()
{
    // Waiting for exposure makes sure anything the main window loads at start is already mapped.
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->shell().mainWindow()));
    QVERIFY(!libraryLoaded("libavcodec.so"));
    QVERIFY(!libraryLoaded("libQt6Multimedia.so"));
    openShowAndStart();
    QVERIFY(m_windows->presentation().toolbar());
    QVERIFY(libraryLoaded("libavcodec.so"));
}

// The remote's server, WebSockets and QR codes load when the lecturer turns
// it on, never with the program.
void TestProgramWindows::phoneRemoteStartsTheShowWithItsLibrariesLoadedThen()
{
    QVERIFY(!libraryLoaded("libqrencode.so"));
    QVERIFY(!libraryLoaded("libQt6WebSockets.so"));
    m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::PhoneRemote)->trigger();
    QVERIFY(m_windows->presentation().toolbar());
    QVERIFY(m_windows->presentation().remote() && m_windows->presentation().remote()->isOn());
    QVERIFY(visibleTopLevel(QStringLiteral("PhoneRemote")));
    QVERIFY(libraryLoaded("libqrencode.so"));
    QVERIFY(libraryLoaded("libQt6WebSockets.so"));
}

// Qt Charts and the OpenGL libraries behind it load with the first chart,
// never with the program.
void TestProgramWindows::lectureRecordLoadsTheChartLibraryWhenOpened()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->shell().mainWindow()));
    QVERIFY(!libraryLoaded("libQt6Charts.so"));
    m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::LectureRecord)->trigger();
    QWidget *chartWindow = visibleTopLevel(QStringLiteral("LectureRecord"));
    QVERIFY(chartWindow);
    QVERIFY(libraryLoaded("libQt6Charts.so"));
    // Checked by class name, so this test needs no Qt Charts header.
    QVERIFY(chartWindow->findChild<QWidget *>(QStringLiteral("chart"))->inherits("QChartView"));
    chartWindow->close();
}

void TestProgramWindows::slideShowButtonStartsThePresentation()
{
    openShowAndStart();
    QVERIFY(m_windows->shell().mainWindow()->isHidden());
    QVERIFY(m_windows->presentation().toolbar());
    QVERIFY(visibleTopLevel(ToolbarNames::Window));
    QVERIFY(m_windows->presentation().backdrop().isVisible());
    // The presentation opens on the first slide, index 0, of the show's two.
    QCOMPARE(m_state.CurrentSlide, std::int16_t(0));
    QCOMPARE(m_state.SlideCount, std::int16_t(2));
}

void TestProgramWindows::toolbarOpensTheClockAndTheBreathSoundsBoard()
{
    openShowAndStart();
    PresentationToolbar *toolbar = m_windows->presentation().toolbar();
    QVERIFY(toolbar);
    QTest::mouseClick(toolbar->findChild<BevelButton *>(ToolbarNames::ClockButton), Qt::LeftButton);
    QVERIFY(m_windows->clock().isVisible());
    QVERIFY(m_windows->clock().isLoaded());
    QTest::mouseClick(toolbar->findChild<BevelButton *>(ToolbarNames::BreathSoundsButton), Qt::LeftButton);
    QVERIFY(visibleTopLevel(BreathSoundsNames::Window));
}

void TestProgramWindows::secondBoardPressBringsTheOpenBoardForward()
{
    openShowAndStart();
    PresentationToolbar *toolbar = m_windows->presentation().toolbar();
    QVERIFY(toolbar);
    BevelButton *boardButton = toolbar->findChild<BevelButton *>(ToolbarNames::BreathSoundsButton);
    QTest::mouseClick(boardButton, Qt::LeftButton);
    const QWidgetList opened = topLevels(BreathSoundsNames::Window);
    QCOMPARE(opened.size(), 1);
    QPointer<QWidget> board = opened.first();
    toolbar->show();
    // A click on the toolbar: it hands the keyboard on to the slide.
    toolbar->activateWindow();
    // Waits until some window other than the board is active, so the next press has to bring the
    // board forward again.
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != board);
    QTest::mouseClick(boardButton, Qt::LeftButton);
    // The second press opens no new board: the same one is the only board.
    QCOMPARE(topLevels(BreathSoundsNames::Window), QWidgetList{board});
    QVERIFY(QTest::qWaitForWindowActive(board));
    // Closed, the board is gone; the next press opens a fresh one.
    board->close();
    // Closing deletes the board, so the QPointer turns null.
    QTRY_VERIFY(!board);
    QTest::mouseClick(boardButton, Qt::LeftButton);
    QCOMPARE(topLevels(BreathSoundsNames::Window).size(), 1);
    QVERIFY(visibleTopLevel(BreathSoundsNames::Window));
}

void TestProgramWindows::companionMinimisesAndRestoresWithTheBackdrop()
{
    CompanionWindow *companion = m_windows->shell().companionWindow();
    QVERIFY(companion->isVisible());
    QTest::mouseClick(companion->findChild<QPushButton *>(CompanionWindowNames::MinimiseButton), Qt::LeftButton);
    QVERIFY(m_windows->shell().mainWindow()->isMinimized());
    QVERIFY(m_windows->presentation().backdrop().isMinimized());
    QTest::mouseClick(companion->findChild<QPushButton *>(CompanionWindowNames::RestoreButton), Qt::LeftButton);
    QVERIFY(!m_windows->shell().mainWindow()->isMinimized());
    // Restoring returns the backdrop to maximised, not to its normal size.
    QVERIFY(m_windows->presentation().backdrop().isMaximized());
}

// Each way into the editor makes it anew, reading the show list as it is on
// disk at that moment.
void TestProgramWindows::editShowAndTheSelectorsQuestionMarkOpenTheEditor()
{
    MainWindow *mainWindow = m_windows->shell().mainWindow();
    QTest::mouseClick(mainWindow->findChild<BevelButton *>(MainWindowNames::EditButton), Qt::LeftButton);
    QVERIFY(mainWindow->isHidden());
    QPointer<Moose> editor = m_windows->shell().editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->slides().entries(), (QStringList{"one.png", "two.png"}));

    QFile list(m_show->filePath("show.shw"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The list on disk changes while the editor is open; the next editor must read this version.
    list.write(EncodeShowList({QStringLiteral("two.png")}));
    list.close();
    editor->close();
    QTRY_VERIFY(!editor);
    m_windows->shell().showMainWindow();
    openShowAndStart();
    // The selector asks for a slide; "?" opens the editor in place of the presentation.
    m_dialogs.inputAnswers.enqueue(QStringLiteral("?"));
    m_windows->presentation().toolbar()->findChild<QAbstractButton *>(ToolbarNames::SlideSelectorButton)->click();
    QTRY_VERIFY(!m_windows->presentation().toolbar());
    QVERIFY(m_windows->shell().editor() && m_windows->shell().editor()->isVisible());
    QCOMPARE(m_windows->shell().editor()->slides().entries(), QStringList{"two.png"});
}

void TestProgramWindows::fillTheScreenIsRememberedAcrossARestart()
{
    // The offscreen platform's one screen is square: the width limits.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
    auto *fill = m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::FillScreen);
    QVERIFY(fill);
    QVERIFY(fill->isCheckable());
    QVERIFY(!fill->isChecked());
    fill->trigger();
    QVERIFY(fill->isChecked());

    // A new run with the same settings file.
    m_windows.reset();
    startProgram();
    fill = m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::FillScreen);
    QVERIFY(fill->isChecked());
    openShowAndStart();
    // Filling scales the designed 640 x 490 by 800 / 640 = 1.25, giving 800 x 612 once 612.5 is
    // cut to a whole pixel.
    QCOMPARE(m_windows->presentation().presentation()->pictureWindow().size(), QSize(800, 612));

    // Off again: the designed size, remembered too.
    m_windows->presentation().presentation()->leave();
    fill->trigger();
    QVERIFY(!ProgramPreferences(m_settings->filePath("Voskhorn.conf")).fillScreen());
}

void TestProgramWindows::recordMyVoiceIsOffUntilChosenAndRemembered()
{
    auto *record = m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::RecordVoice);
    QVERIFY(record);
    QVERIFY(!record->isChecked());
    openShowAndStart();
    // With recording off no voice recorder is made.
    QVERIFY(!m_windows->presentation().voice());
    m_windows->presentation().presentation()->leave();
    record->trigger();
    QVERIFY(ProgramPreferences(m_settings->filePath("Voskhorn.conf")).recordVoice());

    // A new run with the same settings file records the slide show's voice.
    m_windows.reset();
    startProgram();
    record = m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::RecordVoice);
    QVERIFY(record->isChecked());
    openShowAndStart();
    QVERIFY(m_windows->presentation().voice());
    m_windows->presentation().presentation()->leave();
}

void TestProgramWindows::oneScreenOffersNoScreenChoiceNorPresenterView()
{
    QCOMPARE(QGuiApplication::screens().size(), 1);
    auto *slidesOn = m_windows->shell().mainWindow()->findChild<QMenu *>(MainWindowNames::SlidesOnMenu);
    QVERIFY(slidesOn);
    // With a single screen the choice of screen is hidden.
    QVERIFY(!slidesOn->menuAction()->isVisible());
    openShowAndStart();
    // Without fill the slide keeps its designed 640 x 490.
    QCOMPARE(m_windows->presentation().presentation()->pictureWindow().size(), QSize(640, 490));
    QVERIFY(!m_windows->presentation().presenter());
    QVERIFY(!visibleTopLevel("Presenter"));
}

// It plays on without being started again, filling the projector while
// it is there.
void TestProgramWindows::automaticShowGoesToAProjectorConnectedWhileItPlays()
{
    QFile list(m_show->filePath("auto.shw"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // A show file whose single line is AutoShow opens the automatic show window rather than the
    // main window's show.
    list.write("AutoShow\r\n");
    list.close();
    m_dialogs.shown.clear();
    m_windows->openShowFile(list.fileName());
    QPointer<AutoShowWindow> autoShow = m_windows->shell().autoShowWindow();
    QVERIFY(autoShow && autoShow->isVisible());
    // Alone, the automatic show fills the one 800 x 800 screen.
    QCOMPARE(autoShow->geometry(), QRect(0, 0, 800, 800));

    QVERIFY(OffscreenScreens::change(WithProjector));
    QCOMPARE(autoShow->geometry(), QRect(800, 0, 1920, 1080));
    QCOMPARE(autoShow->screen()->name(), "projector");
    QVERIFY(OffscreenScreens::change(OneScreen));
    QCOMPARE(autoShow->geometry(), QRect(0, 0, 800, 800));
    // The same window follows the screens; no new one is made and no dialog is shown.
    QCOMPARE(m_windows->shell().autoShowWindow(), autoShow.data());
    QVERIFY(m_dialogs.shown.isEmpty());
}

// The last slot is declared in the class, so its definition may come after the test's main
// function.
QTEST_MAIN(TestProgramWindows)
void TestProgramWindows::showMenuExportsTheShowsHandouts()
{
    MainWindow *mainWindow = m_windows->shell().mainWindow();
    mainWindow->findChild<QAction *>(MainWindowNames::ExportHandouts)->trigger();
    QWidget *dialog = visibleTopLevel(QStringLiteral("Handouts"));
    QVERIFY(dialog);
    const QString pdf = m_show->filePath("handouts.pdf");
    // The save dialog is answered from this queue with a path inside the show folder.
    m_dialogs.saveFileAnswers.enqueue(pdf);
    dialog->findChild<QPushButton *>(QStringLiteral("Export"))->click();
    // Export can take time, so the wait for the dialog to close is up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!visibleTopLevel(QStringLiteral("Handouts")), 30000);
    // Both slides of the show, on one page of four.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Requiring the line break after 1 keeps a count such as 12 from matching.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(text));
}

#include "tst_programwindows.moc"
