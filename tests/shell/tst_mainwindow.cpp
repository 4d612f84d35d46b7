/*
 * Tests MainWindow against a fresh SharedState and ScriptedDialogService: init builds, loads and
 * shows the window for each test, and cleanup destroys it. Tests find widgets, menus and actions
 * by the object names in MainWindowNames, drive them with clicks, triggers and keys, and read the
 * results from SharedState, files in a temporary directory, the dialogs the scripted service
 * recorded, and QSignalSpy on the window's request signals. verifyShowLook checks the two looks
 * the window switches between. With no show, the splash shows and only File is enabled; with a
 * show open, the panel shows and Edit and Show are enabled. The new-show controls are hidden in
 * both.
 */
#include "shell/mainwindow.h"
#include "show/inkfile.h"
#include "shell/mainwindownames.h"
#include "state/sharedstate.h"
#include "support/fixedtimeofday.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "widgets/folderlist.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace Names = MainWindowNames;

namespace {

// The controls for creating a new show, shown and hidden together.
constexpr const char *kNewShowControls[] = {Names::NewFolderLabel, Names::NewFolderName, Names::NewPathLabel,
                                            Names::Drives,         Names::Folders,       Names::OkButton,
                                            Names::CancelButton};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheSplashAndOnlyFileAndHelp();
    void showsTheButtonsOnceTheListExistsAndFallsBackWhenItIsGone();
    void panelClickBringsTheCompanionBack();
    void splashIsDrawnWhenItFirstShows();

    void createsANewShowAndGoesToTheEditor();
    void refusesNewShows_data();
    void refusesNewShows();
    void cancelLeavesTheNoShowLookButKeepsTheShow();

    void opensShows_data();
    void opensShows();
    void cancelledOpenChangesNothing();

    void startsPresentations_data();
    void startsPresentations();
    void f5StartsTheSlideShowOfTheOpenShow();
    void endsTheProgram_data();
    void endsTheProgram();
    void startingCleanHoldsForOneLecture();
    void clearingTheDrawingsAsksFirst_data();
    void clearingTheDrawingsAsksFirst();

private:
    // Controls made only when first needed do not show before.
    bool shows(const char *name) const
    {
        // isHidden reads the widget's own hidden flag, so the answer does not depend on whether
        // the window itself is on screen.
        const QWidget *control = m_window->findChild<QWidget *>(name);
        return control && !control->isHidden();
    }
    bool menuEnabled(const char *name) const { return m_window->findChild<QMenu *>(name)->isEnabled(); }
    void click(const char *name) { QTest::mouseClick(m_window->findChild<QAbstractButton *>(name), Qt::LeftButton); }
    void trigger(const char *name) { m_window->findChild<QAction *>(name)->trigger(); }
    void verifyShowLook(bool showOpen);
    QString makeShow(const QString &folder, const QByteArray &list);

    std::unique_ptr<QTemporaryDir> m_dir;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_state = SharedState();
    m_dialogs = ScriptedDialogService();
    // load runs before show, as it does at program start.
    m_window = std::make_unique<MainWindow>(m_state, m_dialogs);
    m_window->load();
    m_window->show();
}

void TestMainWindow::cleanup()
{
    // The window is destroyed here, so every test starts from a window built by init over the
    // reset state and dialogs.
    m_window.reset();
}

void TestMainWindow::verifyShowLook(bool showOpen)
{
    // The splash and the panel always show the other way round from each other.
    QCOMPARE(shows(Names::Splash), !showOpen);
    QCOMPARE(shows(Names::Panel), showOpen);
    QCOMPARE(menuEnabled(Names::EditMenu), showOpen);
    QCOMPARE(menuEnabled(Names::ShowMenu), showOpen);
    QVERIFY(menuEnabled(Names::FileMenu));
    for (const char *control : kNewShowControls)
        QVERIFY2(!shows(control), control);
}

