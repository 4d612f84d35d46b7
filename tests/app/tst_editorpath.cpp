/*
 * Runs the whole program's windows over temporary folders for media, shows and settings, with
 * scripted dialog answers, a launcher that only records, and a handler that never finds a browser.
 * Helpers drive the editor as a user would: pick a file in its browser, press Append or drop
 * files, click strip thumbnails, then wait until the editor has stopped copying before slides or
 * files are checked. The editor and main window are fetched through the shell on each use, because
 * every way into the editor builds a new one and every way out deletes it.
 */
#include "app/programwindows.h"
#include "editor/moose.h"
#include "editor/moosenames.h"
#include "pictures/imageview.h"
#include "platform/currentfolder.h"
#include "platform/defaulthandler.h"
#include "platform/programpreferences.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "show/showlist.h"
#include "slidewindows/creditswindow.h"
#include "state/sharedstate.h"
#include "support/editordriver.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/silentwave.h"
#include "support/testfiles.h"
#include "widgets/bevelbutton.h"
#include "widgets/folderlist.h"
#include "widgets/shapebutton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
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

// QVERIFY can only be used in a function returning void, so a missing control ends the whole run
// with qFatal instead of handing back a null pointer.
template<typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

// The editor inside the running program: a show made from nothing through
// New Show, saved, presented from its third slide, and opened again; and
// every way out of the editor leading to its window with the editor gone.
class TestEditorPath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newShowThroughTheEditorToThePresentationAndBack();
    void waysOutLeadOn_data();
    void waysOutLeadOn();

private:
    Moose *editor() const { return m_windows->shell().editor(); }
    MainWindow *mainWindow() const { return m_windows->shell().mainWindow(); }
    void openEditorOnNewShow();
    void pick(const QString &name);
    void appendPick(const QString &name);
    void dropOnEditor(const QString &name);
    void clickStripView(int view);
    void waitForCopies();

    // Held by unique_ptr so each init makes fresh folders; replacing the old ones removes them
    // from disk.
    std::unique_ptr<QTemporaryDir> m_media;
    std::unique_ptr<QTemporaryDir> m_shows;
    std::unique_ptr<QTemporaryDir> m_settings;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
    NoBrowser m_browser;
    std::unique_ptr<ProgramPreferences> m_preferences;
    // Declared after everything it is built on, so it is destroyed before them.
    std::unique_ptr<ProgramWindows> m_windows;
};

void TestEditorPath::init()
{
    m_media = std::make_unique<QTemporaryDir>();
    m_shows = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QTemporaryDir>();
    const std::pair<const char *, Qt::GlobalColor> pictures[] = {
        {"a.png", Qt::red}, {"b.png", Qt::green}, {"c.png", Qt::blue}};
    for (const auto &[name, colour] : pictures) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(m_media->filePath(name)));
    }
    // Holds only text: the strip shows a placeholder for a movie rather than decoding it.
    QVERIFY(TestFiles::write(m_media->filePath("clip.avi"), "a movie the strip shows as its placeholder"));
    QVERIFY(TestFiles::write(m_media->filePath("notes.txt"), "Caption: Auscultation\r\n"));
    // The two sounds get different lengths so their copies, c.png.1 and c.png.2, can be told apart
    // by content.
    QVERIFY(TestFiles::write(m_media->filePath("breath.wav"), SilentWave::bytes(300)));
    QVERIFY(TestFiles::write(m_media->filePath("cough.wav"), SilentWave::bytes(400)));
    // The editor's browser opens in the current folder.
    QVERIFY(CurrentFolder::change(m_media->path()));
    m_state = SharedState();
    // Answers queued by one test must not reach the next.
    m_dialogs = ScriptedDialogService();
    m_preferences = std::make_unique<ProgramPreferences>(m_settings->filePath("Voskhorn.conf"));
    m_windows = std::make_unique<ProgramWindows>(m_state, m_dialogs, m_launcher, m_browser, *m_preferences);
    m_windows->start();
}

void TestEditorPath::cleanup()
{
    m_windows.reset();
}

