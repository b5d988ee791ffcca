// The random wave generators, driven by scripted generator outputs.

#include "battle/waves/RandomWaves.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Generator = void (*)(const waves::WaveTarget&, int);

struct Row {
    float fallLo, fallHi, periodLo, periodHi;
};
constexpr Row kCycle[6] = {{1.5f, 2.0f, 3.5f, 4.0f}, {0.5f, 2.0f, 4.5f, 5.0f}, {1.5f, 2.0f, 1.5f, 2.0f},
                           {3.5f, 4.0f, 4.5f, 5.0f}, {0.5f, 2.0f, 6.5f, 12.0f}, {1.5f, 2.0f, 1.5f, 2.0f}};

// Lower bounds of the Rescue periods, in tenths of a second.
constexpr int kRescuePeriodFloor[64] = {45,  56, 27, 58,  79,  30, 51,  62,  33,  64, 75,  26, 47, 58,  29, 60,
                                        95,  46, 67, 78,  49,  80, 101, 52,  73,  84, 45,  76, 97, 48,  69, 80,
                                        55,  86, 107, 58, 79,  90, 61,  92,  113, 64, 75,  86, 57, 88,  109, 60,
                                        85,  96, 67, 98,  119, 70, 91,  102, 73,  104, 119, 65, 86, 97,  68,  80};

// An output whose real draw is exactly lo + (hi - lo) * n / 64.
constexpr std::uint32_t sixtyFourths(std::uint32_t n) { return n << 26; }

// The callers compare with EXPECT_EQ, so the rounding has to match the generator's exactly. n / 64
// is exact in a float for n up to 63, which leaves rounding only to the product and the sum. For
// bounds 1.5 and 2.0, n = 32 gives 1.75.
float expectedReal(const float lo, const float hi, std::uint32_t n)
{
    return lo + (hi - lo) * (static_cast<float>(n) / 64.0f);
}

// Holds the arrays a generator writes into and checks them afterwards. Several tests call SetUp
// again by hand between two runs, since a run overwrites both slots and kinds and would pass its
// -1 entries on to the next one.
class RandomWaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Random::reseed(20260101u);
        // The value -7 is one no generator is expected to write, so a field that a run leaves
        // alone stands out.
        for (WaveSlot& s : slots) {
            s = {-7, -7.0f, -7.0f, -7.0f, -7};
        }
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            kinds[j] = static_cast<std::int32_t>(j % 3);
        }
        kinds[7] = -1; // an entry the property rules left off
        // The generator changes kinds in place, so expectActive needs this copy. Because entry 7
        // is -1 here, it must stay -1 even when slot 7 is active.
        original = kinds;
    }

    // Runs a generator and returns the number of generator outputs it took.
    std::uint64_t run(Generator g, int mag, int stage, int argument = 0)
    {
        const std::uint64_t before = engine::Random::outputsTaken();
        g({slots, kinds, mag, stage}, argument);
        return engine::Random::outputsTaken() - before;
    }

    // Slots 0..active-1 take their kinds unchanged, the rest are off.
    void expectActive(int active)
    {
        // All 64 slots are checked, not just the active ones: an off slot must read -1 in both
        // arrays, and x must be 0 on either side of the limit.
        for (std::size_t i = 0; i < 64; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            const bool on = static_cast<int>(i) < active;
            EXPECT_EQ(kinds[i], on ? original[i] : -1);
            EXPECT_EQ(slots[i].kind, kinds[i]);
            EXPECT_EQ(slots[i].x, 0.0f);
        }
    }

    std::array<WaveSlot, kWaveSlotCount> slots{};
    std::array<std::int32_t, kWaveSlotCount> kinds{};
    std::array<std::int32_t, kWaveSlotCount> original{};
};

// --- Attack Swoop -----------------------------------------------------------------

