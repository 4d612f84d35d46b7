#include "editor/copyprogress.h"
#include "editor/filecomparison.h"
#include "editor/showeditor.h"
#include "show/showlist.h"
#include "state/sharedstate.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The copy progress the lecturer would see, recorded; the test cancels
// through it. As a window-modal progress window does, it runs the events
// that wait while it updates; a progress ended or begun inside that would
// be a window closed from within its own update, and is counted.
class ScriptedProgress : public CopyProgress
{
public:
    void begin(const QString &fileName) override
    {
        begun << fileName;
        noteIfInsideUpdate();
    }
    void update(qint64, qint64) override
    {
        ++updates;
        if (const auto hook = std::exchange(duringNextUpdate, nullptr))
            hook();
        updating = true;
        QCoreApplication::processEvents();
        updating = false;
    }
    bool wasCancelled() const override { return cancelled; }
    void end() override
    {
        ++ended;
        noteIfInsideUpdate();
    }
    void showNow() override { ++shownNow; }

    QStringList begun;
    std::atomic<int> updates{0};
    bool cancelled = false;
    int ended = 0;
    int shownNow = 0;
    int insideUpdate = 0;
    // Runs once, at the next update, before its events.
    std::function<void()> duringNextUpdate;

private:
    void noteIfInsideUpdate()
    {
        if (updating)
            ++insideUpdate;
    }
    bool updating = false;
};

// Holds every copy open on its thread until the test lets it go.
struct CopyGate
{
    SlideCopier::CopyFile copyFile()
    {
        return [this](const QString &source, const QString &target, const FileCopy::Progress &progress) {
            ++held;
            released.acquire();
            return FileCopy::replace(source, target, progress);
        };
    }
    QSemaphore released;
    std::atomic<int> held{0};
};

} // namespace

// The show editor without its window: copies that end while the lecturer
// answers, namesakes, the tidy and undo, cancelled copies.
class TestShowEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyHeldOpenWhileAWayOutIsAnswered_data();
    void copyHeldOpenWhileAWayOutIsAnswered();
    void namesakeComesInUnderAFreeName_data();
    void namesakeComesInUnderAFreeName();
    void saveAnsweredNoThenYesMovesNoListedFile();
    void undoDoesNotReachPastATidyingSave();
    void cancelInTheCopyProgressAddsNothing();
    void copyEndingDuringAProgressUpdateFinishesAfterIt();
    void namesakeComparisonShowsProgressAndCancels();
    void attachCopiesOffTheUiThreadInTurn();
    void removeOnAViewPastTheEndAsksNothing();
    void notesThatCannotBeSavedKeepTheEditorOpen();
    void movedSlideIsUndoable();

private:
    void openShow(const QStringList &names);
    QString showFile(const QString &name) const { return m_show->filePath(name); }
    QStringList listOnDisk() const { return ReadShowList(m_state.ShowFile); }
    // Every file the saved list names is in the show folder, none in Back.
    bool listedFilesInPlace() const;

    std::unique_ptr<QTemporaryDir> m_show;
    std::unique_ptr<QTemporaryDir> m_media;
    std::unique_ptr<QTemporaryDir> m_otherMedia;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
    ScriptedProgress m_progress;
    CopyGate m_gate;
    std::unique_ptr<ShowEditor> m_editor;
};

void TestShowEditor::init()
{
    m_show = std::make_unique<QTemporaryDir>();
    m_media = std::make_unique<QTemporaryDir>();
    m_otherMedia = std::make_unique<QTemporaryDir>();
    m_state = SharedState();
    m_state.ShowDir = m_show->path() + QDir::separator();
    m_state.ShowFile = m_state.ShowDir + QStringLiteral("show.shw");
    m_dialogs = ScriptedDialogService();
    m_progress.begun.clear();
    m_progress.updates = 0;
    m_progress.cancelled = false;
    m_progress.ended = m_progress.shownNow = m_progress.insideUpdate = 0;
    m_progress.duringNextUpdate = nullptr;
    QVERIFY(TestFiles::writePicture(m_media->filePath("pick.png"), Qt::red));
    QVERIFY(TestFiles::writePicture(m_media->filePath("more.png"), Qt::green));
}

