#include "battle/waves/RandomWaves.hpp"

#include "data/GameRandom.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace waves {

namespace {

// Draw ranges of the six-slot cycle: slot i uses row i % 6.
struct CycleRow {
    float fallLo, fallHi;     //!< seconds, [lo, hi)
    float periodLo, periodHi; //!< seconds, [lo, hi)
};

constexpr std::array<CycleRow, 6> kCycle = {{
    {1.5f, 2.0f, 3.5f, 4.0f},
    {0.5f, 2.0f, 4.5f, 5.0f},
    {1.5f, 2.0f, 1.5f, 2.0f},
    {3.5f, 4.0f, 4.5f, 5.0f},
    {0.5f, 2.0f, 6.5f, 12.0f},
    {1.5f, 2.0f, 1.5f, 2.0f},
}};

constexpr float kSwoopFallAdd = 0.5f;
constexpr float kSwoopPeriodAdd = 0.5f;
constexpr float kRescueFallAdd = 2.5f;

// Rescue periods grow from slot to slot: the draw plus e[i]. The last six do
// not follow the pattern of the other groups.
constexpr std::array<float, kWaveSlotCount> kRescuePeriodAdd = {
    1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, // 0-7
    1.8f, 1.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, // 8-15
    3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f, 3.6f, 3.7f, // 16-23
    3.8f, 3.9f, 3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f, // 24-31
    4.0f, 4.1f, 4.2f, 4.3f, 4.4f, 4.5f, 4.6f, 4.7f, // 32-39
    4.8f, 4.9f, 4.0f, 4.1f, 4.2f, 4.3f, 4.4f, 4.5f, // 40-47
    5.0f, 5.1f, 5.2f, 5.3f, 5.4f, 5.5f, 5.6f, 5.7f, // 48-55
    5.8f, 5.9f, 5.4f, 5.0f, 5.1f, 5.2f, 5.3f, 3.5f, // 56-63
};

constexpr int kRescueLevelCap = 15;

struct Draws {
    std::array<float, kWaveSlotCount> fall{};
    std::array<float, kWaveSlotCount> period{};
    std::array<std::int32_t, kWaveSlotCount> level{};
};

// The 64 fall times, then the 64 periods: 128 outputs, one each.
void drawTimes(Draws& d, float fallAdd, const std::array<float, kWaveSlotCount>& periodAdd)
{
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        const CycleRow& row = kCycle[i % kCycle.size()];
        d.fall[i] = GameRandom::randomReal(row.fallLo, row.fallHi) + fallAdd;
    }
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        const CycleRow& row = kCycle[i % kCycle.size()];
        d.period[i] = GameRandom::randomReal(row.periodLo, row.periodHi) + periodAdd[i];
    }
}

// Slots from `active` on are switched off through their kinds. The count is
// clamped first, so no stage number can index past the list.
void cutKinds(const WaveTarget& target, std::int64_t active)
{
    const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(active, 0, kWaveSlotCount));
    for (std::size_t j = from; j < kWaveSlotCount; ++j) {
        target.propertyList[j] = -1;
    }
}

void writeSlots(const WaveTarget& target, const Draws& d)
{
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        WaveSlot& slot = target.waveSlots[i];
        slot.kind = target.propertyList[i];
        slot.fallTime = d.fall[i];
        slot.period = d.period[i];
        slot.x = 0.0f;
        slot.level = d.level[i];
    }
}

int clampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr std::array<float, kWaveSlotCount> swoopPeriodAdd()
{
    std::array<float, kWaveSlotCount> add{};
    add.fill(kSwoopPeriodAdd);
    return add;
}

} // namespace

void initAttackSub1_0(const WaveTarget& target, int /*ignored*/)
{
    Draws d;
    drawTimes(d, kSwoopFallAdd, swoopPeriodAdd());

    const std::int64_t m = target.bettleMag;
    const std::int64_t s = target.bettleStage;
    if (m >= 0 && m <= 2) {
        // Act 0: 10 + s at [0, s]; act 1: 20 + 2s at [0, s]; act 2: 30 + 3s at [s, s + 4].
        const std::int64_t active = 10 * (m + 1) + (m + 1) * s;
        const int levelLo = m == 2 ? clampToInt(s) : 0;
        const int levelHi = clampToInt(m == 2 ? s + 4 : s);
        cutKinds(target, active);
        for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
            d.level[i] = GameRandom::randomInt(levelLo, levelHi);
        }
    }
    writeSlots(target, d);
}

void initAttackSub1_1(const WaveTarget& /*target*/, int /*ignored*/) {}

void initReSub2_0(const WaveTarget& target, int /*ignored*/)
{
    Draws d;
    drawTimes(d, kRescueFallAdd, kRescuePeriodAdd);

    const std::int64_t s = target.bettleStage;
    const std::int64_t k = s / 5;
    cutKinds(target, 12 + 2 * k);
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        d.level[i] = std::min(kRescueLevelCap, GameRandom::randomInt(0, clampToInt(k)));
    }
    writeSlots(target, d);
}

void initReSub2_1(const WaveTarget& target, int /*ignored*/)
{
    Draws d;
    drawTimes(d, kRescueFallAdd, kRescuePeriodAdd);

    const std::int64_t s = target.bettleStage;
    const std::int64_t k = s / 5;
    cutKinds(target, 14 + 4 * k);
    for (std::size_t i = 0; i < kWaveSlotCount; ++i) {
        d.level[i] = std::min(kRescueLevelCap, GameRandom::randomInt(clampToInt(k), clampToInt(s / 2)));
    }
    writeSlots(target, d);
}

} // namespace waves
