/*
 * Exercises EditorExits through SaveShow, Exit, StartFromEditor and LeaveForCredits against a real
 * temporary show folder, and checks the credits button's pressed look. An exit may put a save
 * question through a recording ScriptedDialogService. On yes it writes the slide list to show.shw
 * with CRLF line ends and keeps the previous list as show.bak. Depending on the exit, it then
 * moves unlisted files into a Back folder or leaves them, and emits one request signal for the
 * next window. SharedState carries the show paths in, and the start slide, preview mode and
 * lecture end out.
 */
#include "editor/creditsbutton.h"
#include "editor/editorexits.h"
#include "state/sharedstate.h"
#include "support/fixedtimeofday.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"
#include "widgets/shapebutton.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The list on disk before any save, in the same CRLF form the saves write; it names a.jpg and
// old.jpg but not b.avi or c.jpg.
const QByteArray OldList = "a.jpg\r\nold.jpg\r\n";
// SaveShow uses this as both title and text, and the other exits use it as the text under their
// own titles.
const QString SaveQuestion = QStringLiteral("Backup & Save the Present Show?");

// How a question was put: "title|text".
QStringList questionsAsked(const ScriptedDialogService &dialogs)
{
    QStringList asked;
    for (const ScriptedDialogService::Shown &shown : dialogs.shown) {
        // Messages such as failure reports are skipped, so only yes/no questions are compared.
        if (shown.kind == ScriptedDialogService::Shown::Kind::Question)
            asked << shown.title + "|" + shown.text;
    }
    return asked;
}

} // namespace

// The editor's ways out: the questions they put, the save with its backup,
// the tidy of the show folder, the start request and the window that comes
// next; a failed save keeps the editor open and every file as it was.
class TestEditorExits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saveShowSavesAndTidies_data();
    void saveShowSavesAndTidies();
    void twoSavesKeepTheFirstAsBackup();
    void exitAsksOnlyWhenChanged_data();
    void exitAsksOnlyWhenChanged();
    void startFromEditor_data();
    void startFromEditor();
    void creditsAskEvenWithoutChanges_data();
    void creditsAskEvenWithoutChanges();
    void failedSaveKeepsTheEditorAndTheFiles_data();
    void failedSaveKeepsTheEditorAndTheFiles();
    void creditsButtonSinksWhilePressed();

private:
    QString showDir() const { return m_dir->path() + QDir::separator(); }
    QString path(const QString &name) const { return showDir() + name; }
    // Lists files only, so a Back folder never appears in a listing of the show folder.
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
};

// A show folder whose list names a.jpg and old.jpg, with an unlisted
// c.jpg, a movie b.avi appended since and an attachment of another slide.
void TestEditorExits::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(TestFiles::write(path("show.shw"), OldList));
    for (const char *name : {"a.jpg", "b.avi", "c.jpg", "old.jpg", "heart.jpg.1"})
        QVERIFY(TestFiles::write(path(name), name));
    // Reassigned so no start slide, pending flag or preview mode carries over between rows.
    m_state = SharedState();
    m_state.ShowDir = showDir();
    m_state.ShowFileName = "show.shw";
    m_state.ShowFile = path("show.shw");
    m_dialogs = ScriptedDialogService();
}

void TestEditorExits::saveShowSavesAndTidies_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("back");
    QTest::addColumn<int>("changedAfter");
    // Yes writes the editor's list and keeps the old one as show.bak. c.jpg and old.jpg, now named
    // by neither list, move into Back, and changed drops to 0.
    QTest::newRow("yes") << true << QByteArray("a.jpg\r\nb.avi\r\n") << QStringList{"c.jpg", "old.jpg"} << 0;
    // The movie appended since the last save is not named on disk, but the
    // editor's list names it: it stays.
    QTest::newRow("no") << false << OldList << QStringList{"c.jpg"} << 1;
}

