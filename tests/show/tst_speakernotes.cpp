/*
 * Tests SpeakerNotes, which keeps each slide's notes in a text file named after the slide. read
 * finds the file whatever the case of its name and normalises line endings and encoding. write
 * goes back to the file already there and writes the text as UTF-8 unchanged, and empty notes for
 * a slide with no file create nothing.
 */
#include "show/speakernotes.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestSpeakerNotes : public QObject
{
    Q_OBJECT

private slots:
    void readsOddLineEndsAndEncodings_data();
    void readsOddLineEndsAndEncodings();
    void writesUtf8OverTheFileFoundCaseBlind();
    void emptyNotesOfASlideWithoutNotesWriteNothing();
};

void TestSpeakerNotes::readsOddLineEndsAndEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // CR and CR LF become LF, blank lines stay, and a missing final line end is not added.
    QTest::newRow("LF") << QByteArray("Breathe in\nBreathe out\n") << "Breathe in\nBreathe out\n";
    QTest::newRow("CR LF") << QByteArray("Breathe in\r\nBreathe out\r\n") << "Breathe in\nBreathe out\n";
    QTest::newRow("CR alone") << QByteArray("Breathe in\rBreathe out") << "Breathe in\nBreathe out";
    QTest::newRow("mixed, blank line kept") << QByteArray("a\r\n\rb\nc") << "a\n\nb\nc";
    // The byte order mark is dropped; text that is not valid UTF-8 is read as the Western Windows
    // code page.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFR\xC3\xB6ntgen \xE2\x82\xAC\r\n")
                                    << QStringLiteral("Röntgen €\n");
    QTest::newRow("UTF-8 without BOM") << QByteArray("\xD0\x9B\xD1\x91\xD0\xB3\xD0\xBA\xD0\xB8\xD0\xB5")
                                       << QStringLiteral("Лёгкие");
    QTest::newRow("Western code page") << QByteArray("R\xF6ntgen \x80 \x93quoted\x94\r\n")
                                       << QStringLiteral("Röntgen € “quoted”\n");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestSpeakerNotes::readsOddLineEndsAndEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("Heart.JPG.Notes"), bytes));
    // The file on disk is Heart.JPG.Notes, while read is asked for heart.jpg.
    QCOMPARE(SpeakerNotes::read(dir.path() + QDir::separator(), "heart.jpg"), text);
}

void TestSpeakerNotes::writesUtf8OverTheFileFoundCaseBlind()
{
    QTemporaryDir dir;
    const QString showDir = dir.path() + QDir::separator();
    QVERIFY(TestFiles::write(dir.filePath("Heart.JPG.Notes"), "old"));

    QVERIFY(SpeakerNotes::write(showDir, "heart.jpg", QStringLiteral("Lёgkie\nline two")));
    QVERIFY(SpeakerNotes::write(showDir, "lung.png", QStringLiteral("new")));

    // The bytes are UTF-8 and keep LF as given, with no CR and no byte order mark added.
    QCOMPARE(TestFiles::read(dir.filePath("Heart.JPG.Notes")), QByteArray("L\xD1\x91gkie\nline two"));
    // No second file in lower case appears beside the old one; a slide without notes gets a new
    // file named after it with .notes appended.
    QVERIFY(!QFile::exists(dir.filePath("heart.jpg.notes")));
    QCOMPARE(TestFiles::read(dir.filePath("lung.png.notes")), QByteArray("new"));
}

void TestSpeakerNotes::emptyNotesOfASlideWithoutNotesWriteNothing()
{
    QTemporaryDir dir;
    // Reports success although nothing is written.
    QVERIFY(SpeakerNotes::write(dir.path() + QDir::separator(), "heart.jpg", QString()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestSpeakerNotes)
#include "tst_speakernotes.moc"
