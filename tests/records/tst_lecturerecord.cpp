/*
 * Exercises the lecture record files from writing to reading. RecordWriter begins a CSV file named
 * by RecordFiles::fileName in a records folder, appends slide rows and events, and ends it with an
 * ended row. LectureRecord reads a file or bytes back, and CsvText quotes and splits fields.
 * RecordFiles::ofShow lists a show's readable records newest first, and LectureEvents keeps a
 * separate events file beside each record. Writers are used in the order begin, addSlide or
 * addEvent, end; after a failed begin, failed() and error() report it and addSlide refuses.
 * Several tests build bytes straight from the row helpers to check how old, cut short or odd files
 * are read.
 */
#include "records/csvtext.h"
#include "records/lectureevents.h"
#include "records/lecturerecord.h"
#include "records/recordfiles.h"
#include "records/recordwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Shared start time; its date and minute appear in the expected file names as "2026-12-14 0915".
const QDateTime Morning(QDate(2026, 12, 14), QTime(9, 15));

// Files grow no larger than a few bytes while one stands, as on a full
// disk; writing past that fails instead of raising a signal.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // SIGXFSZ is ignored before the lower limit takes hold, since by default the first write
        // past it would end the whole test process rather than fail.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft one back.
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Restores the limit and the former handler, so later tests write files of any size again.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// Begins a record and returns its path with no slide rows and no ended row, or an empty string
// when begin fails.
QString recordOf(const QString &folder, const QString &showFolder, const QDateTime &began = Morning)
{
    RecordWriter writer;
    return writer.begin(folder, showFolder, began) ? writer.path() : QString();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A record as it was written before stays were whole milliseconds and
// before records kept the show's path.
QByteArray oldRecord(const QString &showName)
{
    // The old layout has "Stayed (s)" with decimal seconds and no folder row; the show name goes
    // into the Began row unquoted, so callers pass names without commas or quotes.
    return "Event,Slide,Name,Time,Stayed (s),Allotment (s),Left by\r\n"
           "Began,," + showName.toUtf8() + ",2025-12-14 09:15:00,,,\r\n"
           "Slide,1,a.jpg,2025-12-14 09:15:00,12.5,60,next\r\n";
}

} // namespace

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
    void staysAreWholeMilliseconds_data();
    void staysAreWholeMilliseconds();
    void oldRecordsInDecimalSecondsStillRead();
    void showNameCannotLeaveTheFolder_data();
    void showNameCannotLeaveTheFolder();
    void recordsOfAShowNewestFirst();
    void recordsBelongToTheShowsWholePath();
    void oldRecordsBelongToTheShowTheyName();
    void recordWithoutItsFirstRowsIsRemoved_data();
    void recordWithoutItsFirstRowsIsRemoved();
    void unreadableFilesAreNobodysRecord();
    void killedWriterKeepsEveryRow();
    void cutShortFileKeepsItsWholeRows_data();
    void cutShortFileKeepsItsWholeRows();
    void unwritableFolderIsReported();
    void eventsReadBackPassingOverOddRows_data();
    void eventsReadBackPassingOverOddRows();
    void eventsOfEachVersion_data();
    void eventsOfEachVersion();
    void eventsGoBesideTheRecordAndLeaveItReadable();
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
    // The name becomes one folder of the show's path, yet the show name read back is always the
    // last folder, "Chest".
    const QString show = "/lectures/" + name + "/Chest";
    RecordWriter writer;
    QVERIFY(writer.begin(folder.path(), show, began));
    // Position 3, the name, came 7 s after the start, stayed 12.5 s, allotment 40 s, left by Jump;
    // the second row differs only in Leave.
    RecordedSlide slide{3, name, began.addSecs(7), 12.5, 40, RecordedSlide::Left::Jump};
    QVERIFY(writer.addSlide(slide));
    slide.left = RecordedSlide::Left::Leave;
    QVERIFY(writer.addSlide(slide));
    QVERIFY(writer.end(began.addSecs(40), 37.0));

    const std::optional<LectureRecord> record = LectureRecord::read(writer.path());
    QVERIFY(record);
    QCOMPARE(record->showName, "Chest");
    // The folder comes back cleaned: for the empty name "/lectures//Chest" reads back as
    // "/lectures/Chest".
    QCOMPARE(record->showFolder, QDir::cleanPath(show));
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
    // A field holding a comma, quote or line break is wrapped in quotes with its inner quotes
    // doubled; plain and empty fields stay bare, and each row ends in CRLF. rows splits them back,
    // keeping a line break inside quotes as part of the field.
    QCOMPARE(CsvText::row({"a", "b,c", "say \"hi\"", "x\r\ny", ""}),
             QByteArray("a,\"b,c\",\"say \"\"hi\"\"\",\"x\r\ny\",\r\n"));
    QCOMPARE(CsvText::rows("a,\"b,\"\"c\"\"\"\r\n\"d\ne\",f\r\n"),
             QList<QStringList>({{"a", "b,\"c\""}, {"d\ne", "f"}}));
}