void TestEditorExits::saveShowSavesAndTidies()
{
    QFETCH(bool, answer);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, back);
    QFETCH(int, changedAfter);
    // Queued answers are used in the order the questions are asked.
    m_dialogs.questionAnswers << answer;
    std::int16_t changed = 1;

    QVERIFY(EditorExits(m_state, m_dialogs).SaveShow({"a.jpg", "b.avi"}, changed));

    // SaveShow asks exactly once, with the same string as title and text.
    QCOMPARE(questionsAsked(m_dialogs), QStringList{SaveQuestion + "|" + SaveQuestion});
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Critical);
    // No is the default button, so pressing Enter answers no rather than overwriting the list.
    QVERIFY(!m_dialogs.shown.first().yesIsDefault);
    QCOMPARE(TestFiles::read(path("show.shw")), list);
    // The backup exists only when the save went ahead.
    QCOMPARE(QFile::exists(path("show.bak")), answer);
    if (answer)
        QCOMPARE(TestFiles::read(path("show.bak")), OldList);
    QCOMPARE(filesIn(path("Back")), back);
    // The attachment heart.jpg.1 is not moved, even though neither list names it.
    QVERIFY(QFile::exists(path("heart.jpg.1")));
    // After a no, the list stays marked as changed.
    QCOMPARE(changed, changedAfter);
}

void TestEditorExits::twoSavesKeepTheFirstAsBackup()
{
    m_dialogs.questionAnswers << true << true;
    std::int16_t changed = 1;
    EditorExits exits(m_state, m_dialogs);
    QVERIFY(exits.SaveShow({"a.jpg"}, changed));
    QVERIFY(exits.SaveShow({"a.jpg", "c.jpg"}, changed));
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("a.jpg\r\nc.jpg\r\n"));
    // The second save backs up what the first one wrote, not the list that was there before both.
    QCOMPARE(TestFiles::read(path("show.bak")), QByteArray("a.jpg\r\n"));
}

void TestEditorExits::exitAsksOnlyWhenChanged_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QByteArray>("list");
    const QStringList asked{"MsgBox Demonstration|" + SaveQuestion};
    // An unchanged show puts no question and leaves the list alone, but the exit still tidies and
    // still requests the main window.
    QTest::newRow("unchanged") << 0 << true << QStringList() << OldList;
    QTest::newRow("changed, yes") << 1 << true << asked << QByteArray("a.jpg\r\n");
    QTest::newRow("changed, no") << 1 << false << asked << OldList;
}

void TestEditorExits::exitAsksOnlyWhenChanged()
{
    QFETCH(int, changed);
    QFETCH(bool, answer);
    QFETCH(QStringList, questions);
    QFETCH(QByteArray, list);
    m_dialogs.questionAnswers << answer;
    std::int16_t showChanged = std::int16_t(changed);
    EditorExits exits(m_state, m_dialogs);
    QSignalSpy mainWindow(&exits, &EditorExits::mainWindowRequested);

    QVERIFY(exits.Exit({"a.jpg"}, showChanged));

    QCOMPARE(questionsAsked(m_dialogs), questions);
    QCOMPARE(TestFiles::read(path("show.shw")), list);
    // Exit clears the changed flag whatever the answer, unlike SaveShow after a no.
    QCOMPARE(showChanged, std::int16_t(0));
    QVERIFY(QFile::exists(path("Back/c.jpg")));
    QCOMPARE(mainWindow.size(), 1);
}

void TestEditorExits::startFromEditor_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("numberBox");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("slide");
    QTest::addColumn<QByteArray>("list");
    const QString saveAsked = "Vaviva Zor|" + SaveQuestion;
    // Mode 1 puts no start question and leaves StartAtSlide at 5. Mode 0 asks to start at the
    // number-box value, and yes sets StartAtPending and the slide.
    QTest::newRow("preview at 1, unchanged") << 1 << "1" << 0 << QList<bool>() << QStringList() << 0 << 5
                                             << OldList;
    QTest::newRow("start at 7, yes") << 0 << "7" << 0 << QList<bool>{true}
                                     << QStringList{"Vaviva Zor|Start Show at 7"} << 1 << 7 << OldList;
    QTest::newRow("start at 7, no") << 0 << "7" << 0 << QList<bool>{false}
                                    << QStringList{"Vaviva Zor|Start Show at 7"} << 0 << 5 << OldList;
    QTest::newRow("changed, saved") << 1 << "1" << 1 << QList<bool>{true} << QStringList{saveAsked} << 0 << 5
                                    << QByteArray("a.jpg\r\n");
    // Answers are taken in order: yes to starting at 3 sets slide 3 and pending 1, then no to the
    // save question leaves OldList on disk.
    QTest::newRow("start at 3, changed, not saved")
        << 0 << "3" << 1 << QList<bool>{true, false} << QStringList{"Vaviva Zor|Start Show at 3", saveAsked} << 1
        << 3 << OldList;
}