void TestEditorPath::openEditorOnNewShow()
{
    mainWindow()->findChild<QAction *>(MainWindowNames::NewShow)->trigger();
    control<FolderList>(mainWindow(), MainWindowNames::Folders)->setPath(m_shows->path());
    control<QLineEdit>(mainWindow(), MainWindowNames::NewFolderName)->setText(QStringLiteral("Lungs"));
    QTest::mouseClick(control<QPushButton>(mainWindow(), MainWindowNames::OkButton), Qt::LeftButton);
    // The new show's folder is the chosen parent plus "Lungs" and a separator.
    QCOMPARE(m_state.ShowDir, m_shows->filePath("Lungs") + QDir::separator());
    QVERIFY(editor() && editor()->isVisible());
    QVERIFY(!mainWindow()->isVisible());
}

void TestEditorPath::pick(const QString &name)
{
    QVERIFY(EditorDriver::pick(*editor(), name));
}

void TestEditorPath::waitForCopies()
{
    // QTRY_VERIFY keeps processing events until isCopying turns false, so later steps see the
    // copied files.
    QTRY_VERIFY(!editor()->isCopying());
}

void TestEditorPath::appendPick(const QString &name)
{
    pick(name);
    QTest::mouseClick(control<BevelButton>(editor(), MooseNames::AppendButton), Qt::LeftButton);
    waitForCopies();
}

void TestEditorPath::dropOnEditor(const QString &name)
{
    // Drops take full paths, unlike pick, which works by name in the browser.
    EditorDriver::drop(*editor(), {m_media->filePath(name)});
    waitForCopies();
}

void TestEditorPath::clickStripView(int view)
{
    // StripViews is indexed from 0, so view 1 is the strip's second thumbnail.
    auto *thumbnail = control<ImageView>(editor(), MooseNames::StripViews[view]);
    QTRY_VERIFY(thumbnail->isVisible());
    QTest::mouseClick(thumbnail, Qt::LeftButton);
}

void TestEditorPath::newShowThroughTheEditorToThePresentationAndBack()
{
    openEditorOnNewShow();
    // A new show starts with no slides.
    QCOMPARE(editor()->slides().count(), 0);

    appendPick(QStringLiteral("a.png"));
    appendPick(QStringLiteral("c.png"));
    appendPick(QStringLiteral("clip.avi"));
    dropOnEditor(QStringLiteral("notes.txt"));
    // b.png goes before c.png, slide 2.
    clickStripView(1);
    pick(QStringLiteral("b.png"));
    m_dialogs.questionAnswers << true;
    // Double-clicking the preview inserts the picked file before the selected slide after a
    // question, answered yes above: with c.png at index 1 selected, b.png becomes slide 2.
    QTest::mouseDClick(control<ImageView>(editor(), MooseNames::Preview), Qt::LeftButton);
    waitForCopies();
    const QStringList show{"a.png", "b.png", "c.png", "clip.avi", "notes.txt"};
    QCOMPARE(editor()->slides().entries(), show);

    // Two sounds for c.png, slide 3.
    clickStripView(2);
    QCOMPARE(control<QLineEdit>(editor(), MooseNames::NameBox)->text(), QStringLiteral("c.png"));
    QTest::mouseClick(control<QCheckBox>(editor(), MooseNames::AudioBox), Qt::LeftButton);
    for (const QString &sound : {QStringLiteral("breath.wav"), QStringLiteral("cough.wav")}) {
        pick(sound);
        QTest::mouseClick(control<QPushButton>(editor(), MooseNames::AttachButton), Qt::LeftButton);
    }
    waitForCopies();
    // Sounds attached to a slide are copied beside it as its name plus .1, .2 in attach order.
    QCOMPARE(TestFiles::read(m_state.ShowDir + "c.png.1"), SilentWave::bytes(300));
    QCOMPARE(TestFiles::read(m_state.ShowDir + "c.png.2"), SilentWave::bytes(400));

    m_dialogs.questionAnswers << true;
    // Saving asks a question, answered yes; it writes the show list and leaves show.bak beside it.
    QTest::mouseClick(control<BevelButton>(editor(), MooseNames::SaveButton), Qt::LeftButton);
    QCOMPARE(ReadShowList(m_state.ShowFile), show);
    QVERIFY(QFile::exists(m_state.ShowDir + "show.bak"));
    QVERIFY(editor()->isVisible());

    QPointer<Moose> leaving = editor();
    // The number box counts from 1 while CurrentSlide counts from 0, so slide "3" is CurrentSlide
    // 2.
    QCOMPARE(control<QLabel>(leaving, MooseNames::NumberBox)->text(), QStringLiteral("3"));
    m_dialogs.questionAnswers << true;
    QTest::mouseClick(control<BevelButton>(leaving, MooseNames::SlideShowButton), Qt::LeftButton);
    QCOMPARE(m_dialogs.shown.constLast().text, QStringLiteral("Start Show at 3"));
    // Starting the show deletes the editor.
    QTRY_VERIFY(!leaving);
    QVERIFY(m_windows->presentation().toolbar());
    QCOMPARE(m_state.PreviewMode, std::int16_t(0));
    QCOMPARE(m_state.CurrentSlide, std::int16_t(2));
    QCOMPARE(m_state.CurrentSlidePath, m_state.ShowDir + "c.png");

    // Leaving the presentation opens the credits, and only their end brings the main window back.
    m_windows->presentation().presentation()->leave();
    QPointer<CreditsWindow> credits = m_windows->presentation().credits();
    QVERIFY(credits && credits->isVisible());
    credits->finish();
    QTRY_VERIFY(mainWindow()->isVisible());

    QTest::mouseClick(control<BevelButton>(mainWindow(), MainWindowNames::EditButton), Qt::LeftButton);
    // Edit builds a new editor, which reads the saved list.
    QVERIFY(editor() && editor()->isVisible());
    QCOMPARE(editor()->slides().entries(), show);
}

