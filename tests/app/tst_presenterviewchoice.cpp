#include "app/programwindows.h"
#include "platform/defaulthandler.h"
#include "platform/programpreferences.h"
#include "presentation/presentation.h"
#include "pictures/imageview.h"
#include "presentationstart/presentationstarter.h"
#include "presenterview/presenter.h"
#include "slidewindows/backdrop.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/picturewindow.h"
#include "state/sharedstate.h"
#include "support/offscreenscreens.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "toolbar/presentationtoolbar.h"
#include "widgets/bevelbutton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lecturer's laptop, the primary screen, and a projector beside it.
const char ScreensJson[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";
const char ProjectorAt720p[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96}]})";

class NoBrowser : public DefaultHandler
{
public:
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

} // namespace

// With two screens the Show menu offers the presenter view; turned off, the
// slides still go to the projector, the toolbar with them, and the choice
// holds for the next run.
class TestPresenterViewChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_windows.reset(); }
    void presenterViewCanBeTurnedOffAndStaysOff();
    void slidesFollowTheirScreensNewSize();
    void presentInWindowScalesTheSlide_data();
    void presentInWindowScalesTheSlide();
    void presentInWindowRunsTheLectureThere();

private:
    void startProgram();
    QAction *presenterViewItem() const;
    QAction *presentInWindowItem() const;
    void startSlideShow();

    QTemporaryDir m_show;
    QTemporaryDir m_settings;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
    NoBrowser m_browsers;
    std::unique_ptr<ProgramPreferences> m_preferences;
    std::unique_ptr<ProgramWindows> m_windows;
};

void TestPresenterViewChoice::init()
{
    QVERIFY(OffscreenScreens::change(ScreensJson));
    QImage slide(320, 240, QImage::Format_RGB32);
    slide.fill(Qt::darkCyan);
    QVERIFY(slide.save(m_show.filePath("one.png")));
    QFile list(m_show.filePath("show.shw"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(EncodeShowList({"one.png", "clip.avi"}));
    list.close();
    // Each test starts from the program's first run.
    QFile::remove(m_settings.filePath("Voskhorn.conf"));
    startProgram();
}

void TestPresenterViewChoice::startProgram()
{
    m_windows.reset();
    m_state = SharedState();
    m_preferences = std::make_unique<ProgramPreferences>(m_settings.filePath("Voskhorn.conf"));
    m_windows = std::make_unique<ProgramWindows>(m_state, m_dialogs, m_launcher, m_browsers, *m_preferences);
    m_windows->start();
    m_windows->openShowFile(m_show.filePath("show.shw"));
}

QAction *TestPresenterViewChoice::presenterViewItem() const
{
    return m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::PresenterView);
}

QAction *TestPresenterViewChoice::presentInWindowItem() const
{
    return m_windows->shell().mainWindow()->findChild<QAction *>(MainWindowNames::PresentInWindow);
}

void TestPresenterViewChoice::startSlideShow()
{
    QTest::mouseClick(m_windows->shell().mainWindow()->findChild<BevelButton *>(MainWindowNames::SlideShowButton),
                      Qt::LeftButton);
}

void TestPresenterViewChoice::presenterViewCanBeTurnedOffAndStaysOff()
{
    const QRect laptop = QGuiApplication::screens().at(0)->geometry();
    const QRect projector = QGuiApplication::screens().at(1)->geometry();
    QAction *item = presenterViewItem();
    QVERIFY(item);
    QVERIFY(item->isVisible());
    QVERIFY(item->isChecked());
    startSlideShow();
    PresentationStarter &presentation = m_windows->presentation();
    QVERIFY(presentation.presenter());
    QCOMPARE(presentation.presenter()->geometry(), laptop);

    // Turned off in the middle of the lecture: the presenter view goes at
    // once and the toolbar joins the slides.
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!ProgramPreferences(m_settings.filePath("Voskhorn.conf")).presenterView());
    QVERIFY(!presentation.presenter());
    QVERIFY(projector.contains(presentation.toolbar()->geometry()));
    presentation.presentation()->leave();

    startProgram();
    QVERIFY(!presenterViewItem()->isChecked());
    startSlideShow();
    QVERIFY(!m_windows->presentation().presenter());
    QCOMPARE(m_windows->presentation().presentation()->pictureWindow().geometry().center(), projector.center());
    QVERIFY(projector.contains(m_windows->presentation().toolbar()->geometry()));

    // On again: the next lecture has it.
    m_windows->presentation().presentation()->leave();
    presenterViewItem()->trigger();
    startSlideShow();
    QVERIFY(m_windows->presentation().presenter());
}

