#include "app/programwindows.h"
#include "platform/defaulthandler.h"
#include "platform/programpreferences.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "presenterview/presenter.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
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

private:
    void startProgram();
    QAction *presenterViewItem() const;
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
    QImage slide(320, 240, QImage::Format_RGB32);
    slide.fill(Qt::darkCyan);
    QVERIFY(slide.save(m_show.filePath("one.png")));
    QFile list(m_show.filePath("show.shw"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(EncodeShowList({"one.png"}));
    list.close();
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

int main(int argc, char *argv[])
{
    return OffscreenScreens::runSuite<TestPresenterViewChoice>(argc, argv, ScreensJson);
}

#include "tst_presenterviewchoice.moc"