void TestEditorPath::waysOutLeadOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("next");

    QTest::newRow("Exit") << MooseNames::ExitButton << "main window";
    QTest::newRow("Preview") << MooseNames::PreviewButton << "presentation";
    QTest::newRow("Slide Show") << MooseNames::SlideShowButton << "presentation";
    QTest::newRow("Credits") << MooseNames::CreditsButton << "credits";
}

// Each way out deletes the editor and opens the next window; the credits
// end at the main window as after a presentation.
void TestEditorPath::waysOutLeadOn()
{
    QFETCH(QString, button);
    QFETCH(QString, next);
    openEditorOnNewShow();
    appendPick(QStringLiteral("a.png"));
    QPointer<Moose> leaving = editor();

    // The credits way out is a ShapeButton rather than a BevelButton; it is pressed and released
    // at its centre.
    if (button == QLatin1String(MooseNames::CreditsButton)) {
        auto *shape = control<ShapeButton>(leaving, MooseNames::CreditsButton);
        QTest::mousePress(shape, Qt::LeftButton, {}, shape->rect().center());
        QTest::mouseRelease(shape, Qt::LeftButton, {}, shape->rect().center());
    } else {
        // control takes a const char *; the QByteArray from toLatin1 lives until the end of this
        // statement.
        QTest::mouseClick(control<BevelButton>(leaving, button.toLatin1().constData()), Qt::LeftButton);
    }
    QTRY_VERIFY(!leaving);

    // A toolbar exists only when the way out leads to a presentation, and the main window shows
    // only after Exit.
    QCOMPARE(bool(m_windows->presentation().toolbar()), next == QLatin1String("presentation"));
    QCOMPARE(mainWindow()->isVisible(), next == QLatin1String("main window"));
    if (next == QLatin1String("credits")) {
        QPointer<CreditsWindow> credits = m_windows->presentation().credits();
        QVERIFY(credits && credits->isVisible());
        credits->finish();
        QTRY_VERIFY(mainWindow()->isVisible());
    }
}

QTEST_MAIN(TestEditorPath)
#include "tst_editorpath.moc"
