/*
 * Tests a case-insensitive lookup of names under a show folder. find gives the spelling on disk
 * relative to the folder, or an empty string when nothing matches; path joins the folder with that
 * spelling, and keeps the asked name when nothing matches. Each case builds its entries in a fresh
 * temporary folder with makeEntries. The last case backdates the folder with settle, so that a
 * listing kept between lookups must still follow files added, renamed and removed after it.
 */
#include "platform/caseblindlookup.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

// Makes the entries below the folder: a name ending in "/" is a folder,
// any other an empty file.
bool makeEntries(const QString &folder, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = QDir(folder).filePath(entry);
        // A folder entry only needs mkpath; a file first needs its parent folders, so
        // "Pics/back.bmp" makes "Pics" and then an empty "back.bmp", and the && skips the write
        // when mkpath fails.
        const bool made = entry.endsWith(QLatin1Char('/'))
                              ? QDir().mkpath(path)
                              : QDir().mkpath(QFileInfo(path).path()) && TestFiles::write(path, {});
        // Stops at the first entry that cannot be made, so the test fails at its QVERIFY instead
        // of comparing against a half-built tree.
        if (!made)
            return false;
    }
    return true;
}

// Puts the folder's change time an hour back, as that of a folder left
// alone for a while, whose listing is kept between lookups.
bool settle(const QString &folder)
{
    // The first timespec is the access time and the second the modification time; both are set to
    // one hour before now, with zero nanoseconds.
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    // Flags 0 follow a symbolic link; the result is true only when utimensat returns 0, and errno
    // is not looked at.
    return ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0;
}

} // namespace

class TestCaseBlindLookup : public QObject
{
    Q_OBJECT

private slots:
    void findsTheSpellingOnDisk_data();
    void findsTheSpellingOnDisk();
    void pathKeepsTheNameWhenNothingMatches();
    void pathOfAnAbsoluteName();
    void settledFolderFollowsItsChanges();
};

void TestCaseBlindLookup::findsTheSpellingOnDisk_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << QStringList{"heart.jpg"} << "heart.jpg" << "heart.jpg";
    QTest::newRow("upper-cased") << QStringList{"heart.jpg"} << "HEART.JPG" << "heart.jpg";
    QTest::newRow("mixed case") << QStringList{"heart.jpg"} << "Heart.JPG" << "heart.jpg";
    // An exact spelling on disk wins over any other case variant, whichever order the entries were
    // made in.
    QTest::newRow("two variants, exact wins")
        << QStringList{"HEART.JPG", "heart.jpg"} << "heart.jpg" << "heart.jpg";
    // Without an exact match the first variant in sorted order wins: 'H' (0x48) sorts before 'h'
    // (0x68), so "HEART.JPG" comes before "heart.jpg".
    QTest::newRow("two variants, first in sorted order")
        << QStringList{"heart.jpg", "HEART.JPG"} << "Heart.jpg" << "HEART.JPG";
    // Order is by code point, not by locale: "Heart.jpg" starts with 'H' and so beats "heart.JPG",
    // even though its extension differs more from the asked one.
    QTest::newRow("two variants, sorted by code point")
        << QStringList{"heart.JPG", "Heart.jpg"} << "HEART.JPG" << "Heart.jpg";
    // The whole name is compared, spaces included, so "lung 1.bmp.3" matches only "LUNG 1.BMP.3"
    // and not the shorter "lung 1.bmp".
    QTest::newRow("attachment") << QStringList{"lung 1.bmp", "LUNG 1.BMP.3"} << "lung 1.bmp.3"
                                << "LUNG 1.BMP.3";
    QTest::newRow("folder part in other case") << QStringList{"Pics/back.bmp"} << "pics/BACK.BMP"
                                               << "Pics/back.bmp";
    // "." and ".." parts stay as written; only the named parts take the spelling on disk.
    QTest::newRow("dot folder parts as written") << QStringList{"Pics/back.bmp"} << "./pics/../PICS/back.bmp"
                                                 << "./Pics/../Pics/back.bmp";
    QTest::newRow("missing") << QStringList{"heart.jpg"} << "lung.jpg" << "";
    QTest::newRow("missing folder part") << QStringList{"heart.jpg"} << "pics/heart.jpg" << "";
    // Names starting with a dot are never matched, not even when spelled exactly.
    QTest::newRow("hidden file does not count") << QStringList{".Heart.jpg"} << ".heart.jpg" << "";
    QTest::newRow("hidden exact does not count") << QStringList{".heart.jpg"} << ".heart.jpg" << "";
    // A folder with a matching name does not answer a lookup for a file.
    QTest::newRow("folder is no file") << QStringList{"Heart.jpg/"} << "heart.jpg" << "";
    QTest::newRow("trailing separator names a folder") << QStringList{"heart.jpg"} << "heart.jpg/" << "";
    QTest::newRow("empty name") << QStringList{"heart.jpg"} << "" << "";
}

