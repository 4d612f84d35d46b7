/*
 * Turns each mask family and variant into a per-pixel function giving how far through the
 * transition (0..1) the new picture reaches that pixel. RevealOrder::of dispatches on the family;
 * each builder computes its size-dependent constants once and captures them in the lambda
 * RevealMap calls per pixel. Random-looking families use cellNoise seeded from the effect number,
 * so an effect at a size always gives the same pattern.
 */
#include "transitions/revealorder.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

using F = TransitionFamily;
using Spot = RevealSpot;
using Order = RevealOrder::PerPixel;

constexpr double kPi = std::numbers::pi;

double fraction(double value)
{
    // Stays in [0, 1) for negatives too: -0.25 gives 0.75, which clockTurns needs for angles left
    // of twelve.
    return value - std::floor(value);
}

// A repeatable pseudo-random number in [0, 1) for a cell; the same cell
// always gets the same number, so frames never flicker.
double cellNoise(std::uint64_t a, std::uint64_t b, std::uint64_t seed)
{
    std::uint64_t z = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits and divides by 2^53, so the result lies in [0, 1) and never reaches 1.
    return double(z >> 11) / double(1ull << 53);
}

// Distances from the centre, 0 at the centre and 1 at the edges.
double centreDx(const Spot &s) { return std::abs(s.u - 0.5) * 2.0; }
double centreDy(const Spot &s) { return std::abs(s.v - 0.5) * 2.0; }

// Angle clockwise from twelve o'clock around the centre, in turns [0, 1).
double clockTurns(const Spot &s, const QSize &size)
{
    const double dx = s.x + 0.5 - size.width() / 2.0;
    const double dy = s.y + 0.5 - size.height() / 2.0;
    // atan2(dx, -dy) measures from straight up towards the right: twelve o'clock gives 0, three
    // o'clock pi/2 (0.25 turns), nine o'clock -pi/2, which fraction makes 0.75.
    const double angle = std::atan2(dx, -dy);
    return fraction(angle / (2 * kPi));
}

Order wipe(int variant)
{
    switch (variant) {
    case 0: return [](const Spot &s) { return s.u; };
    case 1: return [](const Spot &s) { return 1 - s.u; };
    case 2: return [](const Spot &s) { return s.v; };
    case 3: return [](const Spot &s) { return 1 - s.v; };
    // Diagonals average two coordinates to stay in 0..1; case 4 starts at the top left, and any
    // variant above 6 takes the default, from the bottom right.
    case 4: return [](const Spot &s) { return (s.u + s.v) / 2; };
    case 5: return [](const Spot &s) { return (1 - s.u + s.v) / 2; };
    case 6: return [](const Spot &s) { return (s.u + 1 - s.v) / 2; };
    default: return [](const Spot &s) { return (2 - s.u - s.v) / 2; };
    }
}

Order barnDoors(int variant)
{
    switch (variant) {
    case 0: return [](const Spot &s) { return centreDx(s); };
    case 1: return [](const Spot &s) { return 1 - centreDx(s); };
    case 2: return [](const Spot &s) { return centreDy(s); };
    default: return [](const Spot &s) { return 1 - centreDy(s); };
    }
}

Order blinds(int variant)
{
    switch (variant) {
    // Each of the six strips fills top to bottom at once: v = 0.25 gives fraction(1.5) = 0.5.
    case 0: return [](const Spot &s) { return fraction(s.v * 6); };
    case 1: return [](const Spot &s) { return fraction(s.u * 6); };
    case 2: return [](const Spot &s) { return fraction(s.v * 12); };
    case 3: return [](const Spot &s) { return fraction(s.u * 12); };
    case 4: return [](const Spot &s) { return 1 - fraction(s.v * 6); };
    default: return [](const Spot &s) { return 1 - fraction(s.u * 6); };
    }
}

Order checkerboard(int variant, const QSize &size)
{
    // The board that fills downward is finer, so the two never show the
    // same half-way board.
    const double cell = std::max(size.width(), size.height()) / (variant == 0 ? 8.0 : 12.0);
    return [variant, cell](const Spot &s) {
        const int column = int(s.x / cell);
        const int row = int(s.y / cell);
        const double local = fraction((variant == 0 ? s.x : s.y) / cell);
        // Even-parity cells fill in the first half (0..0.5), odd cells in the second; local 0.4 in
        // an odd cell gives 0.7.
        return (local + ((row + column) & 1)) / 2;
    };
}

