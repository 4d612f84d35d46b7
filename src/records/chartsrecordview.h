#pragma once

#include "records/recordchartview.h"

#include <QChartView>

// A lecture's chart drawn by Qt Charts. Built into the chart library only.
class ChartsRecordView : public QChartView, public RecordChartView
{
public:
    ChartsRecordView();

    QWidget *widget() override { return this; }
    void draw(const RecordChartModel &model, const RecordChartModel *compared) override;
    void drawNothing(const QString &title) override;
    bool exportSvg(const QString &path, const QString &title) override;

private:
    void replaceChart(QChart *chart);
};
