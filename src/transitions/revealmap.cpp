/*
 * Builds a reveal map by sampling the effect's reveal order at every pixel centre and quantising
 * it to a byte, then stores each 32-pixel tile's smallest and largest byte per row, so tileChanges
 * answers from two bytes.
 */
#include "transitions/revealmap.h"

#include "transitions/revealorder.h"

#include <algorithm>

RevealMap RevealMap::build(const TransitionEffect &effect, const QSize &size)
{
    RevealMap map;
    map.m_size = size;
    map.m_values.resize(std::size_t(std::max(0, size.width() * size.height())));
    const RevealOrder::PerPixel order = RevealOrder::of(effect, size);
    const double width = size.width();
    const double height = size.height();
    std::uint8_t *out = map.m_values.data();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const RevealSpot spot{x, y, (x + 0.5) / width, (y + 0.5) / height};
            // r = 0.5 gives 128; r = 1 would give 256, so min caps it at 255.
            const double r = std::clamp(order(spot), 0.0, 1.0);
            *out++ = std::uint8_t(std::min(kLevels - 1, int(r * kLevels)));
        }
    }
    map.computeTileBounds();
    return map;
}

void RevealMap::computeTileBounds()
{
    const int width = m_size.width();
    // Rounds up: a width of 100 gives four tiles, the last covering pixels 96 to 99.
    m_tilesPerRow = (width + kTileWidth - 1) / kTileWidth;
    const std::size_t tiles = std::size_t(m_tilesPerRow) * std::size_t(std::max(0, m_size.height()));
    m_tileMin.assign(tiles, 255);
    m_tileMax.assign(tiles, 0);
    for (int y = 0; y < m_size.height(); ++y) {
        const std::uint8_t *values = row(y);
        for (int tile = 0; tile < m_tilesPerRow; ++tile) {
            const int begin = tile * kTileWidth;
            const int end = std::min(width, begin + kTileWidth);
            const auto [low, high] = std::minmax_element(values + begin, values + end);
            const std::size_t index = std::size_t(y) * m_tilesPerRow + tile;
            m_tileMin[index] = *low;
            m_tileMax[index] = *high;
        }
    }
}

bool RevealMap::tileChanges(int y, int tile, int fromLevel, int toLevel) const
{
    const std::size_t index = std::size_t(y) * m_tilesPerRow + tile;
    // Compares only the tile's value range, so false proves no pixel changes, while true means
    // only that some might.
    return m_tileMax[index] >= fromLevel && m_tileMin[index] < toLevel;
}