// The projector switched to another resolution in the middle of a
// lecture: the backdrop and the slide take its new size and middle at once.
void TestPresenterViewChoice::slidesFollowTheirScreensNewSize()
{
    startSlideShow();
    PresentationStarter &presentation = m_windows->presentation();
    QVERIFY(OffscreenScreens::change(ProjectorAt720p));
    const QRect projector = OffscreenScreens::named("projector")->geometry();
    QCOMPARE(projector, QRect(1280, 0, 1280, 720));
    QCOMPARE(presentation.backdrop().geometry(), projector);
    QCOMPARE(presentation.presentation()->pictureWindow().geometry().center(), projector.center());
    QCOMPARE(presentation.presenter()->geometry(), QGuiApplication::screens().at(0)->geometry());
}

void TestPresenterViewChoice::presentInWindowScalesTheSlide_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("slide");
    // 9600 x 7350 twips: 640 x 490 at its designed size.
    QTest::newRow("wide") << QSize(1000, 490) << QRect(180, 0, 640, 490);
    QTest::newRow("tall") << QSize(640, 900) << QRect(0, 205, 640, 490);
    QTest::newRow("twice the designed size") << QSize(1280, 980) << QRect(0, 0, 1280, 980);
}

// However the lecturer sizes the window, the slide is as large as fits in
// its middle, as when filling the screen.
void TestPresenterViewChoice::presentInWindowScalesTheSlide()
{
    QFETCH(QSize, window);
    QFETCH(QRect, slide);
    presentInWindowItem()->trigger();
    startSlideShow();
    PictureWindow &slides = m_windows->presentation().presentation()->pictureWindow();
    slides.resize(window);
    QCOMPARE(slides.size(), window);
    const QRect view = slides.view().geometry();
    QCOMPARE(view.center(), slide.center());
    QVERIFY(qAbs(view.height() - slide.height()) <= 2);
}

// Show -> Present in a Window: the slides in an ordinary window and the
// presenter view in another on the lecturer's screen, no backdrop, the
// keys, the movie and the black screen inside the slides' window; the
// choice holds for the next run.
void TestPresenterViewChoice::presentInWindowRunsTheLectureThere()
{
    QVERIFY(!presentInWindowItem()->isChecked());
    presentInWindowItem()->trigger();
    QVERIFY(ProgramPreferences(m_settings.filePath("Voskhorn.conf")).presentInWindow());
    startSlideShow();
    PresentationStarter &starter = m_windows->presentation();
    Presentation *presentation = starter.presentation();
    PictureWindow &slides = presentation->pictureWindow();
    QVERIFY(slides.isVisible());
    QCOMPARE(slides.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint), Qt::Window);
    QCOMPARE(slides.screen(), QGuiApplication::screens().at(0));
    QVERIFY(!starter.backdrop().isVisible());
    QVERIFY(starter.presenter() && starter.presenter()->isVisible());
    QCOMPARE(starter.presenter()->screen(), QGuiApplication::screens().at(0));
    QVERIFY(!(starter.presenter()->windowFlags() & Qt::FramelessWindowHint));

    presentation->toggleCover(Qt::black);
    auto *cover = slides.findChild<QWidget *>("ScreenCover");
    QVERIFY(cover && cover->isVisible());
    QCOMPARE(cover->geometry(), slides.rect());
    presentation->toggleCover(Qt::black);

    QTest::keyClick(&slides, Qt::Key_Space);
    QCOMPARE(m_state.CurrentSlide, 1);
    MovieWindow &movie = presentation->movieWindow();
    QVERIFY(movie.isVisible());
    QCOMPARE(movie.parentWidget(), &slides);
    QVERIFY(slides.isVisible());
    QCOMPARE(movie.geometry(), slides.rect());
    presentation->leave();

    startProgram();
    QVERIFY(presentInWindowItem()->isChecked());
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::runSuite<TestPresenterViewChoice>(argc, argv, ScreensJson);
}

#include "tst_presenterviewchoice.moc"
