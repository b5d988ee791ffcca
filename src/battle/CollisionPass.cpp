/*
 * Prepares the bitsets that run uses to narrow down missiles for each enemy. fileMissiles must
 * finish before the enemy loop starts, and it marks every cell a box spans, so an overlapping pair
 * always shares a column and a row.
 */
#include "battle/CollisionPass.hpp"

#include <cstring>

int CollisionPass::cellOf(float v, float lo, float hi, int cells)
{
    // NaN and far-off values land in an edge cell; the exact box test decides.
    if (!(v > lo)) {
        return 0;
    }
    if (!(v < hi)) {
        return cells - 1;
    }
    const int c = static_cast<int>((v - lo) * static_cast<float>(cells) / (hi - lo));
    // Rounding just below hi can yield cells itself, which would index past the bitsets.
    return c < cells ? c : cells - 1;
}

void CollisionPass::fileMissiles(const Rings& rings)
{
    // The bitsets outlive a pass, so old bits must go first.
    std::memset(live_, 0, sizeof live_);
    std::memset(cols_, 0, sizeof cols_);
    std::memset(rows_, 0, sizeof rows_);
    const int missiles = top(rings.missileTop);
    for (int j = 0; j < missiles; ++j) {
        if (!rings.missileAlive[j]) {
            continue;
        }
        // Missile 130 is bit 2 of word 2.
        const int w = j / 64;
        const std::uint64_t bit = std::uint64_t{1} << (j % 64);
        live_[w] |= bit;
        const CollisionBox& b = rings.missileBox[j];
        const int c1 = cellOf(b.maxX, kGridMinX, kGridMaxX, kCols);
        for (int c = cellOf(b.minX, kGridMinX, kGridMaxX, kCols); c <= c1; ++c) {
            cols_[c][w] |= bit;
        }
        const int r1 = cellOf(b.maxY, kGridMinY, kGridMaxY, kRows);
        for (int r = cellOf(b.minY, kGridMinY, kGridMaxY, kRows); r <= r1; ++r) {
            rows_[r][w] |= bit;
        }
    }
}
