/*
 * Tests FolderTidy, which moves the files of a show folder that its show list does not keep into a
 * Back subfolder. keepRule checks the isKept rule alone against a fixed list. The other tests
 * write a list with EncodeShowList or raw bytes into a temporary folder, run tidy, and check its
 * Result (moved, failed, error) against the files left on disk.
 */
#include "show/foldertidy.h"
#include "show/showlist.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFolderTidy : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keepRule_data();
    void keepRule();

    void movesUnlistedFilesIntoBack();
    void replacesAFileOfTheSameNameInBack();
    void neverMovesHiddenFilesFoldersOrLinks();
    void refusesABackThatIsNotAFolderOfTheShow_data();
    void refusesABackThatIsNotAFolderOfTheShow();
    void aFileThatCannotBeMovedStays();
    void unreadableListMovesNothing();
    void automaticShowFolderStaysWhole_data();
    void automaticShowFolderStaysWhole();

private:
    // showDir ends with a separator, which is how tidy receives the folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString showDir() const { return m_dir->path() + QDir::separator(); }
    FolderTidy::Result tidyWithList(const QString &listName, const QStringList &lines);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolderTidy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

FolderTidy::Result TestFolderTidy::tidyWithList(const QString &listName, const QStringList &lines)
{
    // If writing the list fails, the test is marked failed, yet tidy still runs.
    if (!TestFiles::write(path(listName), EncodeShowList(lines)))
        QTest::qFail("could not write the show list", __FILE__, __LINE__);
    return FolderTidy::tidy(showDir(), path(listName));
}

void TestFolderTidy::keepRule_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("kept");
    QTest::newRow("listed") << "heart.jpg" << true;
    QTest::newRow("listed other case") << "HEART.JPG" << true;
    QTest::newRow("unlisted") << "old.jpg" << false;
    QTest::newRow("attachment of unlisted slide") << "old.jpg.2" << true;
    QTest::newRow("any .4 ending") << "notes.4" << true;
    QTest::newRow(".5 is no attachment") << "old.jpg.5" << false;
    QTest::newRow("show.shw") << "SHOW.SHW" << true;
    QTest::newRow("show.bak") << "show.bak" << true;
    QTest::newRow("open list under another name") << "Lung.shw" << true;
    QTest::newRow("another list") << "other.shw" << false;
    QTest::newRow("notes of listed slide") << "heart.jpg.notes" << true;
    QTest::newRow("notes of listed slide other case") << "Heart.JPG.Notes" << true;
    QTest::newRow("notes of unlisted slide") << "old.jpg.notes" << false;
    QTest::newRow("notes of nothing") << ".notes" << false;
    QTest::newRow("drawing of listed slide") << "Heart.JPG.ink" << true;
    QTest::newRow("drawing of unlisted slide") << "old.jpg.ink" << false;
    QTest::newRow("drawing of nothing") << ".ink" << false;
    QTest::newRow("transition of listed slide") << "clip.AVI.Transition" << true;
    QTest::newRow("transition of unlisted slide") << "old.jpg.transition" << false;
}

void TestFolderTidy::keepRule()
{
    QFETCH(QString, fileName);
    QFETCH(bool, kept);
    // With heart.jpg and clip.avi listed and lung.shw open, names match regardless of case.
    // Endings .2 and .4 are kept for any name, but .5 is not. show.shw, show.bak and the open list
    // are kept, while another .shw is moved. .notes, .ink and .transition files are kept only when
    // the name before the suffix is a listed slide, so a bare suffix is moved.
    QCOMPARE(FolderTidy::isKept(fileName, {"heart.jpg", "clip.avi"}, "lung.shw"), kept);
}

void TestFolderTidy::movesUnlistedFilesIntoBack()
{
    // A name with non-ASCII Latin and Cyrillic letters has to survive being listed and matched.
    const QString unicodeName = QStringLiteral("Röntgen Лёгкие.jpg");
    for (const QString &name : {QStringLiteral("heart.jpg"), QStringLiteral("old.jpg"),
                                QStringLiteral("old.jpg.2"), QStringLiteral("stray.png"), unicodeName,
                                QStringLiteral("HEART.jpg.notes"), QStringLiteral("old.jpg.notes")})
        QVERIFY(TestFiles::write(path(name), name.toUtf8()));

    // stray.png and old.jpg are unlisted, and old.jpg.notes belongs to an unlisted slide.
    // old.jpg.2 stays because of its ending, HEART.jpg.notes because it matches regardless of
    // case, and lung.shw because it is the open list.
    const FolderTidy::Result result = tidyWithList("lung.shw", {"heart.jpg", unicodeName});

    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.failed, QStringList());
    QCOMPARE(result.moved, (QStringList{"old.jpg", "old.jpg.notes", "stray.png"}));
    // Each moved file is read back from Back to show its contents arrived intact.
    QCOMPARE(TestFiles::read(path("Back/old.jpg.notes")), QByteArray("old.jpg.notes"));
    QCOMPARE(TestFiles::read(path("Back/old.jpg")), QByteArray("old.jpg"));
    QCOMPARE(TestFiles::read(path("Back/stray.png")), QByteArray("stray.png"));
    for (const QString &stays : {QStringLiteral("heart.jpg"), QStringLiteral("HEART.jpg.notes"), QStringLiteral("old.jpg.2"),
                                 QStringLiteral("lung.shw"), unicodeName})
        QVERIFY2(QFile::exists(path(stays)), qPrintable(stays));
    QVERIFY(!QFile::exists(path("old.jpg")));
}

