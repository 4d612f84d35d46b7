#include "records/recordchartmodel.h"

#include <algorithm>
#include <cmath>

RecordChartModel::RecordChartModel(const LectureRecord &record)
{
    m_bars.reserve(record.slides.size());
    m_running.reserve(record.slides.size());
    double total = 0.0;
    for (const RecordedSlide &slide : record.slides) {
        m_bars.append({slide.position, slide.name, slide.stayedSeconds, slide.allotmentSeconds, slide.overran()});
        total += slide.stayedSeconds;
        m_running.append(QPointF(m_running.size(), total / 60.0));
    }
    m_title = QStringLiteral("%1, %2 (%3 min)")
                  .arg(record.showName, record.began.toString(QStringLiteral("yyyy-MM-dd hh:mm")))
                  .arg(std::round(total / 6.0) / 10.0);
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
        longest = std::max(longest, bar.stayedSeconds);
    return std::max(MinimumSeconds, longest * 1.25);
}

double RecordChartModel::minutesScale() const
{
    return std::max(HourMinutes, m_running.isEmpty() ? 0.0 : std::ceil(m_running.last().y()));
}

QString RecordChartModel::describe(int index) const
{
    if (index < 0 || index >= m_bars.size())
        return {};
    const Bar &bar = m_bars.at(index);
    return QStringLiteral("Slide %1: %2\n%3 s of %4 s allotted%5")
        .arg(bar.position)
        .arg(bar.name)
        .arg(bar.stayedSeconds, 0, 'f', 1)
        .arg(bar.allotmentSeconds)
        .arg(bar.overrun ? QStringLiteral(" (over)") : QString());
}
