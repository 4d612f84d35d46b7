#pragma once

#include "pictures/zoomrenderer.h"
#include "slidetools/slidezoom.h"
#include "slidetools/zoomselection.h"

#include <QImage>
#include <QWidget>

class ImageView;

// A detail of the picture on screen, enlarged over the view that shows the
// picture: chosen with a dragged rectangle, or zoomed in and out in steps.
// The detail comes from the picture at its full resolution; until that is
// ready the screen picture stands in, enlarged. The mouse goes through to
// the view beneath, so the pen draws on the enlarged detail.
class PictureZoom : public QWidget
{
    Q_OBJECT

public:
    explicit PictureZoom(ImageView &view, QWidget *parent);

    // The rectangle to enlarge is dragged next, over the view.
    void choose();
    bool isChoosing() const { return m_selection.isArmed(); }
    bool isZoomed() const { return m_zoom.isZoomed(); }
    // Back to the whole picture, also while a rectangle is being chosen.
    void leave();
    // Enlarges (factor above 1) or shrinks, keeping the picture under the
    // view's point in place; zooming out to the whole picture ends the zoom.
    void zoomBy(qreal factor, const QPointF &onView);
    // Where the whole picture lies in the view's coordinates, zoomed or not.
    QRectF pictureArea() const { return m_zoom.pictureArea(); }
    // Whether the frame on screen is cut from the full-resolution picture.
    bool isSharp() const { return m_sharp; }

signals:
    // The part on screen changed, or the zoom ended.
    void zoomChanged();
    // A frame from the full-resolution picture was painted.
    void sharpShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Starts at the picture the view shows now; false when it shows none.
    bool start();
    void showPart();
    void onRendered(const QImage &frame);
    // The screen picture's share of the part, enlarged: shown at once.
    QImage standIn() const;
    QSize frameSize() const;
    QColor background() const;

    ImageView &m_view;
    SlideZoom m_zoom;
    ZoomSelection m_selection;
    ZoomRenderer m_renderer;
    // The view as it was before the zoom, for the stand-in.
    QImage m_unzoomed;
    QRectF m_unzoomedArea;
    QImage m_frame;
    bool m_sharp = false;
    bool m_sharpPending = false;
};