QString TestMainWindow::makeShow(const QString &folder, const QByteArray &list)
{
    // Creates the show folder under the temporary directory and writes lecture.shw with exactly
    // the given bytes. If writing fails, the test is marked failed but the path is still returned.
    QDir().mkpath(m_dir->filePath(folder));
    const QString path = m_dir->filePath(folder + "/lecture.shw");
    if (!TestFiles::write(path, list))
        QTest::qFail("could not write the show list", __FILE__, __LINE__);
    return path;
}

void TestMainWindow::startsWithTheSplashAndOnlyFileAndHelp()
{
    // Right after load with no show, the window has the no-show look.
    verifyShowLook(false);
    // The folders are read at the first New Show, not at the start.
    QVERIFY(!m_window->findChild<FolderList *>());
    // The menu texts keep their & mnemonic markers, and Random is the checked effects choice at
    // start.
    QCOMPARE(m_window->findChild<QAction *>(Names::Help)->text(), QStringLiteral("&Help"));
    QCOMPARE(m_window->findChild<QAction *>(Names::EffectsEditor)->text(), QStringLiteral("&Edit Effx"));
    QCOMPARE(m_window->findChild<QMenu *>(Names::EffectsMenu)->title(), QStringLiteral("&Effects"));
    QVERIFY(m_window->findChild<QAction *>(Names::RandomEffects)->isChecked());
    QCOMPARE(m_window->findChild<QAction *>(Names::BoxEffects)->text(), QStringLiteral("&Boxes ><^v"));
}

void TestMainWindow::showsTheButtonsOnceTheListExistsAndFallsBackWhenItIsGone()
{
    const QString list = makeShow("lung", "heart.jpg\r\n");
    // openShowFile opens the list directly, without the open-file dialog.
    m_window->openShowFile(list);
    verifyShowLook(true);

    QVERIFY(QFile::remove(list));
    // Loading again after the list file is deleted brings back the no-show look.
    m_window->load();
    verifyShowLook(false);
}

