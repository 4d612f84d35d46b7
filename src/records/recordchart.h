#pragma once

#include "records/recordchartmodel.h"

#include <QRgb>

class QChart;

// Draws a lecture's chart model with Qt Charts: the allotments and the
// stays as bars (over-runs in red) on a seconds scale, the running total
// and the hour as lines on a minutes scale, and a compared lecture's stays
// and running total as lines laid over them, slide for slide: each bar is
// a slide of either lecture, named on the axis by its number and name.
class RecordChart
{
public:
    static constexpr QRgb Stayed = 0x2f6fb5;
    static constexpr QRgb Overrun = 0xd03030;
    static constexpr QRgb Allotment = 0xb8b8b8;

    static QChart *build(const RecordChartModel &model, const RecordChartModel *compared);
};
