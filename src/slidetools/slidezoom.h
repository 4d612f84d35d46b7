#pragma once

#include <QRectF>
#include <QSizeF>

// Which part of a picture fills the slide's screen while the lecturer looks
// closer at a detail. The part is kept as fractions of the picture's width
// and height, as the ink is, and always has the screen's proportion where
// the picture allows, so the detail fills the screen instead of sitting
// between bars. Zooming out to the whole picture ends the zoom.
class SlideZoom
{
public:
    // The most a picture's pixel is enlarged: beyond it a detail shows only
    // its pixels.
    static constexpr qreal MostEnlargement = 8.0;
    // A dragged rectangle smaller than this, in screen pixels, is a click.
    static constexpr qreal SmallestSelection = 8.0;

    // The size of the view that shows the picture and the picture's own
    // size in pixels; the zoom ends.
    void setSizes(const QSizeF &view, const QSizeF &picture);

    bool isZoomed() const { return m_zoomed; }
    // The part on screen, as fractions of the picture: all of it unzoomed.
    QRectF part() const { return m_part; }
    // The part in the picture's pixels, rounded outwards.
    QRect partInPixels() const;
    // Where the whole picture lies in the view's coordinates: fitted to the
    // view unzoomed, larger than the view and mostly outside it zoomed.
    QRectF pictureArea() const;
    // Where the part is drawn in the view: all of it, or the middle of it
    // between bars when the picture is narrower than the view.
    QRectF partOnView() const;

    // Enlarges what the rectangle dragged on the view covers; whether a zoom
    // is on afterwards. A rectangle too small to be meant, or off the
    // picture, changes nothing; one over the whole picture ends the zoom.
    bool zoomTo(const QRectF &onView);
    // Enlarges (factor above 1) or shrinks the zoom, keeping the picture's
    // place under the view's point where it is.
    void zoomBy(qreal factor, const QPointF &onView);
    void reset();

private:
    // The part grown to the view's proportion, kept within the enlargement
    // limit and moved inside the picture.
    void show(QRectF part);

    QSizeF m_view;
    QSizeF m_picture;
    QRectF m_part{0, 0, 1, 1};
    bool m_zoomed = false;
};
