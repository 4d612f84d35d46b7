/*
 * Turns seconds since midnight into the fixed layout "hh:nn am/pm" and reads hour, minutes and
 * half of day back out of that text by character position, so every reader depends on the exact
 * layout that format writes.
 */
#include "clock/clocktimetext.h"

#include "platform/timeofday.h"

#include <cmath>

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString halfOfDay(bool afternoon)
{
    return afternoon ? QStringLiteral("pm") : QStringLiteral("am");
}

} // namespace

QString ClockTimeText::format(float secondsSinceMidnight)
{
    // Seconds are floored and wrapped into one day, with a negative remainder gaining a day, and
    // hour 0 shows as 12: 50130.7 gives minute 835, hour 13, so "01:55 pm".
    const double seconds = std::fmod(std::floor(double(secondsSinceMidnight)), TimeOfDay::SecondsPerDay);
    const int wholeMinutes = int(seconds < 0 ? seconds + TimeOfDay::SecondsPerDay : seconds) / 60;
    const int hour24 = wholeMinutes / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return twoDigits(hour12) + QLatin1Char(':') + twoDigits(wholeMinutes % 60) + QLatin1Char(' ')
           + halfOfDay(hour24 >= 12);
}

std::int16_t ClockTimeText::minutes(const QString &clockTime)
{
    return std::int16_t(clockTime.mid(3, 2).toInt());
}

std::int16_t ClockTimeText::hour12(const QString &clockTime)
{
    return std::int16_t(clockTime.left(2).toInt());
}

bool ClockTimeText::afternoon(const QString &clockTime)
{
    return clockTime.mid(6, 1).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
}

QString ClockTimeText::headingText(const QString &clockTime)
{
    return QString::number(hour12(clockTime)) + QLatin1Char(':') + twoDigits(minutes(clockTime))
           + QStringLiteral("  ") + halfOfDay(afternoon(clockTime));
}
