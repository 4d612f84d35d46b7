/*
 * Looks up the chart library's single exported function the first time a view is wanted and keeps
 * that outcome for every later call.
 */
#include "records/recordchartview.h"

#include "platform/modulelibrary.h"

namespace {

// The chart library exports this one function, which makes a new view.
using ViewEntry = RecordChartView *(*)();
constexpr char EntryName[] = "voskhornRecordChartView";

struct LoadedEntry
{
    ViewEntry entry = nullptr;
    QString problem;
};

LoadedEntry loadEntry()
{
    LoadedEntry loaded;
    loaded.entry = reinterpret_cast<ViewEntry>(
        ModuleLibrary::entry(QStringLiteral(VOSKHORN_RECORD_CHART_FROM_EXECUTABLE), EntryName, loaded.problem));
    if (!loaded.entry)
        ModuleLibrary::reportMissing(QStringLiteral("the chart library"), loaded.problem);
    return loaded;
}

} // namespace

RecordChartView *RecordChartView::create(QString &problem)
{
    // A function-local static, so loadEntry runs only once: a missing library is reported once,
    // and each later call repeats the same problem and makes no new attempt.
    static const LoadedEntry loaded = loadEntry();
    problem = loaded.problem;
    return loaded.entry ? loaded.entry() : nullptr;
}
