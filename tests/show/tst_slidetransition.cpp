/*
 * Tests SlideTransition, which keeps one effect number and one duration in milliseconds per slide
 * in a small text file. readAll scans a show folder and keys its result by the slide name in lower
 * case, reading files whose names may use any case. write replaces the file already there under
 * its existing spelling, or makes a new one.
 */
#include "show/slidetransition.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestSlideTransition : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyAWellFormedLine_data();
    void readsOnlyAWellFormedLine();
    void writesOverTheFileFoundCaseBlindAndReadsEveryOneBack();
};

void TestSlideTransition::readsOnlyAWellFormedLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("durationMs");
    // -1 marks rows where the slide must be absent from the result.
    const int none = -1;
    // A valid file holds exactly two whole numbers separated by blanks: an effect from 0 to 112
    // and a duration from 0 to 60000.
    QTest::newRow("effect and duration") << QByteArray("45 700\n") << 45 << 700;
    QTest::newRow("CR LF and blanks") << QByteArray("  3\t1500\r\n") << 3 << 1500;
    QTest::newRow("at once") << QByteArray("0 0") << 0 << 0;
    QTest::newRow("highest effect, longest time") << QByteArray("112 60000") << 112 << 60000;
    QTest::newRow("effect too high") << QByteArray("113 700") << none << none;
    QTest::newRow("negative duration") << QByteArray("45 -1") << none << none;
    QTest::newRow("duration too long") << QByteArray("45 60001") << none << none;
    QTest::newRow("one number") << QByteArray("45") << none << none;
    QTest::newRow("three numbers") << QByteArray("45 700 3") << none << none;
    QTest::newRow("words") << QByteArray("fade slow") << none << none;
    QTest::newRow("empty") << QByteArray() << none << none;
}

void TestSlideTransition::readsOnlyAWellFormedLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, effect);
    QFETCH(int, durationMs);
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("Heart.JPG.Transition"), bytes));
    const auto read = SlideTransition::readAll(dir.path() + QDir::separator());
    // A rejected file leaves the slide out instead of storing a default.
    QCOMPARE(read.contains("heart.jpg"), effect >= 0);
    if (effect >= 0)
        QCOMPARE(read.value("heart.jpg"), (SlideTransition{effect, durationMs}));
}

void TestSlideTransition::writesOverTheFileFoundCaseBlindAndReadsEveryOneBack()
{
    QTemporaryDir dir;
    const QString showDir = dir.path() + QDir::separator();
    QVERIFY(TestFiles::write(dir.filePath("Heart.JPG.Transition"), "1 400"));
    QVERIFY(SlideTransition::write(showDir, "heart.jpg", {53, 1200}));
    // Still a single file with its old spelling, so no second file in lower case was created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Heart.JPG.Transition"});
    // The written line ends with LF.
    QCOMPARE(TestFiles::read(dir.filePath("Heart.JPG.Transition")), QByteArray("53 1200\n"));
    QVERIFY(SlideTransition::write(showDir, "Lung.jpg", {0, 0}));
    const QHash<QString, SlideTransition> read = SlideTransition::readAll(showDir);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.value("heart.jpg"), (SlideTransition{53, 1200}));
    // The new file for Lung.jpg is found again under lung.jpg.
    QCOMPARE(read.value("lung.jpg"), (SlideTransition{0, 0}));
}

QTEST_GUILESS_MAIN(TestSlideTransition)
#include "tst_slidetransition.moc"
