#pragma once
// The battle's per-frame collision pass over its rings, on plain boxes.
//
// Order of hits (players rely on it): enemies are served from ring index 0
// up; an enemy first tests the gun's hit boxes (a gun hit ends its frame),
// then the live missiles from index 0 up; a missile that meets it hits it;
// once a hit destroys the enemy it tests no further missile. So when two
// enemies overlap one missile, the lower index takes it.
//
// Testing all 2,048 x 2,048 pairs would cost milliseconds, so the pass first
// files every live missile into coarse column and row bitsets. An enemy ORs
// the bitsets of the cells its box spans and visits only those candidates,
// in ascending index, so the order above is kept exactly. The flags are read
// live while the pass runs: a hook that removes a missile or ends the battle
// (clearing enemies) is seen at once.

#include "battle/BattleRules.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

/// An axis-aligned box in layer space; edges touch count as meeting.
struct CollisionBox {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    [[nodiscard]] bool intersects(const CollisionBox& o) const
    {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

class CollisionPass {
public:
    /// The rings as the battle keeps them: kRingSize entries each. The alive
    /// flags are read as the pass goes; boxes of live entries must be filled.
    struct Rings {
        const std::uint8_t* enemyAlive = nullptr;
        const CollisionBox* enemyBox = nullptr;
        const std::uint8_t* missileAlive = nullptr;
        const CollisionBox* missileBox = nullptr;
        /// One past the highest entry that may be live (read as the pass
        /// goes, like the flags); null means the whole ring.
        const std::int32_t* enemyTop = nullptr;
        const std::int32_t* missileTop = nullptr;
    };

    /// One pass. Hooks provide `void gunHit(int enemy)` and
    /// `bool missileHit(int enemy, int missile)` (true: the enemy was destroyed).
    /// gunBoxCount is 0 while the gun is hidden.
    template <class Hooks>
    void run(const Rings& rings, const CollisionBox* gunBoxes, int gunBoxCount, Hooks& hooks);

private:
    static constexpr int kWords = kRingSize / 64;
    static constexpr int kCols = 32;
    static constexpr int kRows = 32;
    // The grid covers the screen with a margin; boxes outside fall into the
    // edge cells, which keeps the filter conservative.
    static constexpr float kGridMinX = -60.0f;
    static constexpr float kGridMaxX = 600.0f;
    static constexpr float kGridMinY = -60.0f;
    static constexpr float kGridMaxY = 1020.0f;

    static int cellOf(float v, float lo, float hi, int cells);
    static int top(const std::int32_t* mark) { return mark ? std::clamp(*mark, 0, kRingSize) : kRingSize; }
    void fileMissiles(const Rings& rings);

    std::uint64_t live_[kWords] = {};
    std::uint64_t cols_[kCols][kWords] = {};
    std::uint64_t rows_[kRows][kWords] = {};
};

template <class Hooks>
void CollisionPass::run(const Rings& rings, const CollisionBox* gunBoxes, int gunBoxCount, Hooks& hooks)
{
    fileMissiles(rings);
    for (int i = 0; i < top(rings.enemyTop); ++i) {
        if (!rings.enemyAlive[i]) {
            continue;
        }
        const CollisionBox enemy = rings.enemyBox[i];
        bool gunHit = false;
        for (int k = 0; k < gunBoxCount; ++k) {
            if (gunBoxes[k].intersects(enemy)) {
                gunHit = true;
                break;
            }
        }
        if (gunHit) {
            hooks.gunHit(i);
            continue;
        }
        const int c0 = cellOf(enemy.minX, kGridMinX, kGridMaxX, kCols);
        const int c1 = cellOf(enemy.maxX, kGridMinX, kGridMaxX, kCols);
        const int r0 = cellOf(enemy.minY, kGridMinY, kGridMaxY, kRows);
        const int r1 = cellOf(enemy.maxY, kGridMinY, kGridMaxY, kRows);
        bool destroyed = false;
        for (int w = 0; w < kWords && !destroyed; ++w) {
            if (live_[w] == 0) {
                continue;
            }
            std::uint64_t colBits = 0;
            for (int c = c0; c <= c1; ++c) {
                colBits |= cols_[c][w];
            }
            std::uint64_t bits = live_[w] & colBits;
            if (bits == 0) {
                continue;
            }
            std::uint64_t rowBits = 0;
            for (int r = r0; r <= r1; ++r) {
                rowBits |= rows_[r][w];
            }
            bits &= rowBits;
            while (bits != 0) {
                const int bit = std::countr_zero(bits);
                bits &= bits - 1;
                const int j = w * 64 + bit;
                if (!rings.missileAlive[j]) {
                    live_[w] &= ~(std::uint64_t{1} << bit);
                    continue;
                }
                if (!rings.missileBox[j].intersects(enemy)) {
                    continue;
                }
                destroyed = hooks.missileHit(i, j);
                if (!rings.missileAlive[j]) {
                    live_[w] &= ~(std::uint64_t{1} << bit);
                }
                if (destroyed) {
                    break;
                }
            }
        }
    }
}
