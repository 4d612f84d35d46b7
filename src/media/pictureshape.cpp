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
