#include "media/pictureshape.h"

#include <algorithm>
#include <cmath>

// Pixels are widened rather than heightened, so nothing of the coded lines
// is lost to the scaler.
QSize PictureShape::unturnedSize(const QSize &coded) const
{
    const int width = int(std::lround(coded.width() * pixelAspect));
    return {std::max(width, 1), coded.height()};
}

QSize PictureShape::shownSize(const QSize &coded) const
{
    const QSize unturned = unturnedSize(coded);
    return swapsSides() ? unturned.transposed() : unturned;
}

// The display matrix's turn and mirror, to the nearest quarter turn: its
// upper 2 x 2 part (16.16 fixed point) maps a picture's x and y, y down, as
// QTransform does. A matrix that turns by other angles is not followed.
QTransform PictureShape::quarterTurn(const int32_t *matrix)
{
    const double scale = std::hypot(matrix[0], matrix[1]);
    if (scale == 0)
        return {};
    const auto snap = [scale](int32_t value) { return std::abs(value) < scale / 2 ? 0.0 : value > 0 ? 1.0 : -1.0; };
    const QTransform turn(snap(matrix[0]), snap(matrix[1]), snap(matrix[3]), snap(matrix[4]), 0, 0);
    const bool quarter = (turn.m11() == 0) == (turn.m22() == 0) && (turn.m12() == 0) == (turn.m21() == 0)
        && (turn.m11() == 0) != (turn.m12() == 0);
    return quarter ? turn : QTransform();
}
