#pragma once

#include <QColor>
#include <QPolygonF>

// One stroke of the lecturer's pen on a slide. Places and width are kept as
// fractions of the picture, so the stroke lands where it was drawn on a
// screen, a thumbnail or a printed page of any size.
struct InkStroke
{
    // The pen's colour; a highlighter is half transparent (alpha 128).
    QColor colour;
    // The pen's width as a fraction of the picture's width.
    qreal width = 0.0;
    // When the stroke was begun, in milliseconds since the lecture began;
    // -1 when that is not known.
    qint64 drawnAtMs = -1;
    // The pen's path, each point as fractions of the picture's width (x)
    // and height (y).
    QPolygonF points;

    friend bool operator==(const InkStroke &, const InkStroke &) = default;
};