void TestMainWindow::panelClickBringsTheCompanionBack()
{
    m_window->openShowFile(makeShow("lung", "heart.jpg\r\n"));
    QSignalSpy companion(m_window.get(), &MainWindow::companionShowRequested);
    // A click inside the panel, at (2, 2), asks for the companion exactly once.
    QTest::mouseClick(m_window->findChild<QWidget *>(Names::Panel), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(companion.count(), 1);
}

// A start on a show shows the window, then opens the show: the splash is
// never painted, and not drawn either.
void TestMainWindow::splashIsDrawnWhenItFirstShows()
{
    // Reads the pixmap currently set on the Splash label.
    const auto splashOf = [](const MainWindow &window) { return window.findChild<QLabel *>(Names::Splash)->pixmap(); };
    // QTRY_VERIFY keeps processing events until the first window's splash gets a pixmap.
    QTRY_VERIFY(!splashOf(*m_window).isNull());

    MainWindow onShow(m_state, m_dialogs);
    onShow.show();
    const QString list = makeShow("lung", "heart.jpg\r\n");
    onShow.openShowFile(list);
    QVERIFY(QTest::qWaitForWindowExposed(&onShow));
    // grab forces a paint, yet the splash must still have no pixmap because a show was opened
    // first.
    onShow.grab();
    QVERIFY(splashOf(onShow).isNull());
    QVERIFY(QFile::remove(list));
    onShow.load();
    // Once the show is gone and load runs, a pixmap matching the label's size appears, polled
    // until it does.
    QTRY_COMPARE(splashOf(onShow).size(), onShow.findChild<QLabel *>(Names::Splash)->size());
}

void TestMainWindow::createsANewShowAndGoesToTheEditor()
{
    QSignalSpy edit(m_window.get(), &MainWindow::editRequested);
    QSignalSpy hideCompanion(m_window.get(), &MainWindow::companionHideRequested);
    // New Show reveals all the new-show controls with a default folder name, hides the splash and
    // creates the folder list.
    trigger(Names::NewShow);
    for (const char *control : kNewShowControls)
        QVERIFY2(shows(control), control);
    QVERIFY(!shows(Names::Splash));
    QCOMPARE(m_window->findChild<QLineEdit *>(Names::NewFolderName)->text(), QStringLiteral("New Show Directory"));

    // The temporary directory is chosen as the parent of the new show folder.
    m_window->findChild<FolderList *>(Names::Folders)->setPath(m_dir->path());
    m_window->findChild<QLineEdit *>(Names::NewFolderName)->setText("Lung Sounds");
    click(Names::OkButton);

    // The new folder is the parent plus the typed name plus a separator, and an empty show.shw is
    // created in it.
    const QString expected = m_dir->path() + "/Lung Sounds/";
    QCOMPARE(m_state.ShowDir, expected);
    QCOMPARE(m_state.ShowFileName, QStringLiteral("show.shw"));
    QCOMPARE(m_state.ShowFile, expected + "show.shw");
    QCOMPARE(QFileInfo(m_state.ShowFile).size(), 0);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(hideCompanion.count(), 1);
    // Success hides the window, asks for the editor once and hides the companion once, with no
    // message.
    QVERIFY(m_window->isHidden());
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestMainWindow::refusesNewShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("parentIsAShow");
    // Each row must be refused. In the first the parent holds SHOW.SHW in upper case; in the
    // second the name already exists; the others are empty, contain a separator, or are "..".
    QTest::newRow("parent is a show folder") << "Fresh" << true;
    QTest::newRow("folder exists") << "Existing" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("name with a separator") << "a/b" << false;
    QTest::newRow("parent reference") << ".." << false;
}

void TestMainWindow::refusesNewShows()
{
    QFETCH(QString, name);
    QFETCH(bool, parentIsAShow);
    // Existing is created with a subfolder, so the "folder exists" row meets a folder that is not
    // empty.
    QVERIFY(QDir(m_dir->path()).mkpath("Existing/a"));
    if (parentIsAShow)
        QVERIFY(TestFiles::write(m_dir->filePath("SHOW.SHW"), ""));
    // The entries listed here are compared at the end, proving that a refusal creates nothing in
    // the parent.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QSignalSpy edit(m_window.get(), &MainWindow::editRequested);

    trigger(Names::NewShow);
    m_window->findChild<FolderList *>(Names::Folders)->setPath(m_dir->path());
    m_window->findChild<QLineEdit *>(Names::NewFolderName)->setText(name);
    click(Names::OkButton);

    QCOMPARE(m_dialogs.shown.size(), 1);
    // Every refusal reason shows the same single message.
    QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Unable to Create Your New Show"));
    verifyShowLook(false);
    QCOMPARE(edit.count(), 0);
    QVERIFY(m_state.ShowDir.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestMainWindow::cancelLeavesTheNoShowLookButKeepsTheShow()
{
    const QString list = makeShow("lung", "heart.jpg\r\n");
    m_window->openShowFile(list);
    // Cancelling New Show after a show is open returns to the no-show look, but ShowFile still
    // names the opened list.
    trigger(Names::NewShow);
    click(Names::CancelButton);
    verifyShowLook(false);
    QCOMPARE(m_state.ShowFile, list);
}

void TestMainWindow::opensShows_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("loadsAgain");
    // A first line exactly "AutoShow" makes the show automatic: the window hides and the companion
    // is not loaded. A lower-case marker or a trailing blank is not the marker. An empty list is
    // neither automatic nor reloaded.
    QTest::newRow("ordinary show") << QByteArray("heart.jpg\r\n") << false << true;
    QTest::newRow("automatic show") << QByteArray("AutoShow\r\nFull\r\n") << true << false;
    QTest::newRow("lower-case marker") << QByteArray("autoshow\r\n") << false << true;
    QTest::newRow("marker and a blank") << QByteArray("AutoShow \r\n") << false << true;
    QTest::newRow("empty list") << QByteArray() << false << false;
}

void TestMainWindow::opensShows()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, automatic);
    QFETCH(bool, loadsAgain);
    const QString path = makeShow("lung", list);
    // The queued path is the answer the scripted open-file dialog gives.
    m_dialogs.openFileAnswers.enqueue(path);
    QSignalSpy autoShow(m_window.get(), &MainWindow::automaticShowRequested);
    QSignalSpy load(m_window.get(), &MainWindow::companionShowRequested);

    trigger(Names::OpenShow);

    // The file dialog is recorded as the first dialog, with its filter string as its text.
    QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Show (*.shw)|*.shw|"));
    QCOMPARE(m_state.ShowDir, m_dir->path() + "/lung/");
    QCOMPARE(m_state.ShowFileName, QStringLiteral("lecture.shw"));
    QCOMPARE(m_state.ShowFile, path);
    // Opening a show makes its folder the process's current directory.
    QCOMPARE(QDir::currentPath() + "/", m_state.ShowDir);
    QCOMPARE(autoShow.count(), automatic ? 1 : 0);
    QCOMPARE(m_window->isHidden(), automatic);
    QCOMPARE(load.count(), loadsAgain ? 1 : 0);
    // The show look follows any opened list, including automatic and empty ones.
    verifyShowLook(true);
}

