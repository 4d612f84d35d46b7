/*
 * Tests the ink file format through its public calls: strokes written by InkFile::write come back
 * equal from InkFile::read, hand-made byte files are either accepted or refused with an error
 * naming the file, InkFile::pathFor finds a slide's drawing whatever the case of either name, and
 * writing an empty stroke list deletes the file. Each test works in its own QTemporaryDir, so
 * tests share no state. Raw files are made and inspected with TestFiles::write and
 * TestFiles::read, so the byte-level checks do not go through InkFile itself.
 */
#include "show/inkfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestInkFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryStroke();
    void readsOrRefusesOddFiles_data();
    void readsOrRefusesOddFiles();
    void findsTheDrawingBesideItsSlide_data();
    void findsTheDrawingBesideItsSlide();
    void writingNoStrokesRemovesTheFile();
    void aFailedWriteSaysWhichFile();
};

namespace {

// Builds an InkStroke by aggregate initialisation in the order colour, width, time in milliseconds
// and points, so each test stroke fits on one line.
InkStroke stroke(const QColor &colour, qreal width, qint64 drawnAtMs, const QPolygonF &points)
{
    return {colour, width, drawnAtMs, points};
}

// Smallest file that reads whole: a version header, one stroke line (colour, width, time, then x,y
// pairs separated by blanks) and an end line whose number matches the stroke count. Several rows
// below cut it short to get damaged variants.
const QByteArray OneStroke("voskhorn-ink 1\nstroke #ff0000 0.004 10 0.1,0.2 0.3,0.4\nend 1\n");

} // namespace

