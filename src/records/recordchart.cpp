/*
 * Builds a Qt Charts chart from one lecture's model and, when given, a compared one. Both models
 * are first lined up so their bars cover the same slides in the same order. Then a slide axis
 * along the bottom, a seconds axis on the left for the bars and a minutes axis on the right for
 * the running totals and the hour line are added, and each series is attached to the slide axis
 * and one of the other two. The result is a newly made chart handed to the caller.
 */
#include "records/recordchart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>

#include <memory>
#include <optional>

namespace {

QValueAxis *addAxis(QChart *chart, const QString &title, double top, Qt::Alignment side)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, top);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axis, side);
    return axis;
}

// The bars stand at 0, 1, 2 ...; the labels name their slides, about
// twenty of them however long the lecture.
QValueAxis *slideAxis(QChart *chart, const RecordChartModel &model)
{
    // QCategoryAxis is a QValueAxis, so it can be returned as one and attached like the other
    // axes.
    auto *axis = new QCategoryAxis;
    axis->setTitleText(QStringLiteral("Slides"));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsAngle(-90);
    const int count = int(model.bars().size());
    // Example: 45 bars give a step of (45 + 19) / 20 = 3, so the bars at 0, 3, 6 ... 42 are
    // labelled, 15 labels in all.
    const int step = std::max(1, (count + 19) / 20);
    for (int index = 0; index < count; index += step)
        axis->append(model.label(index), index);
    // The range runs half a bar past each end; with no bars it still spans one bar's width, from
    // -0.5 to 0.5.
    axis->setRange(-0.5, std::max(count, 1) - 0.5);
    chart->addAxis(axis, Qt::AlignBottom);
    return axis;
}

void attach(QChart *chart, QAbstractSeries *series, QValueAxis *x, QValueAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries *line(const QString &name, const QList<QPointF> &points, QColor colour, Qt::PenStyle style)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->replace(points);
    series->setPen(QPen(colour, 2, style));
    return series;
}

QList<QPointF> stays(const RecordChartModel &model)
{
    QList<QPointF> points;
    points.reserve(model.bars().size());
    // Each point's x is its index, matching the bars standing at 0, 1, 2 ...
    for (const RecordChartModel::Bar &bar : model.bars())
        points << QPointF(points.size(), bar.stayedSeconds);
    return points;
}

QBarSeries *barsOf(const RecordChartModel &model)
{
    auto *allotted = new QBarSet(QStringLiteral("Allotment"));
    auto *stayed = new QBarSet(QStringLiteral("Stayed"));
    allotted->setColor(QColor::fromRgb(RecordChart::Allotment));
    stayed->setColor(QColor::fromRgb(RecordChart::Stayed));
    stayed->setSelectedColor(QColor::fromRgb(RecordChart::Overrun));
    QList<qreal> allotments;
    QList<qreal> seconds;
    for (const RecordChartModel::Bar &bar : model.bars()) {
        allotments << bar.allotmentSeconds;
        seconds << bar.stayedSeconds;
    }
    allotted->append(allotments);
    stayed->append(seconds);
    // Over-run bars are marked selected, so their selected colour shows them in red.
    stayed->selectBars(model.overrunIndexes());
    auto *series = new QBarSeries;
    series->setBarWidth(0.9);
    series->append(allotted);
    series->append(stayed);
    // The hover handler holds its own copy of the model, since the model build passes in is a
    // local that is gone once the chart is returned.
    auto described = std::make_shared<RecordChartModel>(model);
    QObject::connect(series, &QBarSeries::hovered, series, [described](bool entered, int index, QBarSet *) {
        QToolTip::showText(QCursor::pos(), entered ? described->describe(index) : QString());
    });
    return series;
}

} // namespace

QChart *RecordChart::build(const RecordChartModel &model, const RecordChartModel *compared)
{
    RecordChartModel shown = model;
    std::optional<RecordChartModel> other;
    if (compared) {
        // Each model takes the other's slides as empty bars, so both have a bar for every slide of
        // either lecture, at the same index.
        shown.lineUpWith(*compared);
        other = *compared;
        other->lineUpWith(model);
    }
    auto *chart = new QChart;
    chart->setTitle(other ? model.title() + QStringLiteral("\ncompared with ") + other->title() : model.title());
    const qsizetype count = shown.bars().size();
    QValueAxis *slides = slideAxis(chart, shown);
    // Both scales take the larger of the two lectures so that neither lecture's values run off the
    // chart.
    const double top = other ? std::max(shown.secondsScale(), other->secondsScale()) : shown.secondsScale();
    const double minutes = other ? std::max(shown.minutesScale(), other->minutesScale()) : shown.minutesScale();
    auto *seconds = addAxis(chart, QStringLiteral("Seconds on the slide"), top, Qt::AlignLeft);
    seconds->applyNiceNumbers();
    // Five percent of headroom above the larger of the final total and the hour.
    auto *lecture = addAxis(chart, QStringLiteral("Minutes of the lecture"), minutes * 1.05, Qt::AlignRight);
    lecture->setTickType(QValueAxis::TicksDynamic);
    lecture->setTickAnchor(0);
    lecture->setTickInterval(RecordChartModel::minutesStep(minutes));
    attach(chart, barsOf(shown), slides, seconds);
    attach(chart, line(QStringLiteral("Running total"), shown.runningMinutes(), Qt::darkGreen, Qt::SolidLine),
           slides, lecture);
    const QList<QPointF> hour = {{-0.5, RecordChartModel::HourMinutes},
                                 {std::max<qsizetype>(count, 1) - 0.5, RecordChartModel::HourMinutes}};
    attach(chart, line(QStringLiteral("The hour"), hour, Qt::black, Qt::DashLine), slides, lecture);
    if (other) {
        attach(chart, line(QStringLiteral("Stayed, compared"), stays(*other), QColor(0xe0, 0x90, 0x20),
                           Qt::DotLine), slides, seconds);
        attach(chart, line(QStringLiteral("Running total, compared"), other->runningMinutes(),
                           QColor(0xe0, 0x90, 0x20), Qt::DashLine), slides, lecture);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}
