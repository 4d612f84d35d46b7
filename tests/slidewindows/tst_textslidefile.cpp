/*
 * Checks the slide text reader against files written into a temporary folder. Each row of the
 * table test holds raw bytes and the background, background flag, caption and eleventh value the
 * reader must give back. The rows expect a fixed-width label to be cut from the front of each
 * line. A second test expects a file that cannot be opened to read as blank lines that still have
 * a background.
 */
#include "slidewindows/textslidefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextSlideFile : public QObject
{
    Q_OBJECT

private slots:
    void labelsAreDropped_data();
    void labelsAreDropped();
    void missingFileReadsEmpty();
};

void TestTextSlideFile::labelsAreDropped_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("hasBackground");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("line11");

    QByteArray eleven = "Background Picture:none\r\nCaption Lung anatomy\r\n";
    for (int line = 3; line <= 11; ++line)
        eleven += "Line" + QByteArray::number(line).rightJustified(2, '0') + ":value " + QByteArray::number(line) + "\r\n";
    eleven += "Line 12 is ignored\r\n";
    // The first line's label is 19 characters and the others' are 7. "Caption" is only 7 long, so
    // the blank after it stays in the caption; "Title: " is cut whole, leaving "Heart".
    QTest::newRow("eleven lines") << eleven << "none" << false << " Lung anatomy" << "value 11";
    // A first line shorter than its label is kept whole, and "none" in any case means no
    // background.
    QTest::newRow("short first line taken whole")
        << QByteArray("NONE\r\nTitle: Heart\r\n") << "NONE" << false << "Heart" << "";
    QTest::newRow("picture relative to the show")
        << QByteArray("Background Picture:pics\\ribs.bmp\r\nCaption\r\n") << "pics\\ribs.bmp" << true << ""
        << "";
    // An empty first line gives an empty background, yet hasBackground stays true; "Text 2:" is
    // cut, leaving "x".
    QTest::newRow("empty first line is not none") << QByteArray("\r\nText 2:x") << "" << true << "x" << "";
    // Lines exactly as long as their labels (19 and 7 characters) leave empty values.
    QTest::newRow("line as long as its label") << QByteArray("1234567890123456789\r\n1234567")
                                               << "" << true << "" << "";
}

void TestTextSlideFile::labelsAreDropped()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, background);
    QFETCH(bool, hasBackground);
    QFETCH(QString, caption);
    QFETCH(QString, line11);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("slide.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const TextSlideFile slide = TextSlideFile::read(path);
    QCOMPARE(slide.background(), background);
    QCOMPARE(slide.hasBackground(), hasBackground);
    QCOMPARE(slide.caption(), caption);
    QCOMPARE(slide.value(11), line11);
}

void TestTextSlideFile::missingFileReadsEmpty()
{
    const TextSlideFile slide = TextSlideFile::read("/nonexistent/slide.txt");
    for (int line = 1; line <= TextSlideFile::LineCount; ++line)
        QCOMPARE(slide.value(line), QString());
    QVERIFY(slide.hasBackground());
}

QTEST_MAIN(TestTextSlideFile)
#include "tst_textslidefile.moc"