TEST_F(RandomWaves, SwoopDrawsFallsThenPeriodsThenLevels)
{
    // The script fixes the draw order: 64 falls, then 64 periods, then 64 levels. Falls count up
    // and periods count down, so slot 1 expects 1/64 of its fall range but 62/64 of its period
    // range, and interleaved draws would not match.
    std::vector<std::uint32_t> outputs;
    for (std::uint32_t i = 0; i < 64; ++i) {
        outputs.push_back(sixtyFourths(i));
    }
    for (std::uint32_t i = 0; i < 64; ++i) {
        outputs.push_back(sixtyFourths(63 - i));
    }
    for (std::uint32_t i = 0; i < 64; ++i) {
        // The high bits are filled to show that they do not affect the level. Each low nibble is
        // at most 10, so nothing is redrawn and the total stays at exactly 3 * 64 = 192.
        outputs.push_back(0xABCD0000u | (i % 11)); // levels in [0, 10]: 4 low bits
    }
    engine::Random::script(outputs);
    EXPECT_EQ(run(waves::initAttackSub1_0, 0, 10), 192u);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    for (std::uint32_t i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        const Row& row = kCycle[i % 6];
        EXPECT_EQ(slots[i].fallTime, expectedReal(row.fallLo, row.fallHi, i) + 0.5f);
        EXPECT_EQ(slots[i].period, expectedReal(row.periodLo, row.periodHi, 63 - i) + 0.5f);
        EXPECT_EQ(slots[i].level, static_cast<int>(i % 11));
    }
    expectActive(20);
}

TEST_F(RandomWaves, SwoopRedrawsALevelOutOfRange)
{
    std::vector<std::uint32_t> outputs(128, 0u);
    // [0, 10] keeps the low 4 bits: 15 and 11 are drawn again, then 3 stands.
    outputs.insert(outputs.end(), {0x1Fu, 0xBu, 0x3u});
    outputs.insert(outputs.end(), 63, 0x10u); // low bits 0
    engine::Random::script(outputs);
    // Slot 0 uses three outputs for its level and the other 63 slots one each, hence 66 on top of
    // the 128.
    EXPECT_EQ(run(waves::initAttackSub1_0, 0, 10), 128u + 66u);
    EXPECT_EQ(slots[0].level, 3);
    EXPECT_EQ(slots[1].level, 0);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(RandomWaves, SwoopActiveCountsAndLevelsByActAndStage)
{
    for (int mag = 0; mag <= 5; ++mag) {
        for (int stage = 1; stage <= 10; ++stage) {
            SCOPED_TRACE("act " + std::to_string(mag) + " stage " + std::to_string(stage));
            SetUp();
            const std::uint64_t taken = run(waves::initAttackSub1_0, mag, stage);
            // Acts 0 to 2 add 1, 2 or 3 slots per stage: act 2 at stage 4 gives 30 + 12 = 42
            // active slots and levels 4 to 8. From act 3 on, all 64 are active at level 0.
            const int active = mag == 0 ? 10 + stage : mag == 1 ? 20 + 2 * stage : mag == 2 ? 30 + 3 * stage : 64;
            const int lo = mag == 2 ? stage : 0;
            const int hi = mag == 2 ? stage + 4 : (mag < 2 ? stage : 0);
            expectActive(active);
            for (const WaveSlot& s : slots) {
                EXPECT_GE(s.level, lo);
                EXPECT_LE(s.level, hi);
            }
            // The range [0, 0] has one value and takes no output. Acts 0 to 2 need at least one
            // output per slot, and more when a level is redrawn, so only a lower bound can be
            // checked.
            if (mag >= 3) {
                EXPECT_EQ(taken, 128u) << "no level draws";
            } else {
                EXPECT_GE(taken, 192u);
            }
        }
    }
    // The ends of each act's range.
    struct End {
        int mag, stage, active, lo, hi;
    };
    for (const End e : {End{0, 1, 11, 0, 1}, End{0, 10, 20, 0, 10}, End{1, 1, 22, 0, 1}, End{1, 10, 40, 0, 10},
                        End{2, 1, 33, 1, 5}, End{2, 10, 60, 10, 14}}) {
        SetUp();
        run(waves::initAttackSub1_0, e.mag, e.stage);
        expectActive(e.active);
        EXPECT_EQ(e.active, e.mag == 0 ? 10 + e.stage : e.mag == 1 ? 20 + 2 * e.stage : 30 + 3 * e.stage);
    }
}

TEST_F(RandomWaves, SwoopTimesStayInTheirCycleRanges)
{
    // The lowest output gives the lower ends exactly.
    engine::Random::script(std::vector<std::uint32_t>(192, 0u));
    run(waves::initAttackSub1_0, 1, 5);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(slots[i].fallTime, kCycle[i % 6].fallLo + 0.5f) << i;
        EXPECT_EQ(slots[i].period, kCycle[i % 6].periodLo + 0.5f) << i;
    }
    // The highest output stays at or below the upper ends.
    SetUp();
    // 128 outputs are enough because act 3 draws no levels. In a range such as [0, 10] an all-ones
    // output would be drawn again, since its low four bits are 15.
    engine::Random::script(std::vector<std::uint32_t>(128, 0xFFFFFFFFu));
    run(waves::initAttackSub1_0, 3, 1);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_LE(slots[i].fallTime, kCycle[i % 6].fallHi + 0.5f) << i;
        EXPECT_GT(slots[i].fallTime, kCycle[i % 6].fallLo + 0.5f) << i;
        EXPECT_LE(slots[i].period, kCycle[i % 6].periodHi + 0.5f) << i;
    }
    // Many battles: every slot in its row's range, the wide one only at i % 6 == 4.
    SetUp();
    for (int battle = 0; battle < 50; ++battle) {
        run(waves::initAttackSub1_0, battle % 4, battle % 10 + 1);
        for (std::size_t i = 0; i < 64; ++i) {
            const Row& row = kCycle[i % 6];
            EXPECT_GE(slots[i].fallTime, row.fallLo + 0.5f);
            EXPECT_LT(slots[i].fallTime, row.fallHi + 0.5f);
            EXPECT_GE(slots[i].period, row.periodLo + 0.5f);
            EXPECT_LT(slots[i].period, row.periodHi + 0.5f);
        }
        SetUp();
    }
    EXPECT_EQ(kCycle[4].periodLo + 0.5f, 7.0f);
    EXPECT_EQ(kCycle[4].periodHi + 0.5f, 12.5f);
}

