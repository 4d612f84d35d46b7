#include "aids/breathsoundsnames.h"
#include "app/programwindows.h"
#include "clock/clockwindownames.h"
#include "editor/moose.h"
#include "editor/moosenames.h"
#include "mediaviews/soundplayer.h"
#include "platform/defaulthandler.h"
#include "platform/programpreferences.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "presenterview/presenternames.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
#include "slidewindows/backdrop.h"
#include "slidewindows/moviewindownames.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/picturewindownames.h"
#include "slidewindows/staffphotoviewernames.h"
#include "state/sharedstate.h"
#include "support/namedcontrol.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/westonsession.h"
#include "toolbar/presentationtoolbar.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"
#include "widgets/companionwindow.h"
#include "widgets/companionwindownames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QString SampleShow = QStringLiteral(VOSKHORN_PROGRAM_DIR "/SampleShow/");
// In the sample show: the movie and the text slide, numbered from 1.
constexpr int MovieSlide = 7;
constexpr int TextSlide = 13;

class NoBrowser : public DefaultHandler
{
public:
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

// What a lecturer does, one step of a lecture or of the program around it.
enum class Flow {
    PictureSlide,
    TextSlide,
    Movie,
    Toolbar,
    Overview,
    BlackScreen,
    WhiteScreen,
    Pen,
    Clock,
    BreathSounds,
    StaffPhoto,
    Applause,
    Credits,
    AutomaticShow,
    Editor,
    PdfImport,
};

// Where the window the flow shows must be: full screen on the output of
// the slides, full screen on the lecturer's (the slides' when there is one
// output), or shown anywhere the compositor puts it.
enum class Where { SlideOutput, LecturerOutput, Anywhere };

} // namespace

Q_DECLARE_METATYPE(Flow)
Q_DECLARE_METATYPE(Where)

// The program on a Wayland compositor of its own: every flow runs without
// a protocol error (which would end the suite), each window that covers a
// screen is full screen on its output, and none is maximised.
class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void flowsShowTheirWindows_data();
    void flowsShowTheirWindows();
    void slidesAndPresenterViewOnTheirOutputs();
    void leavingGivesTheOutputsBack();
    void clickerKeysReachTheLecture();
    void mainWindowHasNothingOverIt();
    void editorSavesTheShow();

private:
    void startSlideShow();
    void run(Flow flow);
    void clickToolbarButton(const char *name);
    void importTwoPagePdf();
    QScreen *slideScreen() const;
    QScreen *lecturerScreen() const;
    static bool coversOutput(const QWidget *window, const QScreen *screen);
    static QStringList maximisedWindows();
    MainWindow *mainWindow() const { return m_windows->shell().mainWindow(); }
    Presentation *presentation() const { return m_windows->presentation().presentation(); }

    QTemporaryDir m_show;
    QTemporaryDir m_pdfFolder;
    QTemporaryDir m_settings;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
    NoBrowser m_browsers;
    std::unique_ptr<ProgramPreferences> m_preferences;
    std::unique_ptr<ProgramWindows> m_windows;
};

void TestWayland::init()
{
    QVERIFY2(QFile::exists(SampleShow + "show.shw"), "the build makes the sample show");
    const QDir sample(SampleShow);
    for (const QString &name : sample.entryList(QDir::Files)) {
        QFile::remove(m_show.filePath(name));
        QVERIFY(QFile::copy(sample.filePath(name), m_show.filePath(name)));
    }
    m_state = SharedState();
    m_preferences = std::make_unique<ProgramPreferences>(m_settings.filePath("Voskhorn.conf"));
    m_windows = std::make_unique<ProgramWindows>(m_state, m_dialogs, m_launcher, m_browsers, *m_preferences);
    m_windows->start();
    m_windows->openShowFile(m_show.filePath("show.shw"));
    QTRY_VERIFY(mainWindow()->windowHandle() && mainWindow()->windowHandle()->isExposed());
}

void TestWayland::cleanup()
{
    m_windows.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
}

// The slides go where the program chooses when nothing else is chosen: the
// only output, or the first that is not the primary one.
QScreen *TestWayland::slideScreen() const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screens.size() == 1 || screen != QGuiApplication::primaryScreen())
            return screen;
    }
    return nullptr;
}

QScreen *TestWayland::lecturerScreen() const
{
    return QGuiApplication::screens().size() > 1 ? QGuiApplication::primaryScreen() : slideScreen();
}

// Full screen, on that output, at its size, and shown by the compositor.
bool TestWayland::coversOutput(const QWidget *window, const QScreen *screen)
{
    return window && window->isFullScreen() && window->windowHandle() && window->windowHandle()->isExposed()
           && window->screen() == screen && window->size() == screen->size();
}

QStringList TestWayland::maximisedWindows()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isMaximized())
            names << window->objectName();
    }
    return names;
}

