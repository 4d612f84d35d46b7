#pragma once

#include "clock/clockpalette.h"
#include "clock/picturebox.h"
#include "support/fixedtimeofday.h"

#include <QHash>
#include <QImage>
#include <QRect>

// Pixel reading and time for the clock tests.
namespace ClockTestSupport {

inline ClockPalette::Colour colourAt(const QImage &image, int x, int y)
{
    const QColor colour = image.pixelColor(x, y);
    return ClockPalette::fromRgb(colour.red(), colour.green(), colour.blue());
}

// The colour most pixels of the area have; text drawn over part of an area
// does not change it.
inline ClockPalette::Colour dominantColour(const QImage &image, const QRect &area)
{
    QHash<ClockPalette::Colour, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[colourAt(image, x, y)];
    }
    ClockPalette::Colour best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

// A picture's outer size in twips.
inline QSizeF twipsSize(const PictureBox &picture)
{
    return {picture.widthTwips(), picture.heightTwips()};
}

constexpr float hoursMinutes(int hours, int minutes)
{
    return float(hours * 3600 + minutes * 60);
}

} // namespace ClockTestSupport
