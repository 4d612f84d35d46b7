#pragma once

#include "transitions/transitioneffect.h"

#include <QSize>

#include <cstdint>
#include <vector>

// The order in which a mask transition reveals the new picture: one byte
// per pixel, the pixel shows the new picture once the transition's level
// (0 to 256) has passed its value. Per tile of a row it also keeps the
// smallest and largest value, so a frame skips every tile whose pixels do
// not change between two levels.
class RevealMap
{
public:
    static constexpr int kTileWidth = 32;
    static constexpr int kLevels = 256;

    RevealMap() = default;
    // The map of a mask family's effect at the given size.
    static RevealMap build(const TransitionEffect &effect, const QSize &size);

    QSize size() const { return m_size; }
    const std::uint8_t *row(int y) const { return m_values.data() + std::size_t(y) * m_size.width(); }
    int tilesPerRow() const { return m_tilesPerRow; }
    // Whether any pixel of the tile has a value in [fromLevel, toLevel).
    bool tileChanges(int y, int tile, int fromLevel, int toLevel) const;

private:
    void computeTileBounds();

    QSize m_size;
    int m_tilesPerRow = 0;
    std::vector<std::uint8_t> m_values;
    std::vector<std::uint8_t> m_tileMin;
    std::vector<std::uint8_t> m_tileMax;
};