void TestWayland::startSlideShow()
{
    QTest::mouseClick(namedControl<BevelButton>(*mainWindow(), MainWindowNames::SlideShowButton), Qt::LeftButton);
    QVERIFY(presentation());
    QTRY_VERIFY(coversOutput(&presentation()->pictureWindow(), slideScreen()));
}

void TestWayland::run(Flow flow)
{
    const bool inLecture = flow != Flow::AutomaticShow && flow != Flow::Editor && flow != Flow::PdfImport;
    if (inLecture)
        startSlideShow();
    switch (flow) {
    case Flow::PictureSlide:
        presentation()->next();
        break;
    case Flow::TextSlide:
        presentation()->goTo(TextSlide);
        break;
    case Flow::Movie:
        presentation()->goTo(MovieSlide);
        break;
    case Flow::Toolbar:
        presentation()->next();
        presentation()->requestToolbarToggle();
        break;
    case Flow::Overview:
        presentation()->toggleOverview();
        break;
    case Flow::BlackScreen:
        presentation()->toggleCover(Qt::black);
        break;
    case Flow::WhiteScreen:
        presentation()->toggleCover(Qt::white);
        break;
    case Flow::Pen:
        presentation()->ink().toggle(SlideInk::Tool::Pen);
        presentation()->next();
        break;
    case Flow::Clock:
        presentation()->requestClock();
        break;
    case Flow::BreathSounds:
        presentation()->requestBreathSounds();
        break;
    case Flow::StaffPhoto:
        clickToolbarButton(ToolbarNames::StaffPhotoButton);
        break;
    case Flow::Applause:
        clickToolbarButton(ToolbarNames::ApplauseButton);
        QVERIFY(m_windows->presentation().toolbar()->soundPlayer().fileName().endsWith("Clapping.wav"));
        break;
    case Flow::Credits:
        presentation()->leave();
        break;
    case Flow::AutomaticShow:
        emit mainWindow()->automaticShowRequested();
        break;
    case Flow::Editor:
        QTest::mouseClick(namedControl<BevelButton>(*mainWindow(), MainWindowNames::EditButton), Qt::LeftButton);
        break;
    case Flow::PdfImport:
        importTwoPagePdf();
        break;
    }
}

void TestWayland::clickToolbarButton(const char *name)
{
    PresentationToolbar *toolbar = m_windows->presentation().toolbar();
    QVERIFY(toolbar);
    if (!toolbar->isVisible())
        presentation()->requestToolbarToggle();
    QTRY_VERIFY(toolbar->isVisible());
    QTest::mouseClick(namedControl<BevelButton>(*toolbar, name), Qt::LeftButton);
}

// A PDF of two pages made into a show beside it, with the progress shown
// over the main window, which then opens the new show.
void TestWayland::importTwoPagePdf()
{
    const QString pdf = m_pdfFolder.filePath("lecture.pdf");
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 400, 300), Qt::darkCyan);
        writer.newPage();
        painter.fillRect(QRect(0, 0, 400, 300), Qt::darkMagenta);
    }
    m_windows->importPdf(pdf);
    QTRY_VERIFY_WITH_TIMEOUT(m_state.ShowDir.startsWith(m_pdfFolder.path()), 20000);
    QCOMPARE(ReadShowList(m_state.ShowFile).size(), 2);
}

void TestWayland::flowsShowTheirWindows_data()
{
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Where>("where");
    QTest::newRow("picture slide") << Flow::PictureSlide << PictureWindowNames::Window << Where::SlideOutput;
    QTest::newRow("text slide") << Flow::TextSlide << PictureWindowNames::Window << Where::SlideOutput;
    QTest::newRow("movie") << Flow::Movie << MovieWindowNames::Window << Where::SlideOutput;
    QTest::newRow("toolbar") << Flow::Toolbar << ToolbarNames::Window << Where::Anywhere;
    QTest::newRow("overview") << Flow::Overview << "SlideOverview" << Where::LecturerOutput;
    QTest::newRow("black screen") << Flow::BlackScreen << "ScreenCover" << Where::SlideOutput;
    QTest::newRow("white screen") << Flow::WhiteScreen << "ScreenCover" << Where::SlideOutput;
    QTest::newRow("pen") << Flow::Pen << PictureWindowNames::Window << Where::SlideOutput;
    QTest::newRow("clock") << Flow::Clock << ClockWindowNames::Window << Where::Anywhere;
    QTest::newRow("breath sounds") << Flow::BreathSounds << BreathSoundsNames::Window << Where::Anywhere;
    QTest::newRow("staff photo") << Flow::StaffPhoto << StaffPhotoViewerNames::Window << Where::Anywhere;
    QTest::newRow("applause") << Flow::Applause << ToolbarNames::Window << Where::Anywhere;
    QTest::newRow("credits") << Flow::Credits << "Credits" << Where::Anywhere;
    QTest::newRow("automatic show") << Flow::AutomaticShow << "AutoShow" << Where::SlideOutput;
    QTest::newRow("editor over its backdrop") << Flow::Editor << MooseNames::Window << Where::Anywhere;
    QTest::newRow("pdf import") << Flow::PdfImport << MainWindowNames::Window << Where::Anywhere;
}

