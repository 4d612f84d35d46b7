/*
 * Tests RecordChartModel and RecordChartWindow. The model turns a LectureRecord into one bar per
 * slide position, with stays and allotments summed, and gives the over-run indexes, a running
 * total in minutes and the axis scales. The window lists a show's records from a records folder,
 * charts the chosen one with the chart library, and can add a second lecture's stays and running
 * total for comparison. It takes a dialog service and a DefaultHandler, so the tests script its
 * save dialogs and see what it asks to open. Its buttons export PNG and SVG, open the record's
 * file, and ask for handouts or video by signals carrying the record's path. Records are written
 * with RecordWriter so the window reads real files.
 */
#include "platform/defaulthandler.h"
#include "records/recordchart.h"
#include "records/recordchartmodel.h"
#include "records/recordchartwindow.h"
#include "records/recordfiles.h"
#include "records/recordwriter.h"
#include "support/scripteddialogservice.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

namespace {

// Keeps every address the window asks to open and answers with answer; setting NoneFound takes the
// path where nothing can open the file.
class RecordingHandler : public DefaultHandler
{
public:
    Outcome open(const QString &address) override
    {
        opened << address;
        return answer;
    }
    QStringList opened;
    Outcome answer = Outcome::Started;
};

const QString ShowFolder = QStringLiteral("/lectures/Chest");

// One slide for lectureOf: its position, seconds stayed and seconds allotted.
struct Stay
{
    int position = 0;
    double stayed = 0.0;
    int allotted = 0;
};

// Each slide is named "slide<position>.jpg", comes at the lecture's start and is left by Next.
LectureRecord lectureOf(const QList<Stay> &stays)
{
    LectureRecord record;
    record.showName = QStringLiteral("Chest");
    record.showFolder = ShowFolder;
    record.began = QDateTime(QDate(2026, 12, 14), QTime(9, 15));
    for (const Stay &stay : stays)
        record.slides.append({stay.position, QStringLiteral("slide%1.jpg").arg(stay.position), record.began,
                              stay.stayed, stay.allotted, RecordedSlide::Left::Next});
    return record;
}

// Slides 1, 2, 3 ... in order, each with its stay and allotment.
LectureRecord lecture(const QList<std::pair<double, int>> &stays)
{
    QList<Stay> inOrder;
    for (const auto &[stayed, allotted] : stays)
        inOrder.append({int(inOrder.size()) + 1, stayed, allotted});
    return lectureOf(inOrder);
}

// Begins and fills a record file but never ends it, so its ended time is unset when read back.
QString writeRecord(const QString &folder, const LectureRecord &record)
{
    RecordWriter writer;
    writer.begin(folder, record.showFolder, record.began);
    for (const RecordedSlide &slide : record.slides)
        writer.addSlide(slide);
    return writer.path();
}

// The colour is rebuilt with full alpha because pixels of an RGB32 image read back opaque.
qsizetype pixelsOf(const QImage &image, QRgb colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qRgb(qRed(colour), qGreen(colour), qBlue(colour)) == image.pixel(x, y) ? 1 : 0;
    return count;
}

// The chart the window shows: drawn by the chart library it loaded.
QChart *chartOf(const RecordChartWindow &window)
{
    auto *view = qobject_cast<QChartView *>(window.chartView());
    return view ? view->chart() : nullptr;
}

template <typename Series>
QList<Series *> seriesOf(QChart *chart)
{
    QList<Series *> found;
    for (QAbstractSeries *series : chart->series())
        if (auto *typed = qobject_cast<Series *>(series))
            found << typed;
    return found;
}

} // namespace

// The chart of a lecture: its model without a window, and the window that
// draws it, lists the show's lectures, compares two and exports.
class TestRecordChart : public QObject
{
    Q_OBJECT

private slots:
    void modelBarsOverrunsAndRunningTotal();
    void slideShownTwiceIsOneBar();
    void hoverAndTitleKeepTheirNames_data();
    void hoverAndTitleKeepTheirNames();
    void windowDrawsTheNewestAndCompares();
    void comparesSlideBySlide();
    void axesCoverTheAllotmentsAndNameTheSlides();
    void handoutsAskedForTheLectureChosen();
    void exportsPngAndSvg();
    void opensTheRecordInTheSpreadsheet();
    void offersTheChosenLectureForItsVideo();
    void marksTheLecturesWithTheirVoice();
    void showWithoutRecordsSaysSo();
};

