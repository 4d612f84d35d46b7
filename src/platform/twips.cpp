/*
 * Converts twips to pixels and back through the primary screen's logical dpi, rounding to the
 * nearest whole number. It falls back to 96 dpi.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double DefaultDpi = 96.0;
} // namespace

double Twips::perPixel()
{
    // primaryScreen needs a GUI application; without one, for example in a core-only program, no
    // screen is asked for.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchX() : DefaultDpi;
    // A zero or negative dpi would divide by zero, so 96 is used instead. At 120 dpi this gives 12
    // twips per pixel.
    return TwipsPerInch / (dpi > 0 ? dpi : DefaultDpi);
}

int Twips::toPixels(int twips)
{
    // Worked example: 1440 twips at 96 dpi is 1440/15, so 96 pixels.
    return int(std::lround(twips / perPixel()));
}

int Twips::fromPixels(int pixels)
{
    // Converting back can differ from the original twips by up to half a pixel's worth after
    // rounding.
    return int(std::lround(pixels * perPixel()));
}

QSize Twips::toPixels(int widthTwips, int heightTwips)
{
    return {toPixels(widthTwips), toPixels(heightTwips)};
}

QRect Twips::toPixels(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return {toPixels(leftTwips), toPixels(topTwips), toPixels(widthTwips), toPixels(heightTwips)};
}