void TestInkFile::roundTripKeepsEveryStroke()
{
    // The three strokes cover a colour with alpha, a time of -1, a single point, a time above the
    // 32-bit range and points just outside 0..1, all of which must survive the round trip.
    const QList<InkStroke> strokes = {
        stroke(Qt::red, 0.004, 61250, {{0.1025, 0.2}, {0.11, 0.2075}, {0.125, 0.215}}),
        stroke(QColor(255, 255, 0, 128), 0.012, -1, {{0.5, 0.5}}),
        stroke(Qt::black, 0.25, 3'600'000'000, {{-0.01, 1.02}, {0.0, 0.0}, {1.0, 1.0}}),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("heart.jpg.ink");

    QVERIFY(InkFile::write(path, strokes));
    const InkFile::Contents read = InkFile::read(path);

    QVERIFY2(read.ok(), qPrintable(read.error));
    // Comparing whole lists needs every field to come back equal, so the fractional points must
    // not lose digits in the text form.
    QCOMPARE(read.strokes, strokes);
    // Pins the text on disk: Qt::red is written as #ff0000, and width and coordinates appear as
    // 0.004 and 0.1025, not padded with trailing zeros.
    QVERIFY(TestFiles::read(path).startsWith("voskhorn-ink 1\nstroke #ff0000 0.004 61250 0.1025,0.2 "));
}

void TestInkFile::readsOrRefusesOddFiles_data()
{
    // Each row gives the raw bytes, the number of strokes expected back and a fragment the error
    // must contain; an empty fragment means the read must succeed.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<QString>("error");
    QTest::newRow("whole") << OneStroke << 1 << QString();
    // Lines may end in CR LF, blank lines and lines starting with an unknown word such as tool are
    // skipped, an eight-digit colour is accepted and a time of -1 is allowed.
    QTest::newRow("CR LF, blank and unknown lines")
        << QByteArray("voskhorn-ink 1\r\n\r\ntool pen\r\nstroke #80ffff00 0.01 -1 0.5,0.5\r\nend 1\r\n") << 1 << QString();
    // A file without a final line feed still counts as whole.
    QTest::newRow("no strokes") << QByteArray("voskhorn-ink 1\nend 0") << 0 << QString();
    // Cutting before the end line leaves a complete stroke line, yet zero strokes come back: a
    // file without its end line is refused whole, not read in part.
    QTest::newRow("cut after a stroke") << OneStroke.left(OneStroke.indexOf("end")) << 0 << "cut short";
    QTest::newRow("cut inside a point") << OneStroke.left(OneStroke.indexOf("0.4")) << 0 << "line 2";
    // Empty input and a foreign header fail the same header check.
    QTest::newRow("empty") << QByteArray() << 0 << "not an ink file";
    QTest::newRow("another file") << QByteArray("\x89PNG\r\n") << 0 << "not an ink file";
    // A higher version is refused and named in the error instead of being parsed as version 1.
    QTest::newRow("newer version") << QByteArray("voskhorn-ink 2\nend 0\n") << 0 << "version 2";
    // The end line's number must equal the strokes actually read: end 3 after no strokes fails.
    QTest::newRow("count differs") << QByteArray("voskhorn-ink 1\nend 3\n") << 0 << "count";
    // A coordinate of 1e300, nan or inf, or an x with no y, is refused with an error about the
    // place.
    QTest::newRow("huge coordinate") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0.004 10 1e300,0.2\nend 1\n")
                                    << 0 << "place";
    QTest::newRow("not a number") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0.004 10 nan,inf\nend 1\n")
                                  << 0 << "place";
    QTest::newRow("point without y") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0.004 10 0.5\nend 1\n")
                                     << 0 << "place";
    // A stroke line must carry at least one point.
    QTest::newRow("no points") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0.004 10\nend 1\n") << 0 << "point";
    // A width of zero is refused.
    QTest::newRow("zero width") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0 10 0.5,0.5\nend 1\n") << 0 << "width";
    // Colours must be in # hex form; a colour name is refused.
    QTest::newRow("colour by name") << QByteArray("voskhorn-ink 1\nstroke red 0.004 10 0.5,0.5\nend 1\n") << 0
                                    << "colour";
    // A time of -7 is refused while -1 is accepted in the CR LF row.
    QTest::newRow("time before the lecture") << QByteArray("voskhorn-ink 1\nstroke #ff0000 0.004 -7 0.5,0.5\nend 1\n")
                                             << 0 << "time";
}

void TestInkFile::readsOrRefusesOddFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, strokes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("heart.jpg.ink");
    QVERIFY(TestFiles::write(path, bytes));

    const InkFile::Contents read = InkFile::read(path);

    // The count is checked for refused files too: a failed read returns no strokes at all.
    QCOMPARE(read.strokes.size(), strokes);
    QVERIFY2(error.isEmpty() ? read.ok() : read.error.contains(error), qPrintable(read.error));
    // Every error starts with the file's path, so the message tells which drawing failed.
    if (!error.isEmpty())
        QVERIFY2(read.error.startsWith(path), qPrintable(read.error));
}

void TestInkFile::findsTheDrawingBesideItsSlide_data()
{
    QTest::addColumn<QString>("slide");
    QTest::addColumn<int>("strokes");
    // The drawing on disk is spelt Heart.jpg.INK; pathFor must reach it for the slide name in any
    // case, but not for another slide or for the name without its slide extension.
    QTest::newRow("its own slide") << "heart.jpg" << 1;
    QTest::newRow("slide spelt in another case") << "HEART.JPG" << 1;
    QTest::newRow("slide renamed") << "lung.jpg" << 0;
    QTest::newRow("the drawing's own name is no slide") << "heart" << 0;
}

void TestInkFile::findsTheDrawingBesideItsSlide()
{
    QFETCH(QString, slide);
    QFETCH(int, strokes);
    QTemporaryDir dir;
    QVERIFY(TestFiles::write(dir.filePath("Heart.jpg.INK"), OneStroke));

    // Reading a slide with no drawing still reports ok with zero strokes, so for read a missing
    // file is not an error.
    const InkFile::Contents read = InkFile::read(InkFile::pathFor(dir.filePath(slide)));

    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.strokes.size(), strokes);
}

void TestInkFile::writingNoStrokesRemovesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("heart.jpg.ink");
    QVERIFY(TestFiles::write(path, OneStroke));

    // An empty list deletes the file; the second call checks that this still reports success when
    // the file is already gone.
    QVERIFY(InkFile::write(path, {}));
    QVERIFY(InkFile::write(path, {}));

    // Nothing at all is left in the folder, so no working or backup file stays behind either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestInkFile::aFailedWriteSaysWhichFile()
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("gone/heart.jpg.ink");
    // A non-empty folder stands where the ink file should go.
    QVERIFY(QDir(dir.path()).mkpath("busy/heart.jpg.ink/inside"));
    const QString folderInItsPlace = dir.filePath("busy/heart.jpg.ink");

    QString error;
    // A write into a missing folder fails, and the error names the intended file.
    QVERIFY(!InkFile::write(missingFolder, {stroke(Qt::blue, 0.01, 5, {{0.5, 0.5}})}, &error));
    QVERIFY2(error.contains(missingFolder), qPrintable(error));
    // An empty list asks for removal, which must fail on a folder and leave the folder in place.
    QVERIFY(!InkFile::write(folderInItsPlace, {}, &error));
    QVERIFY2(error.contains(folderInItsPlace), qPrintable(error));
    QVERIFY(QFileInfo(folderInItsPlace).isDir());
}

QTEST_GUILESS_MAIN(TestInkFile)
#include "tst_inkfile.moc"
