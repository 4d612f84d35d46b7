/*
 * Tests reading and saving show lists, text files holding one slide name per line, along with the
 * helpers that name attachments and classify slides by their ending. ReadShowList and
 * IsAutoShowList are fed hand-made bytes. WriteShowList is checked for its exact CR LF output, the
 * show.bak backup it leaves in the show folder, how it fails when the folder cannot be written,
 * and the permissions and group it gives the new list. init makes a fresh temporary folder before
 * each test, and path and showDir build names inside it.
 */
#include "show/showlist.h"
#include "show/slidekind.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestShowList : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls this before each test function and each data row, so no test sees files left by
    // another.
    void init();

    void readsLinesEndedByCarriageReturnOrLineFeed_data();
    void readsLinesEndedByCarriageReturnOrLineFeed();
    void readsLongListsWhole();
    void missingListReadsEmptyAndSaysSo();

    void recognisesTheAutomaticShowMarker_data();
    void recognisesTheAutomaticShowMarker();

    void savesNamesWithCrLfAndKeepsTheOldListAsBackup();
    void saveNeverLeavesAListNameEmpty();
    void savesAnEmptyListAsAnEmptyFile();
    void saveKeepsAnyListFileNameAndReplacesAnOldBackup();
    void failedSaveLeavesTheOldListInPlace_data();
    void failedSaveLeavesTheOldListInPlace();
    void saveWithoutABackupStillWritesTheList();
    void namesOutsideAsciiRoundTrip();
    void codePageListFindsItsFilesAndSavesThemWhole();
    void saveKeepsWhoMayReadTheList_data();
    void saveKeepsWhoMayReadTheList();
    void saveKeepsTheListsGroup();

    void attachmentNamesKeepTheSlideExtension();
    void slideKindComesFromTheLastThreeCharacters_data();
    void slideKindComesFromTheLastThreeCharacters();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Ends with a separator because the show functions take the folder in that form.
    QString showDir() const { return m_dir->path() + QDir::separator(); }

    // Held by pointer so init can replace it; replacing it destroys the old QTemporaryDir, which
    // removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestShowList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestShowList::readsLinesEndedByCarriageReturnOrLineFeed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // Each row gives the raw file and the names expected back: CR, LF and CR LF all end a line, a
    // last line needs no line end, and blank lines and surrounding blanks are kept as names.
    QTest::newRow("crlf") << QByteArray("a.jpg\r\nb.avi\r\n") << QStringList{"a.jpg", "b.avi"};
    QTest::newRow("cr alone") << QByteArray("a.jpg\rb.avi\r") << QStringList{"a.jpg", "b.avi"};
    QTest::newRow("lf alone") << QByteArray("a.jpg\nb.avi\n") << QStringList{"a.jpg", "b.avi"};
    // In a.jpg\nb.avi\r\n\nc.png\r\rd.tga the CR LF ends b.avi once, the lone LF after it gives an
    // empty name, and the two CRs give c.png and then another empty name.
    QTest::newRow("mixed line ends, blank lines kept")
        << QByteArray("a.jpg\nb.avi\r\n\nc.png\r\rd.tga") << QStringList{"a.jpg", "b.avi", "", "c.png", "", "d.tga"};
    QTest::newRow("last line without line end")
        << QByteArray("a.jpg\r\nb.avi") << QStringList{"a.jpg", "b.avi"};
    QTest::newRow("blank lines and blanks kept")
        << QByteArray("\r\n a.jpg \r\n\r\nb.avi\r\n") << QStringList{"", " a.jpg ", "", "b.avi"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The AutoShow marker is returned as an ordinary name here.
    QTest::newRow("marker is just a name") << QByteArray("AutoShow\r\n") << QStringList{"AutoShow"};
    // A leading UTF-8 byte order mark is dropped instead of being read into the first name.
    QTest::newRow("byte order mark is not part of the first name")
        << QByteArray("\xef\xbb\xbf" "a.jpg\r\n") << QStringList{"a.jpg"};
    // The encoding is decided line by line: UTF-8 lines read as UTF-8, and other lines read as the
    // Western Windows code page, so one file can mix both.
    QTest::newRow("utf-8 names")
        << QByteArray("caf\xc3\xa9.jpg\r\n\xd0\x9b.png\r\n") << QStringList{u"caf\u00e9.jpg"_s, u"\u041b.png"_s};
    QTest::newRow("western code page names")
        << QByteArray("caf\xe9.jpg\r\n\x80 \x93q\x94 \xdf.png\r\n")
        << QStringList{u"caf\u00e9.jpg"_s, u"\u20ac \u201cq\u201d \u00df.png"_s};
    QTest::newRow("each line read in its own encoding")
        << QByteArray("caf\xc3\xa9.jpg\r\ncaf\xe9.jpg\r\n") << QStringList{u"caf\u00e9.jpg"_s, u"caf\u00e9.jpg"_s};
    // Code page bytes with no assigned character are kept as the code point of the same value
    // instead of being lost.
    QTest::newRow("unassigned code page bytes kept")
        << QByteArray("\x81\x8d\x8f\x90\x9d.jpg") << QStringList{u"\u0081\u008d\u008f\u0090\u009d.jpg"_s};
}