TEST_F(RandomWaves, SwoopIgnoresItsArgument)
{
    engine::Random::reseed(7u);
    run(waves::initAttackSub1_0, 2, 4, 0);
    const auto first = slots;
    SetUp();
    engine::Random::reseed(7u);
    run(waves::initAttackSub1_0, 2, 4, -123456);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(slots[i].kind, first[i].kind);
        EXPECT_EQ(slots[i].fallTime, first[i].fallTime);
        EXPECT_EQ(slots[i].period, first[i].period);
        EXPECT_EQ(slots[i].level, first[i].level);
    }
}

TEST_F(RandomWaves, SwoopCountsOutsideTheSlotsAreClamped)
{
    // A count past 64 cuts nothing.
    EXPECT_GE(run(waves::initAttackSub1_0, 0, 1000), 192u);
    expectActive(64);
    // A count below 0 switches every slot off; [0, s] with s < 0 draws nothing.
    SetUp();
    // 20 + 2 * -20 is -20, which must be held at 0.
    EXPECT_EQ(run(waves::initAttackSub1_0, 1, -20), 128u);
    expectActive(0);
    for (const WaveSlot& s : slots) {
        EXPECT_EQ(s.level, 0);
    }
    // The largest stage neither overflows the count nor the level range.
    SetUp();
    engine::Random::script(std::vector<std::uint32_t>(128 + 64, 0u));
    // Both 30 + 3 * stage and stage + 4 would pass the largest int here. The count must stop at 64
    // and each level at the int maximum.
    run(waves::initAttackSub1_0, 2, std::numeric_limits<int>::max());
    expectActive(64);
    for (const WaveSlot& s : slots) {
        EXPECT_EQ(s.level, std::numeric_limits<int>::max());
    }
    // A negative act is treated as a late act: all 64 at level 0, no level draws.
    SetUp();
    EXPECT_EQ(run(waves::initAttackSub1_0, -1, 3), 128u);
    expectActive(64);
}

