#pragma once

#include "show/inkstroke.h"

#include <QList>
#include <QRectF>
#include <QSize>

class QPainter;

// Draws kept strokes over a picture, wherever the picture is shown: the
// slide window, the presenter view, the editor's thumbnails and preview, a
// printed or exported page. The strokes' places and widths are fractions
// of the picture, so area alone sets where and how large they appear.
class InkPainter
{
public:
    static void paint(QPainter &painter, const QRectF &area, const QList<InkStroke> &strokes);
    // Where a picture of its natural size lies in a view that shows it
    // whole, centred at the largest size of its proportion; the whole view
    // when the size is not known.
    static QRectF pictureArea(const QRectF &whole, const QSize &natural);
    // The stroke's width in the units of the area.
    static qreal penWidthOn(const QRectF &area, const InkStroke &stroke);
};
