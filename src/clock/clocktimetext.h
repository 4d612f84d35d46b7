#pragma once

#include <QString>

#include <cstdint>

// The clock keeps the time it shows as text, "hh:nn am/pm". The drawing
// reads the values below back out of that text.
class ClockTimeText
{
public:
    // A time of day in seconds since midnight as "hh:nn am/pm": two-digit
    // hour on the 12-hour clock, colon, two-digit minutes, blank, am or pm.
    static QString format(float secondsSinceMidnight);

    // Minute of the hour, 0 to 59.
    static std::int16_t minutes(const QString &clockTime);
    // Hour on the 12-hour clock, 1 to 12 (12 for midnight and noon).
    static std::int16_t hour12(const QString &clockTime);
    // Noon to 11:59 pm count as afternoon.
    static bool afternoon(const QString &clockTime);
    // "h:nn  am/pm": no leading zero on the hour and two blanks before am
    // or pm (for example "2:35  pm").
    static QString headingText(const QString &clockTime);
};
