#pragma once

#include <QRect>
#include <QSize>

// Where a slide sits on the screen that shows it. At its designed size the
// picture window is 9600 x 7350 twips in the middle of the screen, its view
// reaching a pixel past the left edge, and a movie plays at 7245 x 6510
// twips. Filling the screen, the window, its view and the movie take the
// largest size of the designed proportion that fits the screen, centred.
class SlideArea
{
public:
    static constexpr int DesignedWidthTwips = 9600;
    static constexpr int DesignedHeightTwips = 7350;

    // The area on a screen with that geometry.
    static SlideArea on(const QRect &screen, bool fillScreen);

    // The picture window, in the screen's coordinates.
    QRect window() const { return m_window; }
    // The picture window's view, relative to the window.
    QRect view() const { return m_view; }
    // The movie window's video view.
    QSize movieView() const { return m_movieView; }

    // The largest size of the designed proportion that fits the bounds.
    static QSize largestFitting(const QSize &bounds);

private:
    QRect m_window;
    QRect m_view;
    QSize m_movieView;
};