void TestFolderTidy::replacesAFileOfTheSameNameInBack()
{
    QVERIFY(QDir(m_dir->path()).mkdir("Back"));
    QVERIFY(TestFiles::write(path("Back/old.jpg"), "older"));
    QVERIFY(TestFiles::write(path("old.jpg"), "newer"));
    // With an empty list, old.jpg is moved and replaces the older copy already in Back.
    QCOMPARE(tidyWithList("show.shw", {}).moved, QStringList{"old.jpg"});
    QCOMPARE(TestFiles::read(path("Back/old.jpg")), QByteArray("newer"));
}

void TestFolderTidy::neverMovesHiddenFilesFoldersOrLinks()
{
    QTemporaryDir outside;
    QVERIFY(TestFiles::write(outside.filePath("target.jpg"), "outside"));
    QVERIFY(TestFiles::write(path(".hidden.jpg"), "h"));
    QVERIFY(QDir(m_dir->path()).mkdir("Sub"));
    // The link points at a file in another temporary folder.
    QVERIFY(QFile::link(outside.filePath("target.jpg"), path("link.jpg")));

    const FolderTidy::Result result = tidyWithList("show.shw", {});

    QCOMPARE(result.moved, QStringList());
    QVERIFY(QFile::exists(path(".hidden.jpg")));
    QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
    QVERIFY(QFileInfo(path("Sub")).isDir());
    // The link's target is neither moved nor changed.
    QCOMPARE(TestFiles::read(outside.filePath("target.jpg")), QByteArray("outside"));
}

void TestFolderTidy::refusesABackThatIsNotAFolderOfTheShow_data()
{
    QTest::addColumn<bool>("linkToOutside");
    QTest::newRow("Back links out of the show") << true;
    QTest::newRow("a file named Back") << false;
}

void TestFolderTidy::refusesABackThatIsNotAFolderOfTheShow()
{
    QFETCH(bool, linkToOutside);
    QTemporaryDir outside;
    // Back is either a symbolic link to a folder outside the show or a plain file.
    if (linkToOutside)
        QVERIFY(QFile::link(outside.path(), path("Back")));
    else
        QVERIFY(TestFiles::write(path("Back"), "not a folder"));
    QVERIFY(TestFiles::write(path("old.jpg"), "slide"));

    const FolderTidy::Result result = tidyWithList("show.shw", {});

    // Tidy reports an error and moves nothing, the slide keeps its bytes, and nothing lands in the
    // outside folder.
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.moved, QStringList());
    QCOMPARE(TestFiles::read(path("old.jpg")), QByteArray("slide"));
    QVERIFY(QDir(outside.path()).isEmpty());
}

void TestFolderTidy::aFileThatCannotBeMovedStays()
{
    // A read-only Back folder takes neither a renamed nor a copied file.
    QVERIFY(QDir(m_dir->path()).mkdir("Back"));
    QVERIFY(TestFiles::write(path("old.jpg"), "only copy"));
    QVERIFY(TestFiles::write(path("show.shw"), ""));
    // The show folder is opened to everyone, so the unprivileged run can work in it, while Back
    // gets no write bit for anyone.
    const auto openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                           | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_dir->path(), openToAll));
    QVERIFY(QFile::setPermissions(path("Back"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(path("old.jpg"), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(path("show.shw"), QFile::ReadOwner | QFile::ReadOther));

    const int outcome = UnprivilegedRun::run([&] {
        const FolderTidy::Result result = FolderTidy::tidy(showDir(), path("show.shw"));
        // The closure returns 0 only when old.jpg is the one failure and nothing was moved.
        return result.failed == QStringList{"old.jpg"} && result.moved.isEmpty() ? 0 : 1;
    });
    // Owner write on Back is restored before the comparisons, so the temporary folder can still be
    // removed if they fail.
    QFile::setPermissions(path("Back"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(outcome, 0);
    QCOMPARE(TestFiles::read(path("old.jpg")), QByteArray("only copy"));
    // Back holds no partial copy, hidden files included.
    QVERIFY(QDir(path("Back")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestFolderTidy::unreadableListMovesNothing()
{
    QVERIFY(TestFiles::write(path("heart.jpg"), "slide"));
    // A missing list gives an error: the slide stays, and Back is not created.
    const FolderTidy::Result result = FolderTidy::tidy(showDir(), path("missing.shw"));
    QVERIFY(!result.error.isEmpty());
    QVERIFY(QFile::exists(path("heart.jpg")));
    QVERIFY(!QFile::exists(path("Back")));
}

void TestFolderTidy::automaticShowFolderStaysWhole_data()
{
    QTest::addColumn<QByteArray>("list");
    // The AutoShow marker line is ended by CRLF in one row and by LF alone in the other.
    QTest::newRow("crlf") << QByteArray("AutoShow\r\n");
    QTest::newRow("lf alone") << QByteArray("AutoShow\n");
}

// Its lists and media are named by "Full", "Video", "Image" and "Songs",
// which the show list does not name.
void TestFolderTidy::automaticShowFolderStaysWhole()
{
    QFETCH(QByteArray, list);
    const QStringList files{"Full", "Video", "Image", "Songs", "lungs.jpg", "breath.avi", "song.wav"};
    for (const QString &name : files)
        QVERIFY(TestFiles::write(path(name), name.toUtf8()));
    QVERIFY(TestFiles::write(path("show.shw"), list));

    // Nothing is moved, no error is reported, Back is never created and every file keeps its
    // contents.
    const FolderTidy::Result result = FolderTidy::tidy(showDir(), path("show.shw"));

    QCOMPARE(result.moved, QStringList());
    QVERIFY(result.error.isEmpty());
    QVERIFY(!QFile::exists(path("Back")));
    for (const QString &name : files)
        QCOMPARE(TestFiles::read(path(name)), name.toUtf8());
}

QTEST_GUILESS_MAIN(TestFolderTidy)
#include "tst_foldertidy.moc"
