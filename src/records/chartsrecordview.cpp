/*
 * Shows a lecture's chart in a Qt Charts view: each draw builds a new chart and swaps it in,
 * deleting the one before, and the picture on screen can be written to an SVG file at the view's
 * size.
 */
#include "records/chartsrecordview.h"

#include "records/recordchart.h"

#include <QChart>
#include <QPainter>
#include <QSvgGenerator>

ChartsRecordView::ChartsRecordView()
{
    setRenderHint(QPainter::Antialiasing);
}

void ChartsRecordView::draw(const RecordChartModel &model, const RecordChartModel *compared)
{
    replaceChart(RecordChart::build(model, compared));
}

void ChartsRecordView::drawNothing(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    replaceChart(chart);
}

// The old chart is deleted only after setChart has taken the new one, so the view is never left
// holding a deleted chart.
void ChartsRecordView::replaceChart(QChart *chart)
{
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

bool ChartsRecordView::exportSvg(const QString &path, const QString &title)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(), size()));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    render(&painter);
    return painter.end();
}

// What the programs look up when they load the chart library.
extern "C" Q_DECL_EXPORT RecordChartView *voskhornRecordChartView()
{
    return new ChartsRecordView;
}