void TestRecordChart::modelBarsOverrunsAndRunningTotal()
{
    // Stays 30, 90, 60 and 1800 s against 60, 60, 60 and no allotment: only slide 2 goes over, and
    // the running minutes are 0.5, 2.0, 3.0 and 33.0. The seconds scale of 2250 is 1.25 times the
    // largest stay of 1800, as 750 is for an allotment of 600. Tiny values fall back to
    // MinimumSeconds. The minutes scale is 60 for 33 minutes in all and 80 for 80.
    const RecordChartModel model(lecture({{30, 60}, {90, 60}, {60, 60}, {1800, 0}}));
    QCOMPARE(model.bars().size(), 4);
    QCOMPARE(model.bars().at(1).name, "slide2.jpg");
    QCOMPARE(model.bars().at(1).stayedSeconds, 90.0);
    QCOMPARE(model.bars().at(1).allotmentSeconds, 60);
    // Exactly the allotment is no over-run, and a slide without one has none.
    QCOMPARE(model.overrunIndexes(), QList<int>{1});
    QCOMPARE(model.runningMinutes(), QList<QPointF>({{0, 0.5}, {1, 2.0}, {2, 3.0}, {3, 33.0}}));
    QCOMPARE(model.secondsScale(), 2250.0);
    QCOMPARE(RecordChartModel(lecture({{2, 600}})).secondsScale(), 750.0);
    QCOMPARE(RecordChartModel(lecture({{2, 4}})).secondsScale(), RecordChartModel::MinimumSeconds);
    QCOMPARE(model.minutesScale(), 60.0);
    QVERIFY(model.describe(1).contains("slide2.jpg"));
    QVERIFY(model.describe(1).contains("90.0 s of 60 s"));
    // Asking about an index past the last bar gives empty text.
    QVERIFY(model.describe(4).isEmpty());
    QCOMPARE(RecordChartModel(lecture({{2400, 60}, {2400, 60}})).minutesScale(), 80.0);
}

// Going back to a slide adds to its bar: its stays and its allotments
// summed, as the pace counts them.
void TestRecordChart::slideShownTwiceIsOneBar()
{
    // Slide 1 shown twice sums to 20 + 15 = 35 s stayed against 30 + 31 = 61 s allotted, so no bar
    // goes over. The running total is 35, 85 and then 90 s, which is 1.5 minutes.
    const RecordChartModel model(lectureOf({{1, 20, 30}, {2, 10, 30}, {1, 15, 31}, {2, 40, 31}, {3, 5, 32}}));
    QCOMPARE(model.bars().size(), 3);
    const RecordChartModel::Bar &first = model.bars().at(0);
    QCOMPARE(first.position, 1);
    QCOMPARE(first.stayedSeconds, 35.0);
    QCOMPARE(first.allotmentSeconds, 61);
    QCOMPARE(first.stays, 2);
    QCOMPARE(model.overrunIndexes(), QList<int>{});
    QCOMPARE(model.runningMinutes(), QList<QPointF>({{0, 35 / 60.0}, {1, 85 / 60.0}, {2, 1.5}}));
    QVERIFY(model.describe(0).contains("shown 2 times"));
}

void TestRecordChart::hoverAndTitleKeepTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "heart.jpg";
    QTest::newRow("one marker") << "%1 heart.jpg";
    QTest::newRow("every marker") << "%1 %2 %3 %4 %5 %6.jpg";
    QTest::newRow("percent") << "100% of the chest.jpg";
}

// Names may hold what looks like a place for an argument: they show as
// they are, and nothing is put into them.
void TestRecordChart::hoverAndTitleKeepTheirNames()
{
    QFETCH(QString, name);
    LectureRecord record = lectureOf({{7, 90, 60}});
    record.slides.first().name = name;
    record.showName = name;
    const RecordChartModel model(record);
    // The title carries the start date and time and the lecture's length: 90 s is 1.5 min.
    QCOMPARE(model.describe(0), "Slide 7: " + name + "\n90.0 s of 60 s allotted (over)");
    QCOMPARE(model.title(), name + ", 2026-12-14 09:15 (1.5 min)");
}