TEST_F(RandomWaves, SwoopOneEmptyMember)
{
    const std::uint64_t taken = run(waves::initAttackSub1_1, 0, 1);
    EXPECT_EQ(taken, 0u);
    EXPECT_EQ(slots[0].kind, -7);
    EXPECT_EQ(kinds, original);
}

// --- Rescue -----------------------------------------------------------------------

struct RescueCase {
    const char* name;
    Generator generator;
};
// The order matters: RescueActiveCountsAndLevelsByStage uses the index here to pick its column, 0
// for the first generator and 1 for the second.
const RescueCase kRescue[] = {{"Suspicious Area", waves::initReSub2_0}, {"Spy Area", waves::initReSub2_1}};

TEST_F(RandomWaves, RescueDrawsFallsThenPeriodsThenLevels)
{
    for (const RescueCase& r : kRescue) {
        SCOPED_TRACE(r.name);
        SetUp();
        std::vector<std::uint32_t> outputs;
        for (std::uint32_t i = 0; i < 64; ++i) {
            outputs.push_back(sixtyFourths(i));
        }
        outputs.insert(outputs.end(), 64, 0u);
        // Stage 5: levels [0, 1] or [1, 2]; one low bit decides.
        for (std::uint32_t i = 0; i < 64; ++i) {
            outputs.push_back(i & 1u);
        }
        engine::Random::script(outputs);
        EXPECT_EQ(run(r.generator, 4, 5), 192u);
        const int lo = r.generator == waves::initReSub2_0 ? 0 : 1;
        for (std::uint32_t i = 0; i < 64; ++i) {
            SCOPED_TRACE(i);
            const Row& row = kCycle[i % 6];
            EXPECT_EQ(slots[i].fallTime, expectedReal(row.fallLo, row.fallHi, i) + 2.5f);
            // Compared in whole tenths, since the sum behind a period need not be the float
            // nearest its decimal. Slot 0 has 45, the row's 3.5 s plus 1.0 s; slot 1 has 56, 4.5 s
            // plus 1.1 s.
            EXPECT_EQ(std::lround(slots[i].period * 10.0f), kRescuePeriodFloor[i]);
            EXPECT_EQ(slots[i].level, lo + static_cast<int>(i & 1u));
        }
        expectActive(r.generator == waves::initReSub2_0 ? 14 : 18);
    }
}

TEST_F(RandomWaves, RescuePeriodsGrowFromSlotToSlot)
{
    for (const RescueCase& r : kRescue) {
        SCOPED_TRACE(r.name);
        SetUp();
        engine::Random::script(std::vector<std::uint32_t>(64, 0u));
        // This second script has to queue behind the first: zeros go to the falls, all-ones to the
        // periods. At stage 1 both generators have a single possible level, so no further outputs
        // are needed.
        engine::Random::script(std::vector<std::uint32_t>(64, 0xFFFFFFFFu));
        run(r.generator, 0, 1);
        for (std::size_t i = 0; i < 64; ++i) {
            const double floor = kRescuePeriodFloor[i] / 10.0;
            // The width is that of the slot's cycle row: 12.0 - 6.5 = 5.5 s for row 4 and 0.5 s
            // for the others. The small margin in the upper check absorbs float rounding.
            const double width = i % 6 == 4 ? 5.5 : 0.5;
            EXPECT_GT(slots[i].period, floor) << i;
            EXPECT_LE(slots[i].period, floor + width + 1e-5) << i;
        }
        // Slot 63 uses row 3: floor 8.0 s plus 0.5 s. Slot 58 uses row 4: 11.9 s plus 5.5 s gives
        // 17.4 s.
        EXPECT_EQ(std::lround(slots[63].period * 10.0f), 85);
        EXPECT_EQ(std::lround(slots[58].period * 10.0f), 174);
    }
}