void TestShowList::readsLinesEndedByCarriageReturnOrLineFeed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QVERIFY(TestFiles::write(path("show.shw"), bytes));
    bool ok = false;
    // ok reports that the file could be read, so it must be true even for an empty file.
    QCOMPARE(ReadShowList(path("show.shw"), &ok), lines);
    QVERIFY(ok);
}

void TestShowList::readsLongListsWhole()
{
    QStringList names;
    // A long list checks that reading does not stop after some fixed amount.
    for (int i = 0; i < 5000; ++i)
        names << QStringLiteral("slide%1.jpg").arg(i);
    // The file is made with EncodeShowList, so reading must undo that encoding exactly.
    QVERIFY(TestFiles::write(path("show.shw"), EncodeShowList(names)));
    QCOMPARE(ReadShowList(path("show.shw")), names);
}

void TestShowList::missingListReadsEmptyAndSaysSo()
{
    // ok starts true, so the test proves the call sets it to false for a missing file.
    bool ok = true;
    QVERIFY(ReadShowList(path("absent.shw"), &ok).isEmpty());
    QVERIFY(!ok);
}

void TestShowList::recognisesTheAutomaticShowMarker_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("automatic");

    // The marker counts only as the exact, case-sensitive first line with nothing else on it;
    // either line ending is accepted, and the file may hold just the marker.
    QTest::newRow("marker with crlf") << QByteArray("AutoShow\r\nFull\r\n") << true;
    QTest::newRow("marker alone") << QByteArray("AutoShow") << true;
    QTest::newRow("lower case") << QByteArray("autoshow\r\n") << false;
    QTest::newRow("leading blank") << QByteArray(" AutoShow\r\n") << false;
    QTest::newRow("trailing blank") << QByteArray("AutoShow \r\n") << false;
    QTest::newRow("lf only line end") << QByteArray("AutoShow\nFull\n") << true;
    QTest::newRow("longer word") << QByteArray("AutoShows\r\n") << false;
    QTest::newRow("second line") << QByteArray("a.jpg\r\nAutoShow\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestShowList::recognisesTheAutomaticShowMarker()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, automatic);
    QVERIFY(TestFiles::write(path("show.shw"), bytes));
    QCOMPARE(IsAutoShowList(path("show.shw")), automatic);
}