void TestShowEditor::cleanup()
{
    // A copy still held would keep the editor's end waiting for ever.
    m_gate.released.release(100);
    m_editor.reset();
    m_gate.released.acquire(m_gate.released.available());
    m_gate.held = 0;
}

void TestShowEditor::openShow(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(QFile::exists(showFile(name)) || TestFiles::writePicture(showFile(name), Qt::darkCyan));
    QVERIFY(TestFiles::write(m_state.ShowFile, EncodeShowList(names)));
    m_editor = std::make_unique<ShowEditor>(m_state, m_dialogs, m_progress);
    m_editor->load();
}

bool TestShowEditor::listedFilesInPlace() const
{
    const QStringList listed = listOnDisk();
    return std::all_of(listed.cbegin(), listed.cend(), [this](const QString &name) {
        return QFile::exists(showFile(name)) && !QFile::exists(showFile("Back/" + name));
    });
}

void TestShowEditor::copyHeldOpenWhileAWayOutIsAnswered_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("entries");

    const QStringList all = TestFiles::slideNames(7) << "pick.png";
    QTest::newRow("Save Show") << "save" << QList<bool>{true} << all << all;
    QTest::newRow("Exit") << "exit" << QList<bool>{true} << all << all;
    // Start at 8 (the appended slide): No; save: Yes.
    QTest::newRow("Slide Show") << "slide show" << QList<bool>{false, true} << all << all;
    // The double-click was on s1; the append that lands first scrolls the
    // strip to position 6, where s7 stands: s1 goes all the same.
    QTest::newRow("Remove") << "remove" << QList<bool>{true} << TestFiles::slideNames(7)
                            << (TestFiles::slideNames(7).mid(1) << "pick.png");
}

// A way out taken while a copy is under way waits for it, with the
// progress shown at once; then it asks and acts on the list with the
// copied slide in it.
void TestShowEditor::copyHeldOpenWhileAWayOutIsAnswered()
{
    QFETCH(QString, way);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, entries);
    openShow(TestFiles::slideNames(7));
    m_editor->copier().setCopyFile(m_gate.copyFile());
    QSignalSpy left(m_editor.get(), way == "exit" ? &ShowEditor::mainWindowRequested : &ShowEditor::presentationRequested);

    m_editor->appendFile(m_media->filePath("pick.png"));
    QTRY_COMPARE(m_gate.held.load(), 1);
    if (way == "save")
        m_editor->saveShow();
    else if (way == "exit")
        m_editor->exit();
    else if (way == "slide show")
        m_editor->start(0);
    else
        m_editor->removeView(0);
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(m_progress.shownNow, 1);

    m_dialogs.questionAnswers << answers;
    m_gate.released.release();
    QTRY_VERIFY(!m_editor->isCopying());

    QCOMPARE(m_dialogs.shown.size(), answers.size());
    QCOMPARE(m_editor->slides().entries(), entries);
    if (way != "remove") {
        QCOMPARE(listOnDisk(), saved);
        QVERIFY(listedFilesInPlace());
        QCOMPARE(left.size(), int(way != "save"));
    }
    QVERIFY(QFile::exists(showFile("pick.png")));
}

void TestShowEditor::namesakeComesInUnderAFreeName_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("messages");

    // The show holds title.jpg (dark cyan) and title (2).jpg (yellow).
    QTest::newRow("other bytes, other case") << QStringList{"media/TITLE.jpg"} << QStringList{"TITLE (3).jpg"} << 1;
    QTest::newRow("same bytes") << QStringList{"media/title.jpg="} << QStringList{"title.jpg"} << 0;
    QTest::newRow("two in one drop")
        << QStringList{"media/title.jpg", "other/title.jpg"} << QStringList{"title (3).jpg", "title (4).jpg"} << 1;
}