void TestMainWindow::cancelledOpenChangesNothing()
{
    // With no answer queued, the open dialog is still recorded once, while ShowFile and the look
    // stay unchanged.
    trigger(Names::OpenShow);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_state.ShowFile.isEmpty());
    verifyShowLook(false);
}

void TestMainWindow::startsPresentations_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("previewMode");
    QTest::addColumn<bool>("fromButton");
    // PreviewMode 0 means slide show and 1 means preview. Each is started once from a button and
    // once from a menu.
    QTest::newRow("slide show button") << Names::SlideShowButton << 0 << true;
    QTest::newRow("preview button") << Names::PreviewButton << 1 << true;
    QTest::newRow("slide show menu") << Names::SlideShow << 0 << false;
    QTest::newRow("preview menu") << Names::Preview << 1 << false;
}

void TestMainWindow::startsPresentations()
{
    QFETCH(QString, control);
    QFETCH(int, previewMode);
    QFETCH(bool, fromButton);
    // Time of day is held at 50000.5, and LectureEnd is expected to be 3600 more, at 53600.5.
    const FixedTimeOfDay time(50000.5f);
    m_window->openShowFile(makeShow("lung", "heart.jpg\r\n"));
    // PreviewMode starts at the opposite value, so the check at the end shows that starting set
    // it.
    m_state.PreviewMode = std::int16_t(1 - previewMode);
    QSignalSpy presentation(m_window.get(), &MainWindow::presentationRequested);
    QSignalSpy unloadCompanion(m_window.get(), &MainWindow::companionUnloadRequested);
    QSignalSpy hideCompanion(m_window.get(), &MainWindow::companionHideRequested);

    if (fromButton)
        click(qPrintable(control));
    else
        trigger(qPrintable(control));

    QCOMPARE(m_state.PreviewMode, std::int16_t(previewMode));
    QCOMPARE(m_state.LectureEnd, 53600.5f);
    QVERIFY(m_window->isHidden());
    QCOMPARE(presentation.count(), 1);
    // The first argument of presentationRequested is true only for starts from a button.
    QCOMPARE(presentation.first().first().toBool(), fromButton);
    // A button slide show unloads the companion and a button preview hides it; menu starts do
    // neither.
    QCOMPARE(unloadCompanion.count(), fromButton && previewMode == 0 ? 1 : 0);
    QCOMPARE(hideCompanion.count(), fromButton && previewMode == 1 ? 1 : 0);
}