// A spreadsheet set to a decimal comma takes "12.5" for text; whole
// milliseconds read as numbers everywhere.
void TestLectureRecord::staysAreWholeMilliseconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("written");
    QTest::newRow("half second") << 12.5 << "12500";
    QTest::newRow("rounded down") << 0.0004 << "0";
    QTest::newRow("rounded up") << 3599.9996 << "3600000";
    QTest::newRow("long stay") << 5400.25 << "5400250";
}

void TestLectureRecord::staysAreWholeMilliseconds()
{
    QFETCH(double, seconds);
    QFETCH(QString, written);
    // Header, one slide row and one ended row all carry the same stay, and the fifth column of
    // each must hold whole milliseconds: 12.5 s gives 12500, 0.0004 s gives 0 and 3599.9996 s
    // rounds up to 3600000.
    const QList<QStringList> rows = CsvText::rows(LectureRecord::headerRow()
                                                  + LectureRecord::slideRow({1, "a.jpg", Morning, seconds, 60, {}})
                                                  + LectureRecord::endedRow(Morning, seconds));
    QCOMPARE(rows.at(0).at(4), "Stayed (ms)");
    QCOMPARE(rows.at(1).at(4), written);
    QCOMPARE(rows.at(2).at(4), written);
    const std::optional<LectureRecord> record = LectureRecord::fromCsv(
        LectureRecord::headerRow() + LectureRecord::slideRow({1, "a.jpg", Morning, seconds, 60, {}}));
    QVERIFY(record);
    // Reading divides by 1000, so 12500 becomes 12.5 again; rounding has dropped anything below a
    // millisecond, so the written value is the one compared, not seconds.
    QCOMPARE(record->slides.first().stayedSeconds, written.toDouble() / 1000.0);
}

void TestLectureRecord::oldRecordsInDecimalSecondsStillRead()
{
    // Under the old "Stayed (s)" header, 12.5 is read as seconds rather than milliseconds, and
    // with no folder row the folder stays empty.
    const std::optional<LectureRecord> record = LectureRecord::fromCsv(oldRecord("Chest"));
    QVERIFY(record);
    QCOMPARE(record->showName, "Chest");
    QVERIFY(record->showFolder.isEmpty());
    QCOMPARE(record->slides.size(), 1);
    QCOMPARE(record->slides.first().stayedSeconds, 12.5);
}

void TestLectureRecord::showNameCannotLeaveTheFolder_data()
{
    QTest::addColumn<QString>("show");
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("fileName");
    // A file name is the date, a space, the time as hhmm, an optional "-copy" for copies after the
    // first, a space, the cleaned show name and ".csv". Slashes, backslashes and line breaks
    // become '_', so "../../etc/passwd" stays one name inside the records folder. An empty name
    // becomes "Lecture" and a long one is cut to 200 characters.
    QTest::newRow("plain") << "Auscultation of the Chest" << 1 << "2026-12-14 0915 Auscultation of the Chest.csv";
    QTest::newRow("separators") << "../../etc/passwd" << 1 << "2026-12-14 0915 .._.._etc_passwd.csv";
    QTest::newRow("backslash") << "a\\b" << 1 << "2026-12-14 0915 a_b.csv";
    QTest::newRow("line break") << "one\ntwo" << 1 << "2026-12-14 0915 one_two.csv";
    QTest::newRow("nothing") << "" << 1 << "2026-12-14 0915 Lecture.csv";
    QTest::newRow("too long") << QString(300, QLatin1Char('x')) << 1
                              << "2026-12-14 0915 " + QString(200, 'x') + ".csv";
    // The second lecture of a minute cannot take the name of a show "X (2)".
    QTest::newRow("second copy") << "X" << 2 << "2026-12-14 0915-2 X.csv";
    QTest::newRow("show named like a copy") << "X (2)" << 1 << "2026-12-14 0915 X (2).csv";
}