Order randomBars(int variant, const QSize &size, std::uint64_t seed)
{
    // Bars are a 320th of the larger side, at least one pixel; each bar takes one noise value, so
    // it appears whole.
    const int thickness = std::max(1, std::max(size.width(), size.height()) / 320);
    return [variant, thickness, seed](const Spot &s) {
        const int bar = (variant == 0 ? s.y : s.x) / thickness;
        return cellNoise(std::uint64_t(bar), 0, seed);
    };
}

Order dissolve(int variant, const QSize &size, std::uint64_t seed)
{
    // From variant 2 up the grain is a 24th of the larger side but at least 4: 1920 wide gives
    // 80-pixel boxes.
    const int grain = variant == 0 ? 1 : variant == 1 ? 4 : std::max(4, std::max(size.width(), size.height()) / 24);
    return [grain, seed](const Spot &s) {
        return cellNoise(std::uint64_t(s.x / grain), std::uint64_t(s.y / grain), seed);
    };
}

Order iris(int variant, const QSize &size)
{
    // Dividing by half the diagonal puts the corners near 1, so the circle just covers the picture
    // at the end.
    const double halfDiagonal = std::hypot(size.width(), size.height()) / 2;
    const auto circle = [size, halfDiagonal](const Spot &s) {
        return std::hypot(s.x + 0.5 - size.width() / 2.0, s.y + 0.5 - size.height() / 2.0) / halfDiagonal;
    };
    switch (variant) {
    // The box takes the larger distance and keeps the picture's aspect; the diamond reaches 1 only
    // at corners; the plus's minimum reveals both centre lines first.
    case 0: return [](const Spot &s) { return std::max(centreDx(s), centreDy(s)); };
    case 1: return [](const Spot &s) { return 1 - std::max(centreDx(s), centreDy(s)); };
    case 2: return circle;
    case 3: return [circle](const Spot &s) { return 1 - circle(s); };
    case 4: return [](const Spot &s) { return (centreDx(s) + centreDy(s)) / 2; };
    case 5: return [](const Spot &s) { return 1 - (centreDx(s) + centreDy(s)) / 2; };
    case 6: return [](const Spot &s) { return std::min(centreDx(s), centreDy(s)); };
    default: return [](const Spot &s) { return 1 - std::min(centreDx(s), centreDy(s)); };
    }
}

Order clock(int variant, const QSize &size)
{
    // Two or four hands sweep at once, so no moment of the sweep matches a
    // straight wipe across half the picture.
    const int hands = variant < 2 ? 2 : 4;
    const bool clockwise = variant % 2 == 0;
    return [size, hands, clockwise](const Spot &s) {
        // With two hands, pixels half a turn apart share a value: three o'clock (0.25 turns) gives
        // 0.5.
        const double turns = fraction(clockTurns(s, size) * hands);
        return clockwise ? turns : 1 - turns;
    };
}

Order fan(int variant, const QSize &size)
{
    // Pivot on an edge's centre; the fan opens from the line into the
    // picture towards both sides at once.
    struct Pivot { QPointF at; QPointF along; QPointF inward; };
    const double w = size.width();
    const double h = size.height();
    const Pivot pivots[] = {
        {{w / 2, 0}, {1, 0}, {0, 1}},
        {{w / 2, h}, {-1, 0}, {0, -1}},
        {{0, h / 2}, {0, -1}, {1, 0}},
        {{w, h / 2}, {0, 1}, {-1, 0}},
    };
    const Pivot pivot = pivots[variant & 3];
    return [pivot](const Spot &s) {
        const QPointF d(s.x + 0.5 - pivot.at.x(), s.y + 0.5 - pivot.at.y());
        const double across = d.x() * pivot.along.x() + d.y() * pivot.along.y();
        const double inward = d.x() * pivot.inward.x() + d.y() * pivot.inward.y();
        // The angle runs from 0 along one half of the edge to pi along the other; the value is 0
        // straight in from the pivot and 1 along the edge.
        const double angle = std::clamp(std::atan2(inward, across), 0.0, kPi);
        return std::abs(angle - kPi / 2) / (kPi / 2);
    };
}

// Cells of a grid, numbered in the order they are visited.
struct CellOrder
{
    int columns;
    int rows;
    std::vector<int> rank; // rank[row * columns + column]
};