void TestShowList::savesNamesWithCrLfAndKeepsTheOldListAsBackup()
{
    QVERIFY(TestFiles::write(path("show.shw"), "old.jpg\r\n"));
    const ShowListSaveResult result = WriteShowList(showDir(), path("show.shw"), {"a.jpg", "b.avi"});
    QVERIFY2(result.saved, qPrintable(result.error));
    // Each name is followed by CR LF, the last one included: a.jpg plus CR LF is 7 bytes, b.avi
    // another 7, 14 in all.
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("a.jpg\r\nb.avi\r\n"));
    QCOMPARE(TestFiles::read(path("show.shw")).size(), 14);
    // The list that was replaced is kept as show.bak beside it.
    QCOMPARE(TestFiles::read(path("show.bak")), QByteArray("old.jpg\r\n"));
    // No working file is left behind in the show folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A save killed at any moment must find both names holding a whole list:
// neither the list nor the backup is ever deleted or renamed away, each is
// only replaced in one step.
void TestShowList::saveNeverLeavesAListNameEmpty()
{
    QVERIFY(TestFiles::write(path("show.bak"), "older.jpg\r\n"));
    QVERIFY(TestFiles::write(path("show.shw"), "old.jpg\r\n"));
    // Watches the folder for deletions and moves away only; a move onto a name is allowed, since
    // that replaces a file in one step.
    const int watcher = inotify_init1(IN_NONBLOCK);
    QVERIFY(watcher >= 0);
    QVERIFY(inotify_add_watch(watcher, QFile::encodeName(m_dir->path()).constData(), IN_DELETE | IN_MOVED_FROM) >= 0);

    QVERIFY(WriteShowList(showDir(), path("show.shw"), {"a.jpg"}).saved);

    // Aligned for inotify_event so the casts below are valid. One nonblocking read collects the
    // queued events, or returns -1 when there are none, which skips the loop.
    alignas(inotify_event) char events[4096];
    const ssize_t length = read(watcher, events, sizeof events);
    close(watcher);
    for (ssize_t at = 0; at < length;) {
        const auto *event = reinterpret_cast<const inotify_event *>(events + at);
        // Events on the folder itself carry no name (len 0), so they count as an empty name.
        const QString name = QFile::decodeName(event->len > 0 ? event->name : "");
        QVERIFY2(name != "show.shw" && name != "show.bak", qPrintable(name + " was vacated during the save"));
        // Each record is the fixed header followed by len bytes of name, padding included.
        at += qsizetype(sizeof(inotify_event)) + event->len;
    }
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("a.jpg\r\n"));
    // After the save the backup holds the list just replaced, not the older one.
    QCOMPARE(TestFiles::read(path("show.bak")), QByteArray("old.jpg\r\n"));
}

void TestShowList::savesAnEmptyListAsAnEmptyFile()
{
    QVERIFY(TestFiles::write(path("show.shw"), "a.jpg\r\n"));
    // An empty list still writes the file, zero bytes long, and still backs up what was there.
    QVERIFY(WriteShowList(showDir(), path("show.shw"), {}).saved);
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray());
    QCOMPARE(TestFiles::read(path("show.bak")), QByteArray("a.jpg\r\n"));
}

void TestShowList::saveKeepsAnyListFileNameAndReplacesAnOldBackup()
{
    QVERIFY(TestFiles::write(path("lung.shw"), "second.jpg\r\n"));
    QVERIFY(TestFiles::write(path("show.bak"), "first.jpg\r\n"));
    // The backup is named show.bak even for a list called lung.shw, and an existing backup is
    // overwritten.
    QVERIFY(WriteShowList(showDir(), path("lung.shw"), {"third.jpg"}).saved);
    QCOMPARE(TestFiles::read(path("lung.shw")), QByteArray("third.jpg\r\n"));
    QCOMPARE(TestFiles::read(path("show.bak")), QByteArray("second.jpg\r\n"));
}

void TestShowList::failedSaveLeavesTheOldListInPlace_data()
{
    QTest::addColumn<QString>("failure");
    // Three ways the show folder cannot be written: read-only, absent, or a plain file in its
    // place.
    QTest::newRow("read-only show folder") << "readonly";
    QTest::newRow("missing show folder") << "missing";
    QTest::newRow("a file in the way of the show folder") << "file";
}