void TestLectureRecord::showNameCannotLeaveTheFolder()
{
    QFETCH(QString, show);
    QFETCH(int, copy);
    QFETCH(QString, fileName);
    QCOMPARE(RecordFiles::fileName(Morning, show, copy), fileName);
}

void TestLectureRecord::recordsOfAShowNewestFirst()
{
    QTemporaryDir folder;
    QStringList written;
    // The first and third begin in the same minute, so the third gets "-2" after the time. ofShow
    // lists newest first: the one an hour later, then the two at 09:15 with the copy before the
    // first, then last year's.
    for (const QDateTime &began : {Morning, Morning.addYears(-1), Morning, Morning.addSecs(3600)})
        written << recordOf(folder.path(), "/shows/Chest", began);
    // "Chest pains" starts with "Chest", yet its record must not be listed for "/shows/Chest".
    QVERIFY(!recordOf(folder.path(), "/shows/Chest pains").isEmpty());
    QCOMPARE(QFileInfo(written.at(0)).fileName(), "2026-12-14 0915 Chest.csv");
    QCOMPARE(QFileInfo(written.at(2)).fileName(), "2026-12-14 0915-2 Chest.csv");
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/shows/Chest"),
             QStringList({written.at(3), written.at(2), written.at(0), written.at(1)}));
}

// Shows in folders of the same name, and a show named like a second
// lecture's file, each keep their own records.
void TestLectureRecord::recordsBelongToTheShowsWholePath()
{
    QTemporaryDir folder;
    const QStringList shows = {"/courses/Anatomy/Lecture 1", "/courses/Physiology/Lecture 1", "/courses/X",
                               "/courses/X (2)"};
    QList<QStringList> written(shows.size());
    // Shows are written from last to first and each new record is prepended, so every list ends up
    // newest first, as ofShow returns it; the second round begins a day later.
    for (int round = 0; round < 2; ++round)
        for (qsizetype show = shows.size() - 1; show >= 0; --show)
            written[show].prepend(recordOf(folder.path(), shows.at(show), Morning.addDays(round)));
    for (qsizetype show = 0; show < shows.size(); ++show)
        QCOMPARE(RecordFiles::ofShow(folder.path(), shows.at(show)), written.at(show));
    // The asked path is compared after cleaning, so "./" and a trailing slash name the same show.
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/courses/Anatomy/./Lecture 1/"), written.first());
    // A show with the same last folder under another parent owns none of these records.
    QVERIFY(RecordFiles::ofShow(folder.path(), "/elsewhere/Lecture 1").isEmpty());
}

// Records that kept no path go by the show's name they kept, not by their
// file's name.
void TestLectureRecord::oldRecordsBelongToTheShowTheyName()
{
    QTemporaryDir folder;
    // The file name looks like a second copy of X, but the Began row names "X", so "/courses/X"
    // gets it and "/courses/X (2)" does not. "Lecture 1" matches the last folder of
    // "/courses/Anatomy/Lecture 1".
    const QString ofX = folder.filePath("2025-12-14 0915 X (2).csv");
    writeFile(ofX, oldRecord("X"));
    const QString ofLecture = folder.filePath("2025-12-14 0915 Lecture 1.csv");
    writeFile(ofLecture, oldRecord("Lecture 1"));
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/courses/X"), QStringList{ofX});
    QVERIFY(RecordFiles::ofShow(folder.path(), "/courses/X (2)").isEmpty());
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/courses/Anatomy/Lecture 1"), QStringList{ofLecture});
}

void TestLectureRecord::recordWithoutItsFirstRowsIsRemoved_data()
{
    QTest::addColumn<int>("roomForBytes");
    // A limit of 0 lets no byte be written; 20 lets only part of the header in.
    QTest::newRow("nothing written") << 0;
    QTest::newRow("header cut short") << 20;
}