CellOrder spiralOrder(int columns, int rows)
{
    CellOrder order{columns, rows, std::vector<int>(std::size_t(columns * rows))};
    int left = 0, top = 0, right = columns - 1, bottom = rows - 1, next = 0;
    const auto visit = [&](int c, int r) { order.rank[std::size_t(r * columns + c)] = next++; };
    // Walks the ring of the remaining rectangle, then shrinks it on every side; the two checks
    // stop a single leftover row or column being visited twice, so each cell gets one rank from 0
    // to columns*rows - 1.
    while (left <= right && top <= bottom) {
        for (int c = left; c <= right; ++c) visit(c, top);
        for (int r = top + 1; r <= bottom; ++r) visit(right, r);
        if (top < bottom)
            for (int c = right - 1; c >= left; --c) visit(c, bottom);
        if (left < right)
            for (int r = bottom - 1; r > top; --r) visit(left, r);
        ++left; ++top; --right; --bottom;
    }
    return order;
}

Order spiral(int variant)
{
    const CellOrder order = spiralOrder(12, 9);
    const double count = double(order.rank.size());
    return [order, count, variant](const Spot &s) {
        const int column = std::min(order.columns - 1, int(s.u * order.columns));
        const int row = std::min(order.rows - 1, int(s.v * order.rows));
        const double rank = order.rank[std::size_t(row * order.columns + column)];
        // Rank 0 is the top left corner and the outer ring comes first, so variant 0 closes inward
        // over 108 cells; other variants reverse it. Each cell appears whole.
        return variant == 0 ? rank / count : (count - 1 - rank) / count;
    };
}

Order snake(int variant)
{
    // Odd counts keep the half-way point inside a row, unlike a plain wipe.
    constexpr int kLines = 7;
    return [variant](const Spot &s) {
        const double along = variant == 0 ? s.u : s.v;
        const double across = variant == 0 ? s.v : s.u;
        const int line = std::min(kLines - 1, int(across * kLines));
        const double position = line % 2 == 0 ? along : 1 - along;
        return (line + position) / kLines;
    };
}

Order diagonalBlinds(int variant)
{
    return [variant](const Spot &s) {
        const double diagonal = variant == 0 ? s.u + s.v : s.u - s.v + 1;
        // Both diagonals span 0..2, so times four gives eight bands, each filling together.
        return fraction(diagonal * 4);
    };
}

Order cellIris(int variant, const QSize &size)
{
    const double cell = std::max(size.width(), size.height()) / 10.0;
    return [variant, cell](const Spot &s) {
        const double dx = std::abs(fraction(s.x / cell) - 0.5) * 2;
        const double dy = std::abs(fraction(s.y / cell) - 0.5) * 2;
        // dx and dy are 0 at a cell's centre and 1 at its edges; dividing the circle by sqrt 2
        // brings its corners to 1.
        return variant == 0 ? std::hypot(dx, dy) / std::numbers::sqrt2 : (dx + dy) / 2;
    };
}

Order boxes(int variant)
{
    constexpr int kColumns = 8;
    constexpr int kRows = 6;
    return [variant](const Spot &s) {
        const int column = std::min(kColumns - 1, int(s.u * kColumns));
        const int row = std::min(kRows - 1, int(s.v * kRows));
        const double dx = std::abs(fraction(s.u * kColumns) - 0.5) * 2;
        const double dy = std::abs(fraction(s.v * kRows) - 0.5) * 2;
        const double positions[] = {
            double(column) / (kColumns - 1), double(kColumns - 1 - column) / (kColumns - 1),
            double(kRows - 1 - row) / (kRows - 1), double(row) / (kRows - 1)};
        // Half the value is the box's place in the 8 by 6 grid and half its own growth, so boxes
        // overlap in time: in variant 0 column 7's centre and column 0's edge both give 0.5.
        return (positions[variant & 3] + std::max(dx, dy)) / 2;
    };
}

Order cornerCircle(int variant, const QSize &size)
{
    const double w = size.width();
    const double h = size.height();
    // Bit 0 moves the corner right, bit 1 down; dividing by the whole diagonal makes the far
    // corner come last.
    const QPointF corner((variant & 1) ? w : 0, (variant & 2) ? h : 0);
    const double diagonal = std::hypot(w, h);
    return [corner, diagonal](const Spot &s) {
        return std::hypot(s.x + 0.5 - corner.x(), s.y + 0.5 - corner.y()) / diagonal;
    };
}

Order zigzag()
{
    return [](const Spot &s) {
        const double tooth = std::abs(fraction(s.v * 8) - 0.5) * 2;
        // A triangle wave over eight periods down the picture; the 0.85 and 0.15 weights keep the
        // total in 0..1.
        return 0.85 * s.u + 0.15 * tooth;
    };
}