void TestMainWindow::f5StartsTheSlideShowOfTheOpenShow()
{
    QSignalSpy presentation(m_window.get(), &MainWindow::presentationRequested);
    // The window must be active to receive the key. With no show open, F5 requests nothing.
    m_window->load();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(presentation.count(), 0);

    m_window->openShowFile(makeShow("lung", "heart.jpg\r\n"));
    // With a show open, F5 starts a slide show and resets PreviewMode from 1 to 0.
    m_state.PreviewMode = 1;
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(presentation.count(), 1);
    QCOMPARE(m_state.PreviewMode, 0);
    QVERIFY(m_window->isHidden());
}

void TestMainWindow::endsTheProgram_data()
{
    QTest::addColumn<bool>("fromButton");
    // The Exit button hides the companion, while the Exit menu item unloads it. Both ask to quit
    // once.
    QTest::newRow("button hides the companion") << true;
    QTest::newRow("menu unloads the companion") << false;
}

void TestMainWindow::endsTheProgram()
{
    QFETCH(bool, fromButton);
    m_window->openShowFile(makeShow("lung", "heart.jpg\r\n"));
    QSignalSpy quit(m_window.get(), &MainWindow::quitRequested);
    QSignalSpy unloadCompanion(m_window.get(), &MainWindow::companionUnloadRequested);
    QSignalSpy hideCompanion(m_window.get(), &MainWindow::companionHideRequested);
    if (fromButton)
        click(Names::ExitButton);
    else
        trigger(Names::Exit);
    QCOMPARE(quit.count(), 1);
    QCOMPARE(hideCompanion.count(), fromButton ? 1 : 0);
    QCOMPARE(unloadCompanion.count(), fromButton ? 0 : 1);
}

void TestMainWindow::startingCleanHoldsForOneLecture()
{
    m_window->openShowFile(makeShow("lung", "heart.jpg\r\n"));
    QSignalSpy chosen(m_window.get(), &MainWindow::lectureInkChosen);
    QSignalSpy presentation(m_window.get(), &MainWindow::presentationRequested);
    // Start Clean applies only to the next presentation. After it, Keep Drawings is checked again,
    // so the preview that follows reports Keep.
    trigger(Names::StartClean);
    trigger(Names::SlideShow);
    QVERIFY(m_window->findChild<QAction *>(Names::KeepDrawings)->isChecked());
    trigger(Names::Preview);

    QCOMPARE(presentation.count(), 2);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).first().value<InkKeeper::Start>(), InkKeeper::Start::Clean);
    QCOMPARE(chosen.at(1).first().value<InkKeeper::Start>(), InkKeeper::Start::Keep);
}

void TestMainWindow::clearingTheDrawingsAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// The drawings of the listed slides go, found case-blind; a drawing of a
// file the list does not name is not the show's to clear.
void TestMainWindow::clearingTheDrawingsAsksFirst()
{
    QFETCH(bool, yes);
    const QString list = makeShow("lung", "heart.jpg\r\nlung.jpg\r\n");
    const QString folder = QFileInfo(list).path() + "/";
    // heart.jpg and LUNG.JPG match listed slides regardless of case, while old.jpg.ink matches
    // none.
    for (const char *name : {"heart.jpg.ink", "LUNG.JPG.ink", "old.jpg.ink"})
        QVERIFY(TestFiles::write(folder + name, "voskhorn-ink 1\nend 0\n"));
    m_window->openShowFile(list);
    // The answer queued here is the one the clear-drawings question receives.
    m_dialogs.questionAnswers.enqueue(yes);

    trigger(Names::ClearDrawings);

    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().kind, ScriptedDialogService::Shown::Kind::Question);
    // The question is shown with No as its default button.
    QVERIFY(!m_dialogs.shown.first().yesIsDefault);
    // The listed drawings are deleted only on a yes answer. The unlisted drawing survives in both
    // rows.
    QCOMPARE(QFile::exists(folder + "heart.jpg.ink"), !yes);
    QCOMPARE(QFile::exists(folder + "LUNG.JPG.ink"), !yes);
    QVERIFY(QFile::exists(folder + "old.jpg.ink"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