void TestRecordChart::windowDrawsTheNewestAndCompares()
{
    QTemporaryDir folder;
    LectureRecord lastYear = lecture({{10, 20}, {40, 20}});
    lastYear.began = lastYear.began.addYears(-1);
    const QString older = writeRecord(folder.path(), lastYear);
    // The newer lecture stays 2, 5, 1 and 12 s against 10 s each, so only the fourth bar is
    // selected and drawn in the over-run colour.
    const QString newer = writeRecord(folder.path(), lecture({{2, 10}, {5, 10}, {1, 10}, {12, 10}}));
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);

    QCOMPARE(window.recordPaths(), QStringList({newer, older}));
    QCOMPARE(window.findChild<QListWidget *>("lectures")->count(), 2);
    QCOMPARE(window.chosen(), 0);
    QChart *chart = chartOf(window);
    QVERIFY(chart);
    const QList<QBarSeries *> bars = seriesOf<QBarSeries>(chart);
    QCOMPARE(bars.size(), 1);
    // The bar set at index 1 holds the stays.
    QBarSet *stayed = bars.first()->barSets().at(1);
    QCOMPARE(stayed->count(), 4);
    QCOMPARE(stayed->at(3), 12.0);
    QCOMPARE(stayed->selectedBars(), QList<int>{3});
    QCOMPARE(stayed->selectedColor(), QColor::fromRgb(RecordChart::Overrun));
    QCOMPARE(seriesOf<QLineSeries>(chart).size(), 2);

    // Entry 2 of the box picks the older lecture for comparison, which has two bars.
    window.findChild<QComboBox *>("compareWith")->setCurrentIndex(2);
    QVERIFY(window.compared());
    QCOMPARE(window.compared()->bars().size(), 2);
    const QList<QLineSeries *> lines = seriesOf<QLineSeries>(chartOf(window));
    QCOMPARE(lines.size(), 4);
    // Slides 3 and 4, not shown last year, add nothing to its running total.
    QCOMPARE(lines.last()->points(), QList<QPointF>({{0, 10 / 60.0}, {1, 50 / 60.0}, {2, 50 / 60.0}, {3, 50 / 60.0}}));

    // Choosing row 1 of the list makes the older lecture the charted one.
    window.findChild<QListWidget *>("lectures")->setCurrentRow(1);
    QCOMPARE(window.model()->bars().size(), 2);
}

// One Back in the compared lecture, and a slide only it showed: every
// slide still meets its own stays.
void TestRecordChart::comparesSlideBySlide()
{
    QTemporaryDir folder;
    // Last year's positions 1, 2, 1, 2, 3, 5 sum to 14 s for slide 1, 36 for 2, 50 for 3 and 7 for
    // 5. Together with this year's positions 1 to 4 that gives five bars.
    LectureRecord lastYear = lectureOf({{1, 10, 20}, {2, 30, 20}, {1, 4, 20}, {2, 6, 20}, {3, 50, 20}, {5, 7, 20}});
    lastYear.began = lastYear.began.addYears(-1);
    writeRecord(folder.path(), lastYear);
    writeRecord(folder.path(), lecture({{2, 10}, {5, 10}, {1, 10}, {12, 10}}));
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);
    // Charts the newest lecture and compares it with the older one, both as indexes into
    // recordPaths.
    window.choose(0, 1);

    QChart *chart = chartOf(window);
    QVERIFY(chart);
    QBarSet *stayed = seriesOf<QBarSeries>(chart).first()->barSets().at(1);
    QCOMPARE(stayed->count(), 5);
    // Slide 3 stayed 1 s this year, and slide 5, never shown this year, gets a bar of 0.
    QCOMPARE(stayed->at(2), 1.0);
    QCOMPARE(stayed->at(4), 0.0);
    const QList<QLineSeries *> lines = seriesOf<QLineSeries>(chart);
    QCOMPARE(lines.at(2)->name(), "Stayed, compared");
    QCOMPARE(lines.at(2)->points(), QList<QPointF>({{0, 14}, {1, 36}, {2, 50}, {3, 0}, {4, 7}}));
    // The compared running total at slide 3 is 14 + 36 + 50 = 100 s.
    QCOMPARE(lines.at(3)->points().at(2), QPointF(2, 100 / 60.0));
    auto *slides = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).first());
    // The axis runs over every position either lecture showed, labelled by position and name, up
    // to slide 5.
    QCOMPARE(slides->categoriesLabels().last(), "5 slide5.jpg");
}