void TestShowList::failedSaveLeavesTheOldListInPlace()
{
    QFETCH(QString, failure);
    QString dir = showDir();
    QString listPath = path("show.shw");
    QVERIFY(TestFiles::write(listPath, "old.jpg\r\n"));
    if (failure == "readonly") {
        // Dropping the owner's write bit stops new files from being created in the folder.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
    } else {
        if (failure == "file")
            QVERIFY(TestFiles::write(path("notafolder"), "x"));
        // In the missing and file cases the list path lies under a folder that cannot be used,
        // while the old list in the real folder is what gets checked afterwards.
        dir = path(failure == "file" ? "notafolder" : "gone") + QDir::separator();
        listPath = dir + "show.shw";
    }

    // The outcome is packed into an int: 1 saved, 2 failed without a message, 0 failed with a
    // message, and only 0 passes.
    const int outcome = UnprivilegedRun::run([&] {
        const ShowListSaveResult result = WriteShowList(dir, listPath, {"new.jpg"});
        return result.saved ? 1 : (result.error.isEmpty() ? 2 : 0);
    });
    // Write permission is given back before any check can return, so the temporary folder can
    // still be removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(outcome, 0);
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("old.jpg\r\n"));
    // A failed save must neither make a backup nor leave a hidden .show-save-* working file.
    QVERIFY(!QFile::exists(path("show.bak")));
    QCOMPARE(QDir(m_dir->path()).entryList({".show-save-*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TestShowList::saveWithoutABackupStillWritesTheList()
{
    // A folder named "show.bak" cannot be replaced: the new list is saved
    // over the old one without a backup.
    QVERIFY(TestFiles::write(path("show.shw"), "old.jpg\r\n"));
    QVERIFY(QDir(m_dir->path()).mkpath("show.bak/inside"));
    QVERIFY(WriteShowList(showDir(), path("show.shw"), {"new.jpg"}).saved);
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("new.jpg\r\n"));
}

void TestShowList::namesOutsideAsciiRoundTrip()
{
    const QStringList names = {QStringLiteral("Lunge é ü ß.jpg"), QStringLiteral("Лёгкие.png")};
    for (const QString &name : names)
        QVERIFY(TestFiles::write(path(name), "x"));
    QVERIFY(WriteShowList(showDir(), path("show.shw"), names).saved);
    const QStringList read = ReadShowList(path("show.shw"));
    // Names outside ASCII come back unchanged after a save and a read.
    QCOMPARE(read, names);
    for (const QString &name : read)
        QVERIFY2(QFile::exists(showDir() + name), qPrintable(name));
}

// A list written in the Western Windows code page names the files a copy of
// its show carries here under UTF-8 names, and a save writes those names
// whole instead of replacement characters.
void TestShowList::codePageListFindsItsFilesAndSavesThemWhole()
{
    const QString name = u"Kn\u00f6chel \u2013 \u00e9t\u00e9.jpg"_s;
    QVERIFY(TestFiles::write(path(name), "x"));
    // The list spells the same name in code page bytes, not UTF-8.
    QVERIFY(TestFiles::write(path("show.shw"), "Kn\xf6" "chel \x96 \xe9t\xe9.jpg\r\n"));
    const QStringList read = ReadShowList(path("show.shw"));
    QCOMPARE(read, QStringList{name});
    QVERIFY(QFile::exists(showDir() + read.first()));
    QVERIFY(WriteShowList(showDir(), path("show.shw"), read).saved);
    // The save writes the name in UTF-8, so a code page list is converted on its next save.
    QCOMPARE(TestFiles::read(path("show.shw")), name.toUtf8() + "\r\n");
}

void TestShowList::saveKeepsWhoMayReadTheList_data()
{
    // Each row gives the old list's mode (-1 for no old list), the process mask during the save
    // and the mode expected afterwards.
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("savedMode");
    // A replaced list passes its permissions on whatever the process's mask.
    QTest::newRow("readable by all") << 0644 << 0077 << 0644;
    QTest::newRow("shared with the group") << 0664 << 0077 << 0664;
    QTest::newRow("owner and group") << 0640 << 0022 << 0640;
    QTest::newRow("private") << 0600 << 0022 << 0600;
    // A first list gets what any new file gets.
    QTest::newRow("first list, mask 022") << -1 << 0022 << 0644;
    QTest::newRow("first list, mask 002") << -1 << 0002 << 0664;
    QTest::newRow("first list, mask 077") << -1 << 0077 << 0600;
}

void TestShowList::saveKeepsWhoMayReadTheList()
{
    QFETCH(int, oldMode);
    QFETCH(int, umask);
    QFETCH(int, savedMode);
    if (oldMode >= 0) {
        QVERIFY(TestFiles::write(path("show.shw"), "old.jpg\r\n"));
        QCOMPARE(::chmod(QFile::encodeName(path("show.shw")).constData(), mode_t(oldMode)), 0);
    }
    // umask returns the previous mask, which is restored right after the save and before any check
    // could return early.
    const mode_t previousMask = ::umask(mode_t(umask));
    const ShowListSaveResult result = WriteShowList(showDir(), path("show.shw"), {"new.jpg"});
    ::umask(previousMask);
    QVERIFY2(result.saved, qPrintable(result.error));
    struct stat saved;
    QCOMPARE(::stat(QFile::encodeName(path("show.shw")).constData(), &saved), 0);
    // Only the permission bits are compared; the file type bits in st_mode are masked off.
    QCOMPARE(int(saved.st_mode & 0777), savedMode);
    QCOMPARE(TestFiles::read(path("show.shw")), QByteArray("new.jpg\r\n"));
}

void TestShowList::saveKeepsTheListsGroup()
{
    if (::geteuid() != 0)
        QSKIP("Giving a file another group needs a second group of the user; as root any will do.");
    // Root may give a file any group id, so the effective group plus 100 is enough.
    const gid_t shared = ::getegid() + 100;
    QVERIFY(TestFiles::write(path("show.shw"), "old.jpg\r\n"));
    // uid_t(-1) leaves the owner unchanged and sets only the group.
    QCOMPARE(::chown(QFile::encodeName(path("show.shw")).constData(), uid_t(-1), shared), 0);
    QVERIFY(WriteShowList(showDir(), path("show.shw"), {"new.jpg"}).saved);
    struct stat saved;
    QCOMPARE(::stat(QFile::encodeName(path("show.shw")).constData(), &saved), 0);
    // The new list must carry the old list's group, not the group of the process that saved it.
    QCOMPARE(saved.st_gid, shared);
}

void TestShowList::attachmentNamesKeepTheSlideExtension()
{
    // The number is appended after the full slide name, extension included.
    QCOMPARE(AttachmentName("lung 1.bmp", 3), QStringLiteral("lung 1.bmp.3"));
    QCOMPARE(AttachmentName("heart.jpg", 1), QStringLiteral("heart.jpg.1"));
}

void TestShowList::slideKindComesFromTheLastThreeCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SlideKind>("kind");
    // The last three characters decide, in any case and with or without a dot; jpg, names shorter
    // than three characters and the empty name all count as pictures.
    QTest::newRow("movie mixed case") << "CLIP.Avi" << SlideKind::Movie;
    QTest::newRow("movie without dot") << "photoavi" << SlideKind::Movie;
    QTest::newRow("text") << "notes.txt" << SlideKind::Text;
    QTest::newRow("targa") << "scan.tga" << SlideKind::TargaPicture;
    QTest::newRow("picture") << "heart.jpg" << SlideKind::Picture;
    QTest::newRow("short name") << "ab" << SlideKind::Picture;
    QTest::newRow("empty line") << "" << SlideKind::Picture;
}

void TestShowList::slideKindComesFromTheLastThreeCharacters()
{
    QFETCH(QString, name);
    QFETCH(SlideKind, kind);
    QCOMPARE(SlideKindOf(name), kind);
}

QTEST_GUILESS_MAIN(TestShowList)
#include "tst_showlist.moc"