// A file whose name the show folder already holds, with other bytes, comes
// in beside it; the existing slides keep their pictures and the lecturer
// is told once.
void TestShowEditor::namesakeComesInUnderAFreeName()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, added);
    QFETCH(int, messages);
    QVERIFY(TestFiles::writePicture(showFile("title.jpg"), Qt::darkCyan));
    QVERIFY(TestFiles::writePicture(showFile("title (2).jpg"), Qt::yellow));
    const QByteArray before = TestFiles::read(showFile("title.jpg"));
    openShow({"title.jpg", "title (2).jpg"});
    QList<QByteArray> copied;
    for (QString source : sources) {
        const bool same = source.endsWith('=');
        source.remove('=');
        const QString path = (source.startsWith("media/") ? m_media.get() : m_otherMedia.get())
                                 ->filePath(source.section('/', 1));
        if (same)
            QVERIFY(QFile::copy(showFile("title.jpg"), path));
        else
            QVERIFY(TestFiles::writePicture(path, copied.size() ? Qt::magenta : Qt::blue));
        copied << TestFiles::read(path);
        m_editor->appendFile(path);
    }
    QTRY_VERIFY(!m_editor->isCopying());

    QCOMPARE(m_editor->slides().entries(), QStringList({"title.jpg", "title (2).jpg"}) + added);
    for (int n = 0; n < added.size(); ++n)
        QCOMPARE(TestFiles::read(showFile(added.at(n))), copied.at(n));
    QCOMPARE(TestFiles::read(showFile("title.jpg")), before);
    QCOMPARE(m_dialogs.shown.size(), messages);
    if (messages)
        QVERIFY(m_dialogs.shown.first().text.contains(added.constLast()));
    QCOMPARE(QDir(m_show->path()).entryList(QDir::Files).size(), 3 + (messages ? added.size() : 0));
}

// No leaves the list on disk as it was, yet the files of the slides added
// since stay in the show folder; a later Yes lists them all in place.
void TestShowEditor::saveAnsweredNoThenYesMovesNoListedFile()
{
    openShow(TestFiles::slideNames(2));
    m_editor->appendFile(m_media->filePath("pick.png"));
    QTRY_VERIFY(!m_editor->isCopying());
    QVERIFY(TestFiles::write(showFile("stray.jpg"), "no slide names it"));

    m_dialogs.questionAnswers << false;
    m_editor->saveShow();
    QCOMPARE(listOnDisk(), TestFiles::slideNames(2));
    QVERIFY(QFile::exists(showFile("pick.png")));
    QVERIFY(QFile::exists(showFile("Back/stray.jpg")));

    m_dialogs.questionAnswers << true;
    m_editor->saveShow();
    QCOMPARE(listOnDisk(), TestFiles::slideNames(2) << "pick.png");
    QVERIFY(listedFilesInPlace());
}

// The tidy moved the removed slide's file into Back: the history starts
// again at the save, so no undo lists a file that is not there.
void TestShowEditor::undoDoesNotReachPastATidyingSave()
{
    openShow(TestFiles::slideNames(3));
    m_dialogs.questionAnswers << true << true;
    m_editor->removeView(1);
    m_editor->saveShow();
    QVERIFY(QFile::exists(showFile("Back/s2.png")));

    m_editor->undo();
    QCOMPARE(m_editor->slides().entries(), (QStringList{"s1.png", "s3.png"}));
    m_dialogs.questionAnswers << true;
    m_editor->saveShow();
    QCOMPARE(listOnDisk(), (QStringList{"s1.png", "s3.png"}));
    QVERIFY(listedFilesInPlace());

    // Changes after the save still undo.
    m_editor->appendFile(m_media->filePath("pick.png"));
    QTRY_VERIFY(!m_editor->isCopying());
    m_editor->undo();
    QCOMPARE(m_editor->slides().entries(), (QStringList{"s1.png", "s3.png"}));
}