// The allotments stay on the chart however short the stays, the minutes
// go by quarter hours, and each bar is named by its slide.
void TestRecordChart::axesCoverTheAllotmentsAndNameTheSlides()
{
    QTemporaryDir folder;
    // The seconds axis must reach the 450 s allotment though no stay is over 8 s; the third name
    // is cut with an ellipsis to fit under its bar.
    LectureRecord record = lectureOf({{1, 2, 450}, {2, 5, 10}, {4, 8, 10}});
    record.slides[2].name = "a name far too long to stand whole under its bar.jpg";
    writeRecord(folder.path(), record);
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);

    QChart *chart = chartOf(window);
    QVERIFY(chart);
    const auto *seconds = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).at(0));
    QVERIFY(seconds->max() >= 450);
    const auto *minutes = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).at(1));
    QCOMPARE(minutes->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(minutes->tickAnchor(), 0.0);
    QCOMPARE(minutes->tickInterval(), 15.0);
    QVERIFY(minutes->max() >= RecordChartModel::HourMinutes);
    auto *slides = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).first());
    QCOMPARE(slides->categoriesLabels(),
             QStringList({"1 slide1.jpg", "2 slide2.jpg", QString::fromUtf8("4 a name far too long to…")}));
    // The step grows with the scale: 63 minutes go by 15, 100 by 30 and 300 by 60.
    QCOMPARE(RecordChartModel::minutesStep(63), 15.0);
    QCOMPARE(RecordChartModel::minutesStep(100), 30.0);
    QCOMPARE(RecordChartModel::minutesStep(300), 60.0);
}

void TestRecordChart::handoutsAskedForTheLectureChosen()
{
    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    {
        // With no records the handouts button is disabled.
        RecordChartWindow none(folder.path(), ShowFolder, dialogs, spreadsheet);
        QVERIFY(!none.findChild<QPushButton *>("exportHandouts")->isEnabled());
    }
    writeRecord(folder.path(), lecture({{2, 10}, {5, 10}}));
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);
    QSignalSpy asked(&window, &RecordChartWindow::handoutsRequested);
    window.findChild<QPushButton *>("exportHandouts")->click();
    QCOMPARE(asked.count(), 1);
    // The signal carries the chosen record's path, which is the newest at first.
    QCOMPARE(asked.first().first().toString(), window.recordPaths().first());
}

void TestRecordChart::exportsPngAndSvg()
{
    QTemporaryDir folder;
    writeRecord(folder.path(), lecture({{2, 10}, {5, 10}}));
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);
    // A fixed size gives the PNG, sized like the chart view, enough pixels of each colour.
    window.resize(800, 500);
    // The scripted dialog answers the two save dialogs in turn.
    dialogs.saveFileAnswers << folder.filePath("chart.png") << folder.filePath("chart.svg");
    window.findChild<QPushButton *>("exportPng")->click();
    window.findChild<QPushButton *>("exportSvg")->click();

    const QImage png = QImage(folder.filePath("chart.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), window.chartView()->size());
    QVERIFY(pixelsOf(png, RecordChart::Stayed) > 100);
    QVERIFY(pixelsOf(png, RecordChart::Allotment) > 100);
    QFile svg(folder.filePath("chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    QVERIFY(drawing.startsWith("<?xml"));
    QVERIFY(drawing.contains("</svg>"));
    QVERIFY(drawing.contains(window.model()->title().toHtmlEscaped().toUtf8()));
    QCOMPARE(dialogs.shown.size(), 2);
    // The name offered at first is the record's own, ending in .png.
    QVERIFY(dialogs.shown.first().defaultText.endsWith("2026-12-14 0915 Chest.png"));

    // A folder that does not exist cannot take the file, and the window shows a message instead.
    dialogs.saveFileAnswers << folder.filePath("no such folder/chart.png");
    window.findChild<QPushButton *>("exportPng")->click();
    QCOMPARE(dialogs.shown.last().kind, ScriptedDialogService::Shown::Kind::Message);
}

void TestRecordChart::opensTheRecordInTheSpreadsheet()
{
    QTemporaryDir folder;
    LectureRecord record = lecture({{2, 10}});
    // The '#' in the path must reach the handler escaped as %23 in a file URL, so it is not taken
    // for a fragment.
    record.showFolder = QStringLiteral("/lectures/Chest #1 & more");
    const QString path = writeRecord(folder.path(), record);
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), record.showFolder, dialogs, spreadsheet);
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QCOMPARE(spreadsheet.opened.size(), 1);
    QCOMPARE(QUrl(spreadsheet.opened.first()).toLocalFile(), path);
    QVERIFY(spreadsheet.opened.first().contains("%23"));

    // When nothing can open the file, the window's message mentions CSV.
    spreadsheet.answer = DefaultHandler::Outcome::NoneFound;
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().text.contains("CSV"));
}