void TestLectureRecord::recordWithoutItsFirstRowsIsRemoved()
{
    QFETCH(int, roomForBytes);
    QTemporaryDir folder;
    RecordWriter writer;
    bool begun = true;
    {
        // The limit holds just for begin and is lifted at the end of this block, before any checks
        // touch the disk.
        const FileSizeLimit full{rlim_t(roomForBytes)};
        begun = writer.begin(folder.path(), "/shows/Chest", Morning);
    }
    QVERIFY(!begun);
    QVERIFY(writer.failed());
    QVERIFY(writer.error().contains("Chest.csv"));
    QVERIFY(writer.path().isEmpty());
    // A begin that could not write its header leaves no file behind and no path, though its error
    // still names the file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    QVERIFY(!writer.addSlide({}));
}

void TestLectureRecord::unreadableFilesAreNobodysRecord()
{
    QTemporaryDir folder;
    // An empty file and a CSV without the record's header are passed over, so only last year's
    // record is listed, although the other two are newer.
    writeFile(folder.filePath("2026-12-14 0915 Chest.csv"), "");
    writeFile(folder.filePath("2026-12-14 0916 Chest.csv"), "name,stayed\r\na,1\r\n");
    const QString readable = recordOf(folder.path(), "/shows/Chest", Morning.addYears(-1));
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/shows/Chest"), QStringList{readable});
}