void TestWayland::flowsShowTheirWindows()
{
    QFETCH(Flow, flow);
    QFETCH(QString, window);
    QFETCH(Where, where);
    run(flow);
    QTRY_VERIFY(visibleTopLevel(window) && visibleTopLevel(window)->windowHandle()->isExposed());
    if (where != Where::Anywhere)
        QTRY_VERIFY(coversOutput(visibleTopLevel(window), where == Where::SlideOutput ? slideScreen() : lecturerScreen()));
    if (flow == Flow::Editor)
        QTRY_VERIFY(coversOutput(&m_windows->presentation().backdrop(), slideScreen()));
    QCOMPARE(maximisedWindows(), QStringList());
}

// The first slide fills the output of the slides; the presenter view, with
// two outputs, the other one.
void TestWayland::slidesAndPresenterViewOnTheirOutputs()
{
    if (QGuiApplication::screens().size() < 2)
        QSKIP("one output: the presenter view needs two");
    startSlideShow();
    QWidget *presenter = visibleTopLevel(PresenterNames::Window);
    QVERIFY(presenter);
    QTRY_VERIFY(coversOutput(presenter, lecturerScreen()));
    QVERIFY(lecturerScreen() != slideScreen());
    // Nothing lies under the slides for the compositor to raise over them.
    QVERIFY(!m_windows->presentation().backdrop().isVisible());
}

// After Escape and the leave question, nothing of the lecture stays full
// screen: the outputs show the desktop and the credits.
void TestWayland::leavingGivesTheOutputsBack()
{
    startSlideShow();
    m_dialogs.questionAnswers << true;
    presentation()->requestLeave();
    QTRY_VERIFY(!visibleTopLevel(PictureWindowNames::Window));
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible() || !window->isFullScreen(), qPrintable(window->objectName()));
}

// A clicker types into whichever window the compositor gave the keyboard:
// after each change it is one of the lecture's, and the key moves on, also
// from the movie and past a black screen.
void TestWayland::clickerKeysReachTheLecture()
{
    startSlideShow();
    if (!QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 3000))
        QSKIP("the compositor's seat has no keyboard here");
    presentation()->goTo(MovieSlide - 1);
    presentation()->toggleCover(Qt::black);
    for (int slide = MovieSlide - 1; slide <= MovieSlide + 1; ++slide) {
        QTRY_VERIFY(QGuiApplication::focusWindow());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Space);
        QTRY_COMPARE(int(m_state.CurrentSlide), slide);
    }
}

// The compositor stacks the windows: nothing of the program that covers
// an output may be shown while the main window is, nor come back with it
// when its companion restores it, or the main window would lie under it.
void TestWayland::mainWindowHasNothingOverIt()
{
    const auto coveringWindows = [] {
        QStringList names;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isFullScreen())
                names << window->objectName();
        }
        return names;
    };
    QCOMPARE(coveringWindows(), QStringList());
    CompanionWindow *companion = m_windows->shell().companionWindow();
    QTest::mouseClick(namedControl<QPushButton>(*companion, CompanionWindowNames::MinimiseButton), Qt::LeftButton);
    QTest::mouseClick(namedControl<QPushButton>(*companion, CompanionWindowNames::RestoreButton), Qt::LeftButton);
    QVERIFY(mainWindow()->isVisible());
    QCOMPARE(coveringWindows(), QStringList());
}

void TestWayland::editorSavesTheShow()
{
    run(Flow::Editor);
    QTRY_VERIFY(visibleTopLevel(MooseNames::Window));
    const QStringList slides = ReadShowList(m_state.ShowFile);
    QFile::remove(m_state.ShowDir + "show.bak");
    m_dialogs.questionAnswers << true;
    QTest::mouseClick(namedControl<BevelButton>(*visibleTopLevel(MooseNames::Window), MooseNames::SaveButton),
                      Qt::LeftButton);
    QVERIFY(QFile::exists(m_state.ShowDir + "show.bak"));
    QCOMPARE(ReadShowList(m_state.ShowFile), slides);
}

int main(int argc, char *argv[])
{
    const bool twoOutputs = qEnvironmentVariableIntValue("VOSKHORN_WAYLAND_OUTPUTS") == 2;
    return WestonSession::runSuite<TestWayland>(
        argc, argv, twoOutputs ? WestonSession::Outputs::TwoOnX : WestonSession::Outputs::OneHeadless);
}

#include "tst_wayland.moc"
