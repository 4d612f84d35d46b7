#pragma once

#include <QSize>
#include <QSizeF>

// The size a PDF page is rendered at: the size it has on a 1920 x 1080
// screen when it fills the slide area, the largest rectangle of the slide
// proportion 9600:7350 that fits that screen, with the page's aspect kept.
class SlidePageSize
{
public:
    // The slide area on the 1920 x 1080 screen (1411 x 1080).
    static QSize slideArea();
    // The picture size for a page of the given size in points; an empty
    // size for a page without a usable size.
    static QSize forPage(const QSizeF &pagePoints);
};
