/*
 * Works out the window, view and movie sizes for one screen, either at the designed twip size or
 * scaled to fit the screen.
 */
#include "slidewindows/slidearea.h"

#include "platform/twips.h"

SlideArea SlideArea::on(const QRect &screen, bool fillScreen)
{
    SlideArea area;
    const QSize window =
        fillScreen ? largestFitting(screen.size()) : Twips::toPixels(DesignedWidthTwips, DesignedHeightTwips);
    area.m_window = QRect(QPoint(), window);
    area.m_window.moveCenter(screen.center());
    if (fillScreen) {
        area.m_view = QRect(QPoint(), window);
        area.m_movieView = window;
    } else {
        area.m_view = Twips::toPixels(-15, 0, DesignedWidthTwips + 30, DesignedHeightTwips + 30);
        area.m_movieView = Twips::toPixels(7245, 6510);
    }
    return area;
}

QSize SlideArea::largestFitting(const QSize &bounds)
{
    // Whole pixels, never past the bounds: the side that limits keeps its
    // length and the other is rounded down.
    const qint64 widthForHeight = qint64(bounds.height()) * DesignedWidthTwips / DesignedHeightTwips;
    // For 1920 x 1080 bounds, 1080 * 9600 / 7350 = 1410 fits, giving 1410 x 1080. For 1000 x 1000
    // it gives 1306, which is too wide, so the height becomes 765. The 64-bit product cannot
    // overflow.
    if (widthForHeight <= bounds.width())
        return {int(widthForHeight), bounds.height()};
    return {bounds.width(), int(qint64(bounds.width()) * DesignedHeightTwips / DesignedWidthTwips)};
}