void TestEditorExits::startFromEditor()
{
    QFETCH(int, mode);
    QFETCH(QString, numberBox);
    QFETCH(int, changed);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(int, pending);
    QFETCH(int, slide);
    QFETCH(QByteArray, list);
    // Pins the time of day, so the LectureEnd the start writes is the fixed 4600 compared below.
    FixedTimeOfDay clock(1000.0f);
    for (bool answer : answers)
        m_dialogs.questionAnswers << answer;
    m_state.StartAtSlide = 5;
    // PreviewMode starts as the opposite of mode, so the comparison below shows that the call
    // stores the requested mode.
    m_state.PreviewMode = std::int16_t(1 - mode);
    std::int16_t showChanged = std::int16_t(changed);
    EditorExits exits(m_state, m_dialogs);
    QSignalSpy presentation(&exits, &EditorExits::presentationRequested);

    QVERIFY(exits.StartFromEditor(mode, numberBox, {"a.jpg"}, showChanged));

    QCOMPARE(questionsAsked(m_dialogs), questions);
    for (const ScriptedDialogService::Shown &shown : m_dialogs.shown) {
        QCOMPARE(shown.icon, DialogService::Icon::Critical);
        QVERIFY(!shown.yesIsDefault);
    }
    QCOMPARE(m_state.StartAtPending, std::int16_t(pending));
    QCOMPARE(m_state.StartAtSlide, std::int16_t(slide));
    QCOMPARE(m_state.PreviewMode, std::int16_t(mode));
    QCOMPARE(m_state.LectureEnd, 4600.0f);
    // The flag is cleared on every row, including those where the save was refused or never asked.
    QCOMPARE(showChanged, std::int16_t(0));
    QCOMPARE(TestFiles::read(path("show.shw")), list);
    // Starting never tidies.
    QVERIFY(QFile::exists(path("c.jpg")));
    // One presentation request is emitted on every row, even after a declined start.
    QCOMPARE(presentation.size(), 1);
}

void TestEditorExits::creditsAskEvenWithoutChanges_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("list");
    // No changed flag is passed, so the question is always put, and yes writes the list.
    QTest::newRow("yes") << true << QByteArray("a.jpg\r\n");
    QTest::newRow("no") << false << OldList;
}

void TestEditorExits::creditsAskEvenWithoutChanges()
{
    QFETCH(bool, answer);
    QFETCH(QByteArray, list);
    m_dialogs.questionAnswers << answer;
    EditorExits exits(m_state, m_dialogs);
    QSignalSpy credits(&exits, &EditorExits::creditsRequested);

    QVERIFY(exits.LeaveForCredits({"a.jpg"}));

    QCOMPARE(questionsAsked(m_dialogs), QStringList{"MsgBox Demonstration|" + SaveQuestion});
    QCOMPARE(TestFiles::read(path("show.shw")), list);
    // Leaving for the credits does not tidy.
    QVERIFY(QFile::exists(path("c.jpg")));
    QCOMPARE(credits.size(), 1);
}

void TestEditorExits::failedSaveKeepsTheEditorAndTheFiles_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("save show") << "save";
    QTest::newRow("exit") << "exit";
    QTest::newRow("slide show at 7") << "start";
    QTest::newRow("credits") << "credits";
}

