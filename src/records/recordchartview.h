#pragma once

#include <QString>

class QWidget;
class RecordChartModel;

// Where the chart of a lecture is drawn. Qt Charts (with the OpenGL and SVG
// libraries behind it) lives in a library of its own, loaded when the first
// chart is opened, so that a start which opens none loads none of it. The
// view is its own widget: it goes when that widget is deleted.
class RecordChartView
{
public:
    virtual ~RecordChartView() = default;

    virtual QWidget *widget() = 0;
    // Draws the lecture's model, and another lecture laid over it when
    // `compared` is not null.
    virtual void draw(const RecordChartModel &model, const RecordChartModel *compared) = 0;
    // Draws no chart, only a title that says why.
    virtual void drawNothing(const QString &title) = 0;
    // Writes what the view shows as an SVG drawing with the title.
    virtual bool exportSvg(const QString &path, const QString &title) = 0;

    // A new view, the chart library loaded at the first call; null when that
    // library cannot be loaded (said once on the standard error), with the
    // reason in `problem`.
    static RecordChartView *create(QString &problem);
};
