#include "platform/defaulthandler.h"
#include "records/recordchart.h"
#include "records/recordchartmodel.h"
#include "records/recordchartwindow.h"
#include "records/recordwriter.h"
#include "support/scripteddialogservice.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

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

LectureRecord lecture(const QList<std::pair<double, int>> &stays)
{
    LectureRecord record;
    record.showName = QStringLiteral("Chest");
    record.began = QDateTime(QDate(2026, 12, 14), QTime(9, 15));
    for (const auto &[stayed, allotted] : stays)
        record.slides.append({int(record.slides.size()) + 1, QStringLiteral("slide%1.jpg").arg(record.slides.size() + 1),
                              record.began, stayed, allotted, RecordedSlide::Left::Next});
    return record;
}

QString writeRecord(const QString &folder, const LectureRecord &record)
{
    RecordWriter writer;
    writer.begin(folder, record.showName, record.began);
    for (const RecordedSlide &slide : record.slides)
        writer.addSlide(slide);
    return writer.path();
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
    void windowDrawsTheNewestAndCompares();
    void exportsPngAndSvg();
    void opensTheRecordInTheSpreadsheet();
    void showWithoutRecordsSaysSo();
};

void TestRecordChart::modelBarsOverrunsAndRunningTotal()
{
    const RecordChartModel model(lecture({{30, 60}, {90, 60}, {60, 60}, {1800, 0}}));
    QCOMPARE(model.bars().size(), 4);
    QCOMPARE(model.bars().at(1).name, "slide2.jpg");
    QCOMPARE(model.bars().at(1).stayedSeconds, 90.0);
    QCOMPARE(model.bars().at(1).allotmentSeconds, 60);
    // Exactly the allotment is no over-run, and a slide without one has none.
    QCOMPARE(model.overrunIndexes(), QList<int>{1});
    QCOMPARE(model.runningMinutes(), QList<QPointF>({{0, 0.5}, {1, 2.0}, {2, 3.0}, {3, 33.0}}));
    QCOMPARE(model.secondsScale(), 2250.0);
    QCOMPARE(RecordChartModel(lecture({{2, 600}})).secondsScale(), RecordChartModel::MinimumSeconds);
    QCOMPARE(model.minutesScale(), 60.0);
    QVERIFY(model.describe(1).contains("slide2.jpg"));
    QVERIFY(model.describe(1).contains("90.0 s of 60 s"));
    QVERIFY(model.describe(4).isEmpty());
    QCOMPARE(RecordChartModel(lecture({{2400, 60}, {2400, 60}})).minutesScale(), 80.0);
}

void TestRecordChart::windowDrawsTheNewestAndCompares()
{
    QTemporaryDir folder;
    LectureRecord lastYear = lecture({{10, 20}, {40, 20}});
    lastYear.began = lastYear.began.addYears(-1);
    const QString older = writeRecord(folder.path(), lastYear);
    const QString newer = writeRecord(folder.path(), lecture({{2, 10}, {5, 10}, {1, 10}, {12, 10}}));
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), "Chest", dialogs, spreadsheet);

    QCOMPARE(window.recordPaths(), QStringList({newer, older}));
    QCOMPARE(window.findChild<QListWidget *>("lectures")->count(), 2);
    QCOMPARE(window.chosen(), 0);
    QChart *chart = window.chartView()->chart();
    const QList<QBarSeries *> bars = seriesOf<QBarSeries>(chart);
    QCOMPARE(bars.size(), 1);
    QBarSet *stayed = bars.first()->barSets().at(1);
    QCOMPARE(stayed->count(), 4);
    QCOMPARE(stayed->at(3), 12.0);
    QCOMPARE(stayed->selectedBars(), QList<int>{3});
    QCOMPARE(stayed->selectedColor(), QColor::fromRgb(RecordChart::Overrun));
    QCOMPARE(seriesOf<QLineSeries>(chart).size(), 2);

    window.findChild<QComboBox *>("compareWith")->setCurrentIndex(2);
    QVERIFY(window.compared());
    QCOMPARE(window.compared()->bars().size(), 2);
    const QList<QLineSeries *> lines = seriesOf<QLineSeries>(window.chartView()->chart());
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last()->points(), QList<QPointF>({{0, 10 / 60.0}, {1, 50 / 60.0}}));

    window.findChild<QListWidget *>("lectures")->setCurrentRow(1);
    QCOMPARE(window.model()->bars().size(), 2);
}

void TestRecordChart::exportsPngAndSvg()
{
    QTemporaryDir folder;
    writeRecord(folder.path(), lecture({{2, 10}, {5, 10}}));
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), "Chest", dialogs, spreadsheet);
    window.resize(800, 500);
    dialogs.saveFileAnswers << folder.filePath("chart.png") << folder.filePath("chart.svg");
    window.findChild<QPushButton *>("exportPng")->click();
    window.findChild<QPushButton *>("exportSvg")->click();

    const QImage png(folder.filePath("chart.png"));
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), window.chartView()->size());
    QFile svg(folder.filePath("chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    QVERIFY(drawing.startsWith("<?xml"));
    QVERIFY(drawing.contains("<svg"));
    QVERIFY(drawing.contains("</svg>"));
    QCOMPARE(dialogs.shown.size(), 2);
    QVERIFY(dialogs.shown.first().defaultText.endsWith("2026-12-14 0915 Chest.png"));

    dialogs.saveFileAnswers << folder.filePath("no such folder/chart.png");
    window.findChild<QPushButton *>("exportPng")->click();
    QCOMPARE(dialogs.shown.last().kind, ScriptedDialogService::Shown::Kind::Message);
}

void TestRecordChart::opensTheRecordInTheSpreadsheet()
{
    QTemporaryDir folder;
    LectureRecord record = lecture({{2, 10}});
    record.showName = QStringLiteral("Chest #1 & more");
    const QString path = writeRecord(folder.path(), record);
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.path(), record.showName, dialogs, spreadsheet);
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QCOMPARE(spreadsheet.opened.size(), 1);
    QCOMPARE(QUrl(spreadsheet.opened.first()).toLocalFile(), path);
    QVERIFY(spreadsheet.opened.first().contains("%23"));

    spreadsheet.answer = DefaultHandler::Outcome::NoneFound;
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().text.contains("CSV"));
}

void TestRecordChart::showWithoutRecordsSaysSo()
{
    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    RecordingHandler spreadsheet;
    RecordChartWindow window(folder.filePath("Records"), "Chest", dialogs, spreadsheet);
    QVERIFY(!window.model());
    QVERIFY(window.chartView()->chart()->title().contains("No lecture"));
    window.findChild<QPushButton *>("openSpreadsheet")->click();
    QVERIFY(spreadsheet.opened.isEmpty());
}

QTEST_MAIN(TestRecordChart)
#include "tst_recordchart.moc"
