#include "records/csvtext.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"
#include "records/recordwriter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The lecture record on disk: what is written reads back the same, names
// cannot lead the file out of the records folder, and a killed writer
// keeps its rows.
class TestLectureRecord : public QObject
{
    Q_OBJECT

private slots:
    void namesReadBackAsWritten_data();
    void namesReadBackAsWritten();
    void quotedFieldsAreSpreadsheetCsv();
    void showNameCannotLeaveTheFolder_data();
    void showNameCannotLeaveTheFolder();
    void recordsOfAShowNewestFirst();
    void killedWriterKeepsEveryRow();
    void cutShortFileKeepsItsWholeRows();
    void unwritableFolderIsReported();
};

void TestLectureRecord::namesReadBackAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "heart.jpg";
    QTest::newRow("comma") << "lungs, left and right.jpg";
    QTest::newRow("quotes") << "the \"silent\" chest.jpg";
    QTest::newRow("line breaks") << "first line\r\nsecond line\nthird";
    QTest::newRow("everything") << "a,\"b\"\r\n,c\"";
    QTest::newRow("not latin") << QString::fromUtf8("Грудная клетка, ½.jpg");
    QTest::newRow("empty") << "";
}

void TestLectureRecord::namesReadBackAsWritten()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QDateTime began(QDate(2026, 12, 14), QTime(9, 15, 3));
    RecordWriter writer;
    QVERIFY(writer.begin(folder.path(), name, began));
    RecordedSlide slide{3, name, began.addSecs(7), 12.5, 40, RecordedSlide::Left::Jump};
    QVERIFY(writer.addSlide(slide));
    slide.left = RecordedSlide::Left::Leave;
    QVERIFY(writer.addSlide(slide));
    QVERIFY(writer.end(began.addSecs(40), 37.0));

    const std::optional<LectureRecord> record = LectureRecord::read(writer.path());
    QVERIFY(record);
    QCOMPARE(record->showName, name);
    QCOMPARE(record->began, began);
    QCOMPARE(record->ended, began.addSecs(40));
    QCOMPARE(record->slides.size(), 2);
    const RecordedSlide &read = record->slides.first();
    QCOMPARE(read.name, name);
    QCOMPARE(read.position, 3);
    QCOMPARE(read.came, began.addSecs(7));
    QCOMPARE(read.stayedSeconds, 12.5);
    QCOMPARE(read.allotmentSeconds, 40);
    QCOMPARE(read.left, RecordedSlide::Left::Jump);
    QCOMPARE(record->slides.last().left, RecordedSlide::Left::Leave);
}

void TestLectureRecord::quotedFieldsAreSpreadsheetCsv()
{
    QCOMPARE(CsvText::row({"a", "b,c", "say \"hi\"", "x\r\ny", ""}),
             QByteArray("a,\"b,c\",\"say \"\"hi\"\"\",\"x\r\ny\",\r\n"));
    QCOMPARE(CsvText::rows("a,\"b,\"\"c\"\"\"\r\n\"d\ne\",f\r\n"),
             QList<QStringList>({{"a", "b,\"c\""}, {"d\ne", "f"}}));
}

void TestLectureRecord::showNameCannotLeaveTheFolder_data()
{
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Auscultation of the Chest" << "2026-12-14 0915 Auscultation of the Chest.csv";
    QTest::newRow("separators") << "../../etc/passwd" << "2026-12-14 0915 .._.._etc_passwd.csv";
    QTest::newRow("backslash") << "a\\b" << "2026-12-14 0915 a_b.csv";
    QTest::newRow("line break") << "one\ntwo" << "2026-12-14 0915 one_two.csv";
    QTest::newRow("nothing") << "" << "2026-12-14 0915 Lecture.csv";
    QTest::newRow("too long") << QString(300, QLatin1Char('x')) << "2026-12-14 0915 " + QString(200, 'x') + ".csv";
}

void TestLectureRecord::showNameCannotLeaveTheFolder()
{
    QFETCH(QString, show);
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    RecordWriter writer;
    QVERIFY(writer.begin(folder.path(), show, QDateTime(QDate(2026, 12, 14), QTime(9, 15))));
    QCOMPARE(writer.path(), folder.filePath(fileName));
    QVERIFY(QFile::exists(writer.path()));
    QCOMPARE(RecordFiles::ofShow(folder.path(), show), QStringList{writer.path()});
}

void TestLectureRecord::recordsOfAShowNewestFirst()
{
    QTemporaryDir folder;
    const QDateTime morning(QDate(2026, 12, 14), QTime(9, 15));
    QStringList written;
    for (const QDateTime &began : {morning, morning.addYears(-1), morning, morning.addSecs(3600)}) {
        RecordWriter writer;
        QVERIFY(writer.begin(folder.path(), "Chest", began));
        written << writer.path();
    }
    RecordWriter other;
    QVERIFY(other.begin(folder.path(), "Chest pains", morning));
    QCOMPARE(QFileInfo(written.at(2)).fileName(), "2026-12-14 0915 Chest (2).csv");
    QCOMPARE(RecordFiles::ofShow(folder.path(), "Chest"),
             QStringList({written.at(3), written.at(2), written.at(0), written.at(1)}));
}

void TestLectureRecord::killedWriterKeepsEveryRow()
{
    QTemporaryDir folder;
    QProcess child;
    child.start(RECORD_WRITING_CHILD, {folder.path(), "5"});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY(child.canReadLine());
    const QString path = QString::fromUtf8(child.readLine()).trimmed();
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const std::optional<LectureRecord> record = LectureRecord::read(path);
    QVERIFY(record);
    QCOMPARE(record->showName, "Crash");
    QVERIFY(record->ended.isNull());
    QCOMPARE(record->slides.size(), 5);
    QCOMPARE(record->slides.last().name, "slide 5.jpg");
}

void TestLectureRecord::cutShortFileKeepsItsWholeRows()
{
    const QByteArray whole = LectureRecord::headerRow()
                             + LectureRecord::beganRow("Chest", QDateTime(QDate(2026, 1, 1), QTime(9, 0)))
                             + LectureRecord::slideRow({1, "a.jpg", {}, 2.0, 10, RecordedSlide::Left::Next});
    const QByteArray cut = whole + LectureRecord::slideRow({2, "b.jpg", {}, 5.0, 10, RecordedSlide::Left::Back}).left(12);
    const std::optional<LectureRecord> record = LectureRecord::fromCsv(cut);
    QVERIFY(record);
    QCOMPARE(record->slides.size(), 1);
    QVERIFY(!LectureRecord::fromCsv("name,stayed\r\na,1\r\n"));
}

void TestLectureRecord::unwritableFolderIsReported()
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("Records"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordWriter writer;
    QVERIFY(!writer.begin(folder.filePath("Records/inside"), "Chest", QDateTime::currentDateTime()));
    QVERIFY(writer.failed());
    QVERIFY(writer.error().contains("Records"));
    QVERIFY(!writer.addSlide({}));
}

QTEST_GUILESS_MAIN(TestLectureRecord)
#include "tst_lecturerecord.moc"