// The show folder cannot be written: each way out is abandoned with the
// list still marked as changed, the lecturer is told which file could not
// be saved, and the tidy does not move the files the unsaved list names.
void TestEditorExits::failedSaveKeepsTheEditorAndTheFiles()
{
    QFETCH(QString, way);
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                     | QFile::ExeOther));
    const int outcome = UnprivilegedRun::run([&] {
        ScriptedDialogService dialogs;
        // Two yes answers cover the start path, which asks to start and then to save; the other
        // exits ask once and use only the first.
        dialogs.questionAnswers << true << true;
        EditorExits exits(m_state, dialogs);
        QSignalSpy main(&exits, &EditorExits::mainWindowRequested);
        QSignalSpy presentation(&exits, &EditorExits::presentationRequested);
        QSignalSpy credits(&exits, &EditorExits::creditsRequested);
        std::int16_t changed = 1;
        const QStringList slides{"a.jpg", "b.avi", "c.jpg"};
        bool left = true;
        if (way == "save")
            left = exits.SaveShow(slides, changed);
        else if (way == "exit")
            left = exits.Exit(slides, changed);
        else if (way == "start")
            left = exits.StartFromEditor(0, "7", slides, changed);
        else
            left = exits.LeaveForCredits(slides);
        // The last dialog must be a message naming show.shw's full path, with a critical icon.
        const ScriptedDialogService::Shown &told = dialogs.shown.last();
        const bool named = told.kind == ScriptedDialogService::Shown::Kind::Message
                           && told.text.contains(m_state.ShowFile) && told.icon == DialogService::Icon::Critical;
        const bool stayed = !left && main.isEmpty() && presentation.isEmpty() && credits.isEmpty();
        // Each failed check sets its own bit: 1 when the file is not named, 2 when the editor was
        // left or a request emitted, 4 when changed was reset, and 8 when a start is pending. For
        // example, 6 means the exit went ahead and cleared the flag.
        return (named ? 0 : 1) | (stayed ? 0 : 2) | (changed == 1 ? 0 : 4) | (m_state.StartAtPending == 0 ? 0 : 8);
    });
    // Write permission comes back before the QCOMPARE calls, which return at the first failure and
    // would otherwise leave a folder the temporary directory cannot remove.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(outcome, 0);
    QCOMPARE(TestFiles::read(path("show.shw")), OldList);
    // Every file, unlisted old.jpg and c.jpg included, is still in the show folder, and no
    // show.bak was created.
    QCOMPARE(filesIn(showDir()), (QStringList{"a.jpg", "b.avi", "c.jpg", "heart.jpg.1", "old.jpg", "show.shw"}));
}

void TestEditorExits::creditsButtonSinksWhilePressed()
{
    // Built with no parent as its own window and shown, so the mouse events below reach an exposed
    // widget.
    ShapeButton button(nullptr, CreditsButton::Element);
    button.resize(38, 33);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    CreditsButton credits(button);
    QSignalSpy released(&credits, &CreditsButton::released);
    QCOMPARE(button.shape(), int(ShapeButton::Circle));
    QCOMPARE(button.faceColor(), 7);
    // Shadow offsets are read at rest, so the pressed and released values can be checked against
    // them.
    const QPoint face = button.faceRect().center();
    const int x = button.shadowOffsetX();
    const int y = button.shadowOffsetY();

    QTest::mouseMove(&button, face);
    QCOMPARE(button.hoverColor(), 14);
    QTest::mousePress(&button, Qt::LeftButton, {}, face);
    QVERIFY(credits.CreditsButtonDown());
    QCOMPARE(button.buttonState(), int(ShapeButton::Down));
    // Pressing on the face shifts the shadow by 2 in each direction and asks for a redraw.
    QCOMPARE(button.shadowOffsetX(), x - 2);
    QCOMPARE(button.shadowOffsetY(), y - 2);
    QCOMPARE(button.redraw(), true);

    QTest::mouseRelease(&button, Qt::LeftButton, {}, face);
    QVERIFY(!credits.CreditsButtonDown());
    QCOMPARE(button.buttonState(), int(ShapeButton::Up));
    // Release puts the shadow back to its resting offsets and emits released once.
    QCOMPARE(button.shadowOffsetX(), x);
    QCOMPARE(button.shadowOffsetY(), y);
    QCOMPARE(released.size(), 1);

    // Pressed off the face, the button stays up; releasing still leaves.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!credits.CreditsButtonDown());
    QCOMPARE(button.shadowOffsetX(), x);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(released.size(), 2);
}

QTEST_MAIN(TestEditorExits)
#include "tst_editorexits.moc"