TEST_F(RandomWaves, RescueActiveCountsAndLevelsByStage)
{
    struct Stage {
        int stage;
        int active[2];
        int lo[2];
        int hi[2];
    };
    // The counts fit 12 + 2 * (stage / 5) for column 0 and 14 + 4 * (stage / 5) for column 1, in
    // whole-number division and held at 64: stage 32 gives 24 and 38. Levels are listed after the
    // cap of 15.
    const Stage stages[] = {
        {1, {12, 14}, {0, 0}, {0, 0}}, {2, {12, 14}, {0, 0}, {0, 1}},     {3, {12, 14}, {0, 0}, {0, 1}},
        {4, {12, 14}, {0, 0}, {0, 2}}, {5, {14, 18}, {0, 1}, {1, 2}},     {10, {16, 22}, {0, 2}, {2, 5}},
        {32, {24, 38}, {0, 6}, {6, 15}}, {80, {44, 64}, {0, 15}, {15, 15}}, {130, {64, 64}, {0, 15}, {15, 15}},
        {1000, {64, 64}, {0, 15}, {15, 15}},
    };
    for (const Stage& st : stages) {
        for (std::size_t g = 0; g < 2; ++g) {
            SCOPED_TRACE(std::string(kRescue[g].name) + " stage " + std::to_string(st.stage));
            SetUp();
            const std::uint64_t taken = run(kRescue[g].generator, 3, st.stage);
            expectActive(st.active[g]);
            for (const WaveSlot& s : slots) {
                EXPECT_GE(s.level, st.lo[g]);
                EXPECT_LE(s.level, st.hi[g]);
            }
            // From stage 80 on, equal bounds can come from the cap at 15 rather than from a
            // one-value range, so the output count is not checked there.
            if (st.lo[g] == st.hi[g] && st.stage < 80) {
                EXPECT_EQ(taken, 128u) << "a single-valued level takes no output";
            }
        }
    }
    // Levels above the cap become 15 where the draw can exceed it.
    SetUp();
    // Seventeen values need five bits, so 16 is accepted as a draw and must then be cut to 15.
    std::vector<std::uint32_t> outputs(128, 0u);
    outputs.insert(outputs.end(), 64, 16u); // Suspicious Area stage 80: [0, 16]
    engine::Random::script(outputs);
    run(waves::initReSub2_0, 0, 80);
    for (const WaveSlot& s : slots) {
        EXPECT_EQ(s.level, 15);
    }
}

TEST_F(RandomWaves, RescueSuspiciousStage3TakesExactly128Outputs)
{
    EXPECT_EQ(run(waves::initReSub2_0, 0, 3), 128u);
    expectActive(12);
    for (const WaveSlot& s : slots) {
        EXPECT_EQ(s.level, 0);
    }
}

TEST_F(RandomWaves, RescueIgnoresActAndArgument)
{
    for (const RescueCase& r : kRescue) {
        SCOPED_TRACE(r.name);
        SetUp();
        engine::Random::reseed(99u);
        run(r.generator, 0, 5, 0);
        const auto first = slots;
        SetUp();
        engine::Random::reseed(99u);
        run(r.generator, 4, 5, 777);
        for (std::size_t i = 0; i < 64; ++i) {
            EXPECT_EQ(slots[i].kind, first[i].kind);
            EXPECT_EQ(slots[i].fallTime, first[i].fallTime);
            EXPECT_EQ(slots[i].period, first[i].period);
            EXPECT_EQ(slots[i].level, first[i].level);
        }
    }
}

} // namespace