// A lecture with its voice recording beside it is marked; an empty file
// (a microphone that gave nothing) is no recording.
void TestRecordChart::marksTheLecturesWithTheirVoice()
{
    QTemporaryDir folder;
    QStringList paths;
    // The hours 8, 9 and 10 are prepended, so paths run newest first. A voice file with content
    // goes beside the 10:00 lecture and an empty one beside the 9:00 lecture, so only the first
    // row is marked by role, text and icon.
    for (int hour = 8; hour <= 10; ++hour) {
        LectureRecord record = lecture({{2, 10}});
        record.began.setTime(QTime(hour, 0));
        paths.prepend(writeRecord(folder.path(), record));
    }
    const QList<QByteArray> voices = {"OggS voice", ""};
    for (qsizetype i = 0; i < voices.size(); ++i) {
        QFile voice(RecordFiles::voiceOf(paths.at(i)));
        QVERIFY(voice.open(QIODevice::WriteOnly));
        voice.write(voices.at(i));
    }
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);
    QCOMPARE(window.recordPaths(), paths);
    const QListWidget *list = window.findChild<QListWidget *>("lectures");
    QStringList marked;
    for (int row = 0; row < list->count(); ++row)
        marked << QStringLiteral("%1 %2 %3")
                      .arg(list->item(row)->data(RecordChartWindow::HasVoiceRole).toBool())
                      .arg(list->item(row)->text().endsWith("(voice)"))
                      .arg(!list->item(row)->icon().isNull());
    QCOMPARE(marked, (QStringList{"1 1 1", "0 0 0", "0 0 0"}));
}

void TestRecordChart::offersTheChosenLectureForItsVideo()
{
    QTemporaryDir folder;
    LectureRecord record = lecture({{2, 10}});
    record.showFolder = ShowFolder;
    const QString path = writeRecord(folder.path(), record);
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), ShowFolder, dialogs, spreadsheet);
    QSignalSpy asked(&window, &RecordChartWindow::videoExportRequested);
    window.findChild<QPushButton *>("exportVideo")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), path);

    // A records folder that does not exist gives no lectures, and the button sends nothing.
    RecordChartWindow empty(folder.filePath("none"), ShowFolder, dialogs, spreadsheet);
    QSignalSpy none(&empty, &RecordChartWindow::videoExportRequested);
    empty.findChild<QPushButton *>("exportVideo")->click();
    QVERIFY(none.isEmpty());
}

void TestRecordChart::showWithoutRecordsSaysSo()
{
    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    // The records folder is never created: no model, but a chart titled "No lecture", and the
    // spreadsheet button opens nothing.
    RecordChartWindow window(folder.filePath("Records"), ShowFolder, dialogs, spreadsheet);
    QVERIFY(!window.model());
    QVERIFY(chartOf(window));
    QVERIFY(chartOf(window)->title().contains("No lecture"));
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QVERIFY(spreadsheet.opened.isEmpty());
}

QTEST_MAIN(TestRecordChart)
#include "tst_recordchart.moc"
