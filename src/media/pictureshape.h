#pragma once

#include <QSize>
#include <QTransform>

// How a movie's decoded pictures are meant to be seen: how wide each pixel is
// against its height (DV and DVD store wide pictures with narrow sizes), and
// the quarter turn and mirroring the file asks for (phones store upright
// movies lying on their side, with a note to turn them when shown).
struct PictureShape {
    double pixelAspect = 1.0;
    // A quarter turn and/or mirror in picture coordinates (y down); the
    // identity for most movies.
    QTransform turn;

    // The coded size with its pixels made square, before the turn.
    QSize unturnedSize(const QSize &coded) const;
    // The size the coded size shows at, turned.
    QSize shownSize(const QSize &coded) const;
    // Whether the turn swaps width and height.
    bool swapsSides() const { return turn.m11() == 0; }
};