void TestCaseBlindLookup::findsTheSpellingOnDisk()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir show;
    QVERIFY(makeEntries(show.path(), onDisk));
    // showDir ends with a separator, so path is expected to be plain concatenation, showDir +
    // found.
    const QString showDir = show.path() + QDir::separator();
    QCOMPARE(CaseBlindLookup::find(showDir, asked), found);
    // path is only compared when a match exists; what path does without one is checked by the next
    // test.
    if (!found.isEmpty())
        QCOMPARE(CaseBlindLookup::path(showDir, asked), showDir + found);
}

void TestCaseBlindLookup::pathKeepsTheNameWhenNothingMatches()
{
    QTemporaryDir show;
    const QString showDir = show.path() + QDir::separator();
    QCOMPARE(CaseBlindLookup::path(showDir, "Heart.JPG"), showDir + "Heart.JPG");
    // An empty name gives the folder itself.
    QCOMPARE(CaseBlindLookup::path(showDir, QString()), showDir);
}

void TestCaseBlindLookup::pathOfAnAbsoluteName()
{
    QTemporaryDir show;
    QVERIFY(makeEntries(show.path(), {"Lung/heart.jpg.1"}));
    const QString asked = show.path() + "/LUNG/HEART.JPG.1";
    // With an empty folder the asked name is taken as absolute: the temporary path is kept as
    // given, and only the parts below it are respelled.
    QCOMPARE(CaseBlindLookup::path(QString(), asked), show.path() + "/Lung/heart.jpg.1");
}

// A listing kept for a folder left alone still follows every file added,
// renamed or removed after it was taken.
void TestCaseBlindLookup::settledFolderFollowsItsChanges()
{
    QTemporaryDir show;
    const QString showDir = show.path() + QDir::separator();
    QVERIFY(makeEntries(show.path(), {"heart.jpg.1"}));
    QVERIFY(settle(show.path()));
    // The first lookup after settle is a miss, taken while the folder counts as left alone.
    QCOMPARE(CaseBlindLookup::find(showDir, "HEART.JPG.2"), QString());
    QCOMPARE(CaseBlindLookup::find(showDir, "HEART.JPG.1"), QStringLiteral("heart.jpg.1"));

    // This file is added after the listing was taken; the next lookup must still find it in its
    // own spelling.
    QVERIFY(TestFiles::write(showDir + "Heart.jpg.2", {}));
    QCOMPARE(CaseBlindLookup::find(showDir, "HEART.JPG.2"), QStringLiteral("Heart.jpg.2"));

    // The folder is backdated again, so the rename below changes a folder that counts as settled;
    // only the case of the name changes.
    QVERIFY(settle(show.path()));
    QCOMPARE(CaseBlindLookup::find(showDir, "HEART.JPG.2"), QStringLiteral("Heart.jpg.2"));
    QVERIFY(QFile::rename(showDir + "Heart.jpg.2", showDir + "HEART.jpg.2"));
    QCOMPARE(CaseBlindLookup::find(showDir, "heart.jpg.2"), QStringLiteral("HEART.jpg.2"));

    QVERIFY(settle(show.path()));
    QCOMPARE(CaseBlindLookup::find(showDir, "heart.jpg.2"), QStringLiteral("HEART.jpg.2"));
    // The removal, too, must show in the next lookup, which then finds nothing.
    QVERIFY(QFile::remove(showDir + "HEART.jpg.2"));
    QCOMPARE(CaseBlindLookup::find(showDir, "heart.jpg.2"), QString());
}

QTEST_MAIN(TestCaseBlindLookup)
#include "tst_caseblindlookup.moc"
