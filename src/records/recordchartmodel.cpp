/*
 * Turns a lecture record into one bar per slide position, summing every stay of that slide, and
 * keeps the running total in minutes beside the bars. addUp works out the over-runs and the
 * running total again and must follow any change to the bars, as the constructor and lineUpWith
 * do; the other methods only read the bars, for scales, tooltips and labels.
 */
#include "records/recordchartmodel.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Enough of a name to tell the slide on the axis; hovering shows all of it.
constexpr qsizetype LabelNameLength = 24;

QString seconds(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

RecordChartModel::RecordChartModel(const LectureRecord &record)
{
    QMap<int, Bar> bySlide;
    for (const RecordedSlide &slide : record.slides) {
        // QMap keeps its keys sorted, so the bars come out in slide order whatever order the stays
        // came in.
        Bar &bar = bySlide[slide.position];
        if (bar.stays == 0) {
            bar.position = slide.position;
            bar.name = slide.name;
        }
        bar.stayedSeconds += slide.stayedSeconds;
        bar.allotmentSeconds += slide.allotmentSeconds;
        ++bar.stays;
    }
    m_bars = bySlide.values();
    addUp();
    // Minutes to one decimal: 754 s / 6 = 125.67, rounded to 126, / 10 = 12.6 min.
    m_title = QStringLiteral("%1, %2 (%3 min)")
                  .arg(record.showName, record.began.toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                       QString::number(std::round(record.totalSeconds() / 6.0) / 10.0));
}

// The over-runs and the running total follow the bars.
void RecordChartModel::addUp()
{
    m_running.clear();
    m_running.reserve(m_bars.size());
    double total = 0.0;
    for (Bar &bar : m_bars) {
        // A slide with no allotment (0) never counts as an over-run.
        bar.overrun = bar.allotmentSeconds > 0 && bar.stayedSeconds > bar.allotmentSeconds;
        total += bar.stayedSeconds;
        m_running.append(QPointF(m_running.size(), total / 60.0));
    }
}

void RecordChartModel::lineUpWith(const RecordChartModel &other)
{
    QMap<int, Bar> bySlide;
    for (const Bar &bar : other.m_bars)
        bySlide.insert(bar.position, {bar.position, bar.name, 0.0, 0, 0, false});
    // Inserted after the other model's empty bars, this model's own bars replace them at the same
    // positions.
    for (const Bar &bar : std::as_const(m_bars))
        bySlide.insert(bar.position, bar);
    m_bars = bySlide.values();
    addUp();
}

QList<int> RecordChartModel::overrunIndexes() const
{
    QList<int> indexes;
    for (qsizetype i = 0; i < m_bars.size(); ++i)
        if (m_bars.at(i).overrun)
            indexes << int(i);
    return indexes;
}

double RecordChartModel::secondsScale() const
{
    double longest = 0.0;
    for (const Bar &bar : m_bars)
        longest = std::max({longest, bar.stayedSeconds, double(bar.allotmentSeconds)});
    // A quarter above the longest bar or allotment, but never below MinimumSeconds.
    return std::max(MinimumSeconds, longest * 1.25);
}

double RecordChartModel::minutesScale() const
{
    return std::max(HourMinutes, m_running.isEmpty() ? 0.0 : std::ceil(m_running.last().y()));
}

double RecordChartModel::minutesStep(double top)
{
    constexpr int MostSteps = 6;
    double step = 15.0;
    // Doubles from 15 until at most six steps fit: a top of 200 goes 15, 30, then 60, as 200 / 30
    // is still over 6.
    while (top / step > MostSteps)
        step *= 2.0;
    return step;
}

QString RecordChartModel::describe(int index) const
{
    if (index < 0 || index >= m_bars.size())
        return {};
    const Bar &bar = m_bars.at(index);
    if (bar.stays == 0)
        return QStringLiteral("Slide %1: %2\nnot shown in this lecture").arg(QString::number(bar.position), bar.name);
    const QString shown = bar.stays > 1 ? QStringLiteral(", shown %1 times").arg(bar.stays) : QString();
    return QStringLiteral("Slide %1: %2\n%3 s of %4 s allotted%5%6")
        .arg(QString::number(bar.position), bar.name, seconds(bar.stayedSeconds),
             QString::number(bar.allotmentSeconds), shown, bar.overrun ? QStringLiteral(" (over)") : QString());
}

QString RecordChartModel::label(int index) const
{
    const Bar &bar = m_bars.at(index);
    const QString oneLine = bar.name.simplified();
    // Names longer than 24 characters keep their first 23, trimmed, and end in an ellipsis.
    const QString name =
        oneLine.size() > LabelNameLength ? oneLine.left(LabelNameLength - 1).trimmed() + QChar(0x2026) : oneLine;
    return QString::number(bar.position) + QLatin1Char(' ') + name;
}