// The pass (0, 1 or 2) of a pixel and how far into that pass it comes.
struct PassSpot
{
    int pass;
    double local;
};

int third(double value)
{
    return std::clamp(int(value * 3), 0, 2);
}

Order threePass(int layout, const QSize &size)
{
    // 1080 high gives 24-pixel stripes, so y = 50 lies in stripe 2 and pass 2.
    const int stripe = std::max(2, size.height() / 45);
    const int columnStripe = std::max(2, size.width() / 60);
    std::function<PassSpot(const Spot &)> place;
    switch (layout) {
    case 0: place = [](const Spot &s) { return PassSpot{third(s.v), s.u}; }; break;
    case 1: place = [](const Spot &s) { const int p = third(s.v); return PassSpot{p, p == 1 ? 1 - s.u : s.u}; }; break;
    case 2: place = [](const Spot &s) { return PassSpot{third(s.u), s.v}; }; break;
    case 3: place = [](const Spot &s) { const int p = third(s.u); return PassSpot{p, p == 1 ? 1 - s.v : s.v}; }; break;
    case 4: place = [](const Spot &s) { return PassSpot{third(1 - s.v), 1 - s.u}; }; break;
    case 5: place = [](const Spot &s) { return PassSpot{third(1 - s.u), 1 - s.v}; }; break;
    case 6: place = [stripe](const Spot &s) { return PassSpot{(s.y / stripe) % 3, s.u}; }; break;
    case 7: place = [columnStripe](const Spot &s) { return PassSpot{(s.x / columnStripe) % 3, s.v}; }; break;
    case 8: place = [size](const Spot &s) {
            const double ring = std::max(centreDx(s), centreDy(s));
            // The outer ring is pass 0 and the centre pass 2, each swept clockwise from twelve.
            return PassSpot{third(1 - ring), clockTurns(s, size)};
        };
        break;
    case 9: place = [](const Spot &s) {
            const int column = std::min(8, int(s.u * 9));
            const int row = std::min(5, int(s.v * 6));
            return PassSpot{(column + 2 * row) % 3, fraction(s.u * 9)};
        };
        break;
    case 10: place = [](const Spot &s) { return PassSpot{third((s.u + s.v) / 2), (s.u - s.v + 1) / 2}; }; break;
    case 11: place = [](const Spot &s) {
            static constexpr int kOrder[] = {1, 0, 2};
            // The middle third goes first, then the top, then the bottom, each spreading out from
            // the vertical centre line.
            return PassSpot{kOrder[third(s.v)], centreDx(s)};
        };
        break;
    default: place = [](const Spot &s) {
            const int pass = int(s.v * 18) % 3;
            const double down = fraction(s.v * 18);
            return PassSpot{pass, pass == 1 ? 1 - down : down};
        };
        break;
    }
    return [place](const Spot &s) {
        const PassSpot p = place(s);
        // Adding the pass before dividing by three gives each pass its own third of the range, so
        // passes follow one another.
        return (p.pass + std::clamp(p.local, 0.0, 1.0)) / 3;
    };
}

} // namespace

RevealOrder::PerPixel RevealOrder::of(const TransitionEffect &effect, const QSize &size)
{
    const std::uint64_t seed = std::uint64_t(effect.number) * 7919u;
    switch (effect.family) {
    case F::Wipe: return wipe(effect.variant);
    case F::BarnDoors: return barnDoors(effect.variant);
    case F::Blinds: return blinds(effect.variant);
    case F::Checkerboard: return checkerboard(effect.variant, size);
    case F::RandomBars: return randomBars(effect.variant, size, seed);
    case F::Dissolve: return dissolve(effect.variant, size, seed);
    case F::Iris: return iris(effect.variant, size);
    case F::Clock: return clock(effect.variant, size);
    case F::Fan: return fan(effect.variant, size);
    case F::Spiral: return spiral(effect.variant);
    case F::Snake: return snake(effect.variant);
    case F::DiagonalBlinds: return diagonalBlinds(effect.variant);
    case F::CellIris: return cellIris(effect.variant, size);
    case F::Boxes: return boxes(effect.variant);
    case F::CornerCircle: return cornerCircle(effect.variant, size);
    case F::Zigzag: return zigzag();
    // Any family not listed above, ThreePass included, takes the three-pass shapes.
    default: return threePass(effect.variant, size);
    }
}
