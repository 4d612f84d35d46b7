#include "platform/timeofday.h"

#include <QTime>

namespace {

float systemTimeOfDay()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

TimeOfDay::Source &currentSource()
{
    static TimeOfDay::Source source = systemTimeOfDay;
    return source;
}

} // namespace

float TimeOfDay::now()
{
    return currentSource()();
}

void TimeOfDay::setSource(Source source)
{
    currentSource() = source ? std::move(source) : Source(systemTimeOfDay);
}