// Cancel stops the copying: neither the copy under way nor the one waiting
// adds a slide, and nothing half-copied is left.
void TestShowEditor::cancelInTheCopyProgressAddsNothing()
{
    openShow(TestFiles::slideNames(2));
    m_editor->copier().setCopyFile(m_gate.copyFile());
    m_editor->appendFile(m_media->filePath("pick.png"));
    m_editor->appendFile(m_media->filePath("more.png"));
    QTRY_COMPARE(m_gate.held.load(), 1);
    m_progress.cancelled = true;
    const int before = m_progress.updates;
    QTRY_VERIFY(m_progress.updates > before);
    m_gate.released.release();
    QTRY_VERIFY(!m_editor->isCopying());

    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(2));
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(0));
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(m_gate.held.load(), 1);
    QCOMPARE(QDir(m_show->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"s1.png", "s2.png", "show.shw"}));
}

// The copy ends while the progress runs its events in an update: it is
// finished, and the next one begun, once the update is over.
void TestShowEditor::copyEndingDuringAProgressUpdateFinishesAfterIt()
{
    openShow(TestFiles::slideNames(2));
    m_editor->copier().setCopyFile(m_gate.copyFile());
    m_editor->appendFile(m_media->filePath("pick.png"));
    m_editor->appendFile(m_media->filePath("more.png"));
    QTRY_COMPARE(m_gate.held.load(), 1);
    m_progress.duringNextUpdate = [this] {
        m_gate.released.release(2);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    };
    QTRY_VERIFY(!m_editor->isCopying());

    QCOMPARE(m_progress.insideUpdate, 0);
    QCOMPARE(m_progress.ended, 2);
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(2) << "pick.png" << "more.png");
}

// A namesake is compared block by block with the progress of a copy, and
// the lecturer's cancel stops the comparison.
void TestShowEditor::namesakeComparisonShowsProgressAndCancels()
{
    QByteArray bytes(3 * (1 << 20) + 512, 'x');
    QVERIFY(TestFiles::write(m_media->filePath("movie.avi"), bytes));
    QVERIFY(TestFiles::write(showFile("movie.avi"), bytes));
    bytes[bytes.size() - 1] = 'y';
    QVERIFY(TestFiles::write(m_otherMedia->filePath("movie.avi"), bytes));
    QList<qint64> told;
    const auto tell = [&told](qint64 done, qint64 total) {
        told << done << total;
        return true;
    };
    using Outcome = FileComparison::Outcome;

    QCOMPARE(FileComparison::compare(m_media->filePath("movie.avi"), showFile("movie.avi"), tell), Outcome::Same);
    const qint64 size = bytes.size();
    QCOMPARE(told, (QList<qint64>{1 << 20, size, 2 << 20, size, 3 << 20, size, size, size}));
    QCOMPARE(FileComparison::compare(m_otherMedia->filePath("movie.avi"), showFile("movie.avi")), Outcome::Different);
    int asked = 0;
    QCOMPARE(FileComparison::compare(m_media->filePath("movie.avi"), showFile("movie.avi"),
                                     [&asked](qint64, qint64) { return ++asked > 1; }),
             Outcome::Cancelled);
    QCOMPARE(asked, 1);
}

