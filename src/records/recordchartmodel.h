#pragma once

#include "records/lecturerecord.h"

#include <QList>
#include <QPointF>
#include <QString>

// What the chart of a lecture shows, without a window: a bar per slide, in
// the order of the show, with the seconds it stayed against its allotment
// (over-runs marked), and the running total of the lecture in minutes
// after each slide, to read against the hour. A slide shown more than once
// has the sum of its stays against the sum of the allotments it came with,
// as the pace counts them; so two lectures compare slide by slide however
// often either went back.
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
        // How often the slide came; 0 for a slide only the compared lecture showed.
        int stays = 0;
        bool overrun = false;
    };

    explicit RecordChartModel(const LectureRecord &record);

    const QList<Bar> &bars() const { return m_bars; }
    // One point per bar: x the bar's index, y the minutes the lecture spent
    // on the slides up to that one.
    const QList<QPointF> &runningMinutes() const { return m_running; }
    QList<int> overrunIndexes() const;
    // Gives this lecture an empty bar for each slide only the other one
    // showed, so that the two have the same bars, slide for slide.
    void lineUpWith(const RecordChartModel &other);
    // The top of the seconds scale: a quarter above the longest stay or
    // allotment, at least MinimumSeconds.
    double secondsScale() const;
    static constexpr double MinimumSeconds = 10.0;
    // The top of the minutes scale: the hour, or the lecture when longer.
    double minutesScale() const;
    // The step between the labels of a minutes scale up to top: a quarter
    // hour, or whole half hours and hours for longer lectures.
    static double minutesStep(double top);
    // What hovering over bar index tells.
    QString describe(int index) const;
    // The slide of bar index as its axis names it: its number and name.
    QString label(int index) const;
    // The record's caption: the show, the date and time, the length.
    QString title() const { return m_title; }

private:
    void addUp();

    QList<Bar> m_bars;
    QList<QPointF> m_running;
    QString m_title;
};
