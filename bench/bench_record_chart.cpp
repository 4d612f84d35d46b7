// Time to open the chart of a 1000-slide lecture record: reading the file,
// building the chart and painting the window once, the median of a few
// openings. Runs offscreen.

#include "platform/defaulthandler.h"
#include "records/recordchartwindow.h"
#include "records/recordwriter.h"

#include "quietservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Slides = 1000;
constexpr int Openings = 7;
const QString ShowFolder = QStringLiteral("/lectures/Long Lecture");

// Answers every request to open a spreadsheet with NoneFound, so the chart window never starts
// another program.
class NoSpreadsheet : public DefaultHandler
{
public:
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

void writeLecture(const QString &folder)
{
    RecordWriter writer;
    const QDateTime began(QDate(2026, 12, 14), QTime(9, 15));
    writer.begin(folder, ShowFolder, began);
    double at = 0.0;
    for (int i = 0; i < Slides; ++i) {
        // Stays cycle through 1 to 11 seconds by i * 37 % 11; the third slide, i = 2, gives 74 %
        // 11 = 8, so it stays 9 seconds.
        const double stayed = 1.0 + (i * 37 % 11);
        // Each slide starts where the stays before it end, so the record covers one unbroken
        // lecture.
        writer.addSlide({i + 1, QStringLiteral("slide %1.jpg").arg(i + 1), began.addMSecs(qint64(at * 1000)), stayed,
                         3 + i % 7, RecordedSlide::Left::Next});
        at += stayed;
    }
}

double openOnce(const QString &folder, SilentDialogs &dialogs, NoSpreadsheet &spreadsheet)
{
    QElapsedTimer clock;
    clock.start();
    RecordChartWindow window(folder, ShowFolder, dialogs, spreadsheet);
    window.resize(1200, 700);
    window.show();
    // repaint paints at once rather than queuing a paint event, so the first painting falls inside
    // the timed span.
    window.chartView()->repaint();
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    // A record that reads short is reported, but its time is still kept.
    if (!window.model() || window.model()->bars().size() != Slides)
        std::fprintf(stderr, "the record did not read whole\n");
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    writeLecture(folder.path());
    SilentDialogs dialogs;
    NoSpreadsheet spreadsheet;
    QList<double> times;
    for (int i = 0; i < Openings; ++i)
        times << openOnce(folder.path(), dialogs, spreadsheet);
    // Sorting lets the middle entry serve as the median; with 7 openings that is index 3, so one
    // slow or fast outlier does not move it.
    std::sort(times.begin(), times.end());
    std::printf("record slides: %d chart open: %.0f ms\n", Slides, times.at(times.size() / 2));
    return 0;
}
