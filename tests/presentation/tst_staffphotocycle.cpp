/*
 * Checks StaffPhotoCycle through its public calls: setNames or fill gives it a list of names, and
 * draw takes a random generator and returns an index into that list, or -1 when the list is empty.
 * The tests require that a run of draws as long as the list shows every name once before any
 * repeats, and that this holds over many seeds and rounds. They also require that an empty cycle
 * has nothing shown, and that fill keeps regular files ending in .jpg in either case and leaves
 * other files and folders out.
 */
#include "presentation/staffphotocycle.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestStaffPhotoCycle : public QObject
{
    Q_OBJECT

private slots:
    void everyPhotoOnceBeforeRepeats_data();
    void everyPhotoOnceBeforeRepeats();
    void noPhotosDrawNothing();
    void fillListsOnlyJpegFiles();
};

void TestStaffPhotoCycle::everyPhotoOnceBeforeRepeats_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("seven") << 7;
}

void TestStaffPhotoCycle::everyPhotoOnceBeforeRepeats()
{
    QFETCH(int, count);
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << QStringLiteral("p%1.jpg").arg(index);
    StaffPhotoCycle cycle;
    cycle.setNames(names);
    // Twenty seeds and three rounds each: every run of count draws must give count distinct
    // indexes, so a photo repeated before all are shown shrinks the set and fails the compare. The
    // rounds run back to back on one cycle, so each new round must also start over cleanly after
    // the last.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        for (int round = 0; round < 3; ++round) {
            QSet<int> seen;
            for (int press = 0; press < count; ++press)
                seen.insert(cycle.draw(random));
            QCOMPARE(seen.size(), count);
            // Distinct values alone could still run past the list; this bounds them from above.
            QVERIFY(*std::max_element(seen.begin(), seen.end()) < count);
        }
    }
}

void TestStaffPhotoCycle::noPhotosDrawNothing()
{
    StaffPhotoCycle cycle;
    QRandomGenerator random(3);
    // -1 is the answer of a cycle with no names, and nothing counts as shown.
    QCOMPARE(cycle.draw(random), -1);
    QVERIFY(cycle.shown().isEmpty());
}

void TestStaffPhotoCycle::fillListsOnlyJpegFiles()
{
    QTemporaryDir folder;
    for (const char *name : {"b.jpg", "a.JPG", "notes.txt", "c.jpeg"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder named like a photo is not listed, and neither are c.jpeg or notes.txt, while the
    // upper-case a.JPG is kept and comes first.
    QVERIFY(QDir(folder.path()).mkdir("d.jpg"));
    StaffPhotoCycle cycle;
    cycle.fill(folder.path());
    QCOMPARE(cycle.names(), QStringList({"a.JPG", "b.jpg"}));
}

QTEST_MAIN(TestStaffPhotoCycle)
#include "tst_staffphotocycle.moc"