void TestLectureRecord::killedWriterKeepsEveryRow()
{
    QTemporaryDir folder;
    QProcess child;
    // RECORD_WRITING_CHILD is the helper program, given the folder and five rows; QTRY_VERIFY
    // waits until it prints its path, which it does only after all rows are written.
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

void TestLectureRecord::cutShortFileKeepsItsWholeRows_data()
{
    QTest::addColumn<QByteArray>("lastRow");
    QTest::addColumn<bool>("isSlide");
    QTest::newRow("slide") << LectureRecord::slideRow(
        {2, "b, \"quoted\".jpg", Morning, 5.0, 10, RecordedSlide::Left::Back}) << true;
    QTest::newRow("ended") << LectureRecord::endedRow(Morning.addSecs(7), 7.0) << false;
}

// The file may end anywhere in the row being written when the program is
// killed: the rows before it are kept and the cut row only when it is whole.
void TestLectureRecord::cutShortFileKeepsItsWholeRows()
{
    QFETCH(QByteArray, lastRow);
    QFETCH(bool, isSlide);
    const QByteArray whole = LectureRecord::headerRow() + LectureRecord::beganRow("Chest", Morning)
                             + LectureRecord::folderRow("/shows/Chest")
                             + LectureRecord::slideRow({1, "a.jpg", Morning, 2.0, 10, RecordedSlide::Left::Next});
    // Rows end in CRLF, two bytes. Every prefix of the last row is tried, from nothing to the
    // whole row, and a row counts as whole once at most its line end is missing: for a row of n
    // bytes, cuts n-2 to n keep it.
    const qsizetype lineEnd = 2;
    for (qsizetype cut = 0; cut <= lastRow.size(); ++cut) {
        const std::optional<LectureRecord> record = LectureRecord::fromCsv(whole + lastRow.left(cut));
        QVERIFY(record);
        const bool rowWhole = cut >= lastRow.size() - lineEnd;
        QCOMPARE(record->slides.size(), rowWhole && isSlide ? 2 : 1);
        QCOMPARE(record->slides.first().name, "a.jpg");
        QCOMPARE(record->showFolder, "/shows/Chest");
        // Only a whole ended row sets ended; a cut row of either kind leaves the first slide and
        // the folder as they were.
        QCOMPARE(record->ended.isNull(), !rowWhole || isSlide);
        if (rowWhole && isSlide)
            QCOMPARE(record->slides.last().left, RecordedSlide::Left::Back);
    }
    // Bytes without the record's header are no record at all.
    QVERIFY(!LectureRecord::fromCsv("name,stayed\r\na,1\r\n"));
}

void TestLectureRecord::unwritableFolderIsReported()
{
    QTemporaryDir folder;
    // A plain file named "Records" stands where a folder must be made, so "Records/inside" cannot
    // be created and the error names it.
    QFile blocker(folder.filePath("Records"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecordWriter writer;
    QVERIFY(!writer.begin(folder.filePath("Records/inside"), "/shows/Chest", QDateTime::currentDateTime()));
    QVERIFY(writer.failed());
    QVERIFY(writer.error().contains("Records"));
    QVERIFY(!writer.addSlide({}));
}

void TestLectureRecord::eventsReadBackPassingOverOddRows_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("events");
    // Fields are kind, time in ms, slide, value and length in ms, and the expected strings give
    // the kind as its number. The clip's value holds a comma, so it is quoted and read back whole.
    // Each bad case expects the clip alone, showing that the bad row before it is skipped and
    // reading goes on.
    const QByteArray clip = LectureEvents::row({LectureEvent::Kind::Clip, 3000, 2, "/shows/a, b.1", 0});
    QTest::newRow("every kind") << LectureEvents::row({LectureEvent::Kind::Transition, 0, 1, "17", 800})
                                       + LectureEvents::row({LectureEvent::Kind::MovieStarted, 2000, 2, "m.avi", 0})
                                       + clip
                                       + LectureEvents::row({LectureEvent::Kind::MovieStopped, 4000, 2, "m.avi", 0})
                                       + LectureEvents::row({LectureEvent::Kind::Cover, 4500, 3, "black", 0})
                                       + LectureEvents::row({LectureEvent::Kind::Overview, 5000, 3, "open", 0})
                                << QStringList{"0 0 1 17 800", "1 2000 2 m.avi 0", "3 3000 2 /shows/a, b.1 0",
                                               "2 4000 2 m.avi 0", "4 4500 3 black 0", "5 5000 3 open 0"};
    QTest::newRow("a kind of a later version") << "Laser,100,1,,\r\n" + clip << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("negative time") << "Cover,-5,1,black,\r\n" + clip << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("time not a number") << "Cover,soon,1,black,\r\n" + clip << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("negative length") << "Transition,5,1,3,-400\r\n" + clip << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("fields missing") << "Cover,5,1\r\n" + clip << QStringList{"3 3000 2 /shows/a, b.1 0"};
    // An empty slide field reads as 0 and the row is kept.
    QTest::newRow("no slide") << QByteArray("Cover,7,,white,\r\n") << QStringList{"4 7 0 white 0"};
    // Events come back ordered by time: the cover at 9000 ms, written first, follows the clip at
    // 3000 ms, and its empty value reads as empty.
    QTest::newRow("out of order") << "Cover,9000,4,,\r\n" + clip
                                  << QStringList{"3 3000 2 /shows/a, b.1 0", "4 9000 4  0"};
    // A last row without its line end is dropped.
    QTest::newRow("last row cut short") << clip + "Cover,4500,3,bla" << QStringList{"3 3000 2 /shows/a, b.1 0"};
    // A stroke value holds a colour as #rrggbb, two numbers and points as x,y pairs. The cases
    // below drop a stroke with no points, one with a point at 7.5, off the picture, and one whose
    // colour is a word. The blank page row gives no length, which reads back as 0.
    const QString stroke = "#ff0000 0.006 6000 0.1,0.2 0.3,0.4";
    QTest::newRow("drawings") << LectureEvents::row({LectureEvent::Kind::Stroke, 6000, 2, stroke, 450})
                                     + LectureEvents::row({LectureEvent::Kind::KeptStroke, 7000, 3, stroke, 0})
                                     + LectureEvents::row({LectureEvent::Kind::StrokeTakenBack, 7500, 3, "", 0})
                                     + LectureEvents::row({LectureEvent::Kind::DrawingCleared, 8000, 3, "", 0})
                                     + LectureEvents::row({LectureEvent::Kind::BlankPage, 9000, 4, "Blank page 1.png"})
                              << QStringList{"6 6000 2 " + stroke + " 450", "7 7000 3 " + stroke + " 0",
                                             "8 7500 3  0", "9 8000 3  0", "10 9000 4 Blank page 1.png 0"};
    QTest::newRow("stroke without points") << "Stroke,100,1,#ff0000 0.006 100,300\r\n" + clip
                                           << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("stroke off the picture") << "Kept stroke,100,1,\"#ff0000 0.006 100 7.5,0.5\",\r\n" + clip
                                            << QStringList{"3 3000 2 /shows/a, b.1 0"};
    QTest::newRow("stroke of no colour") << "Stroke,100,1,\"red 0.006 100 0.5,0.5\",40\r\n" + clip
                                         << QStringList{"3 3000 2 /shows/a, b.1 0"};
}

void TestLectureRecord::eventsOfEachVersion_data()
{
    QTest::addColumn<QByteArray>("versionRow");
    QTest::addColumn<int>("events");
    QTest::newRow("first version, without a version row") << QByteArray() << 1;
    // A "Version" row carries its number in the value field: 2 is read and a missing row counts as
    // the first version, while 3 or a number that is not one means no events are read.
    QTest::newRow("this version") << QByteArray("Version,0,,2,\r\n") << 1;
    QTest::newRow("a later version") << QByteArray("Version,0,,3,\r\n") << 0;
    QTest::newRow("version not a number") << QByteArray("Version,0,,two,\r\n") << 0;
}

// Files of the first version are read as they are; a file whose rows
// changed their meaning since is not read at all.
void TestLectureRecord::eventsOfEachVersion()
{
    QFETCH(QByteArray, versionRow);
    QFETCH(int, events);
    // headerRow has more than one line; only its first line, the column names, is kept, so each
    // case brings its own version row.
    const QByteArray header = LectureEvents::headerRow().left(LectureEvents::headerRow().indexOf('\n') + 1);
    const QByteArray cover = LectureEvents::row({LectureEvent::Kind::Cover, 4500, 3, "black", 0});
    QCOMPARE(LectureEvents::fromCsv(header + versionRow + cover).size(), events);
}

void TestLectureRecord::eventsReadBackPassingOverOddRows()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, events);
    QStringList read;
    for (const LectureEvent &event : LectureEvents::fromCsv(LectureEvents::headerRow() + rows))
        read << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(int(event.kind))
                    .arg(event.atMs)
                    .arg(event.slide)
                    .arg(event.value)
                    .arg(event.lengthMs);
    QCOMPARE(read, events);
    // The same rows under the record's header give no events: reading needs the events header.
    QVERIFY(LectureEvents::fromCsv(LectureRecord::headerRow() + rows).isEmpty());
}