// Add copies the sound off the UI thread as a slide is copied; a second Add
// waits for the first and takes the next number. What could not be copied
// is told.
void TestShowEditor::attachCopiesOffTheUiThreadInTurn()
{
    QVERIFY(TestFiles::write(m_media->filePath("breath.wav"), "RIFF breath"));
    QVERIFY(TestFiles::write(m_media->filePath("cough.wav"), "RIFF cough"));
    openShow(TestFiles::slideNames(2));
    QVERIFY(TestFiles::write(showFile("S1.PNG.1"), "old"));
    m_editor->copier().setCopyFile(m_gate.copyFile());
    m_editor->slides().setName("s1.png");
    QSignalSpy changed(m_editor.get(), &ShowEditor::attachmentsChanged);

    m_editor->setPick(m_media->filePath("breath.wav"));
    m_editor->attachPick();
    m_editor->setPick(m_media->filePath("cough.wav"));
    m_editor->attachPick();
    QTRY_COMPARE(m_gate.held.load(), 1);
    QVERIFY(m_dialogs.shown.isEmpty());
    QVERIFY(!QFile::exists(showFile("s1.png.2")));
    QCOMPARE(m_progress.shownNow, 1);

    m_gate.released.release(2);
    QTRY_VERIFY(!m_editor->isCopying());
    QCOMPARE(TestFiles::read(showFile("s1.png.2")), QByteArray("RIFF breath"));
    QCOMPARE(TestFiles::read(showFile("s1.png.3")), QByteArray("RIFF cough"));
    QCOMPARE(m_dialogs.shown.size(), 2);
    QCOMPARE(m_dialogs.shown.at(0).text, QStringLiteral("Audio 2 (blue)"));
    QCOMPARE(m_dialogs.shown.at(1).text, QStringLiteral("Audio 3 (red)"));
    QCOMPARE(changed.size(), 2);

    m_gate.released.release();
    m_editor->setPick(m_media->filePath("missing.wav"));
    m_editor->attachPick();
    QTRY_VERIFY(!m_editor->isCopying());
    QVERIFY(!QFile::exists(showFile("s1.png.4")));
    QCOMPARE(m_dialogs.shown.size(), 3);
    QVERIFY2(m_dialogs.shown.constLast().text.contains(m_media->filePath("missing.wav")),
             qPrintable(m_dialogs.shown.constLast().text));
    QCOMPARE(m_dialogs.shown.constLast().icon, DialogService::Icon::Warning);
}

// A double-click on a view that shows no slide asks nothing and removes
// nothing.
void TestShowEditor::removeOnAViewPastTheEndAsksNothing()
{
    openShow(TestFiles::slideNames(2));
    m_dialogs.questionAnswers << true;
    m_editor->removeView(3);
    QVERIFY(m_dialogs.shown.isEmpty());
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(2));
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(0));
}

// Notes that cannot be written (a folder stands where their file would go)
// keep every way out from leaving unless the lecturer agrees to leave them.
void TestShowEditor::notesThatCannotBeSavedKeepTheEditorOpen()
{
    openShow(TestFiles::slideNames(2));
    QVERIFY(QDir(m_show->path()).mkdir("s1.png.notes"));
    QSignalSpy mainWindow(m_editor.get(), &ShowEditor::mainWindowRequested);
    QSignalSpy presentation(m_editor.get(), &ShowEditor::presentationRequested);
    QSignalSpy credits(m_editor.get(), &ShowEditor::creditsRequested);
    m_editor->slides().setName("s1.png");
    m_editor->notes().edit("Listen to the heart");

    m_editor->exit();
    m_editor->start(0);
    m_editor->leaveForCredits();
    QCOMPARE(mainWindow.size() + presentation.size() + credits.size(), 0);
    QCOMPARE(m_dialogs.shown.size(), 3);
    QVERIFY(m_dialogs.shown.first().text.contains("s1.png"));
    QCOMPARE(m_dialogs.shown.first().kind, ScriptedDialogService::Shown::Kind::Question);
    QCOMPARE(m_editor->notes().text(), QStringLiteral("Listen to the heart"));

    m_dialogs.questionAnswers << true;
    m_editor->exit();
    QCOMPARE(mainWindow.size(), 1);
}

void TestShowEditor::movedSlideIsUndoable()
{
    openShow(TestFiles::slideNames(4));
    m_editor->moveSlide(0, 2);
    QCOMPARE(m_editor->slides().entries(), (QStringList{"s2.png", "s3.png", "s1.png", "s4.png"}));
    QCOMPARE(m_editor->slides().number(), QStringLiteral("3"));
    QCOMPARE(m_editor->slides().name(), QStringLiteral("s1.png"));
    QCOMPARE(m_editor->slides().showChanged(), std::int16_t(1));
    m_editor->undo();
    QCOMPARE(m_editor->slides().entries(), TestFiles::slideNames(4));
}

QTEST_GUILESS_MAIN(TestShowEditor)
#include "tst_showeditor.moc"
