#pragma once

#include "transitions/transitioneffect.h"

#include <QSize>

#include <functional>

// Where a pixel lies, in pixels and as fractions of the picture.
struct RevealSpot
{
    int x;
    int y;
    double u; // 0 at the left edge, 1 at the right
    double v; // 0 at the top, 1 at the bottom
};

// The shapes of the mask families: for each pixel, how far through the
// transition (0 first, 1 last) the new picture reaches it.
class RevealOrder
{
public:
    using PerPixel = std::function<double(const RevealSpot &)>;

    // The order of a mask family's effect at the given size.
    static PerPixel of(const TransitionEffect &effect, const QSize &size);
};