// The events have a file of their own: the record's rows stay as every
// version reads them, and the events file is no record to be listed.
void TestLectureRecord::eventsGoBesideTheRecordAndLeaveItReadable()
{
    QTemporaryDir folder;
    RecordWriter writer;
    QVERIFY(writer.begin(folder.path(), "/shows/Chest", Morning));
    // The event is added between two slide rows yet must not enter the record file, so both slides
    // and the ended row still read back.
    const LectureEvent cover{LectureEvent::Kind::Cover, 1500, 1, "white", 0};
    QVERIFY(writer.addSlide({1, "a.jpg", Morning, 2.0, 10, RecordedSlide::Left::Next}));
    QVERIFY(writer.addEvent(cover));
    QVERIFY(writer.addSlide({2, "b.jpg", Morning.addSecs(2), 3.0, 10, RecordedSlide::Left::Leave}));
    QVERIFY(writer.end(Morning.addSecs(5), 5.0));

    const std::optional<LectureRecord> record = LectureRecord::read(writer.path());
    QVERIFY(record);
    QCOMPARE(record->slides.size(), 2);
    QVERIFY(!record->ended.isNull());
    QCOMPARE(LectureEvents::readBeside(writer.path()), QList<LectureEvent>{cover});
    // pathFor swaps the record's ".csv", 4 characters, for an ending of 7 and keeps the rest of
    // the name.
    QCOMPARE(LectureEvents::pathFor(writer.path()).chopped(7), writer.path().chopped(4));
    // The events file beside the record is not listed as a record of the show.
    QCOMPARE(RecordFiles::ofShow(folder.path(), "/shows/Chest"), QStringList{writer.path()});
}

QTEST_GUILESS_MAIN(TestLectureRecord)
#include "tst_lecturerecord.moc"
