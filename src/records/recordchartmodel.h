#pragma once

#include "records/lecturerecord.h"

#include <QList>
#include <QPointF>
#include <QString>

// What the chart of a lecture shows, without a window: a bar per stay of a
// slide with the seconds it stayed against its allotment (over-runs
// marked), and the running total of the lecture in minutes after each
// slide, to read against the hour.
class RecordChartModel
{
public:
    static constexpr double HourMinutes = 60.0;

    struct Bar
    {
        int position = 0;
        QString name;
        double stayedSeconds = 0.0;
        int allotmentSeconds = 0;
        bool overrun = false;
    };

    explicit RecordChartModel(const LectureRecord &record);

    const QList<Bar> &bars() const { return m_bars; }
    // One point per bar: x the bar's index, y the lecture's minutes once
    // that slide was left.
    const QList<QPointF> &runningMinutes() const { return m_running; }
    QList<int> overrunIndexes() const;
    // The top of the seconds scale: a quarter above the longest stay (at
    // least MinimumSeconds). Early in a lecture the allotments run to many
    // minutes; an allotment above the scale is cut at its top, so that the
    // stays stay readable.
    double secondsScale() const;
    static constexpr double MinimumSeconds = 10.0;
    // The top of the minutes scale: the hour, or the lecture when longer.
    double minutesScale() const;
    // What hovering over bar index tells.
    QString describe(int index) const;
    // The record's caption: the show, the date and time, the length.
    QString title() const { return m_title; }

private:
    QList<Bar> m_bars;
    QList<QPointF> m_running;
    QString m_title;
};
