#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Places and sizes are given in twips (1/1440 inch). They are turned into
// pixels through the screen's logical dots per inch: 15 twips to a pixel at
// 96 dpi.
class Twips
{
public:
    static int toPixels(int twips);
    static int fromPixels(int pixels);
    static QSize toPixels(int widthTwips, int heightTwips);
    static QRect toPixels(int leftTwips, int topTwips, int widthTwips, int heightTwips);

    // Twips per pixel on the primary screen (15 when no screen is known).
    static double perPixel();
};
