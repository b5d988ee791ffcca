// Enemy formations of the boss phase: interval, start and the eight patterns.

#include "battle/BattleFormations.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(BattleFormations, Interval)
{
    EXPECT_FLOAT_EQ(BattleFormations::interval(0, 0, 0), 20.0f);
    EXPECT_FLOAT_EQ(BattleFormations::interval(0, 1, 3), 14.0f);
    EXPECT_FLOAT_EQ(BattleFormations::interval(1, 1, 1), 15.8f);
    EXPECT_FLOAT_EQ(BattleFormations::interval(2, 1, 0), 16.1f);
    EXPECT_FLOAT_EQ(BattleFormations::interval(1, 2, 12), 2.0f) << "never below 2 s";
}

// The timer must pass the interval, not just reach it: 20.0 waits, and the next 0.016 starts
// pattern 5. The start sets the timer to zero and drops the overshoot.
TEST(BattleFormations, StartsStrictlyAfterTheInterval)
{
    float timer = 0.0f;
    int pattern = -1;
    EXPECT_FALSE(BattleFormations::step(timer, 20.0f, true, 20.0f, pattern)) << "exactly 20.0 starts nothing";
    EXPECT_FLOAT_EQ(timer, 20.0f);
    engine::Random::script({5});
    EXPECT_TRUE(BattleFormations::step(timer, 0.016f, true, 20.0f, pattern));
    EXPECT_EQ(pattern, 5);
    EXPECT_FLOAT_EQ(timer, 0.0f);

    float idle = 0.0f;
    EXPECT_FALSE(BattleFormations::step(idle, 25.0f, false, 20.0f, pattern));
    EXPECT_FLOAT_EQ(idle, 25.0f) << "the timer runs, but nothing starts outside the boss phase";
}

TEST(BattleFormations, PatternSizesByAct)
{
    struct Case {
        int mag;
        std::size_t p1, p3;
    };
    // Pattern 1 grows in rows of three: one row in acts 0 and 1, two in acts 2 and 3, three in act
    // 4 and four from act 5.
    const Case cases[] = {{0, 3, 2}, {1, 3, 2}, {2, 6, 3}, {3, 6, 3}, {4, 9, 5}, {5, 12, 5}, {6, 12, 8}, {8, 12, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mag);
        const Formation f1 = BattleFormations::build(1, c.mag, 0, 2);
        const Formation f3 = BattleFormations::build(3, c.mag, 0, 2);
        EXPECT_EQ(f1.spawns.size(), c.p1);
        EXPECT_EQ(f3.spawns.size(), c.p3);
    }
}

TEST(BattleFormations, FixedPatterns)
{
    // Act 5 builds four rows of three. n / 3 picks the row's fall time and n % 3 the column, so n
    // = 7 falls in 2.0 s at x 100.
    const Formation p1 = BattleFormations::build(1, 5, 0, 1);
    const float falls[] = {1.0f, 1.5f, 2.0f, 2.5f};
    const float xs[] = {50.0f, 100.0f, 400.0f};
    for (std::size_t n = 0; n < p1.spawns.size(); ++n) {
        EXPECT_FLOAT_EQ(p1.spawns[n].fallTime, falls[n / 3]) << n;
        EXPECT_FLOAT_EQ(p1.spawns[n].x, xs[n % 3]) << n;
        EXPECT_EQ(p1.spawns[n].kind, 1);
        EXPECT_EQ(p1.spawns[n].level, 0);
    }
    const Formation p2 = BattleFormations::build(2, 8, 1, 0);
    // Stops the test here on a wrong size, since the next check reads entry 2.
    ASSERT_EQ(p2.spawns.size(), 3u);
    EXPECT_FLOAT_EQ(p2.spawns[2].fallTime, 2.0f);

    // Act 6 puts eight enemies in one column, 0.1 s apart, from 1.6 s for the first to 2.3 s for
    // the last.
    const Formation p3 = BattleFormations::build(3, 6, 0, 0);
    for (std::size_t n = 0; n < p3.spawns.size(); ++n) {
        EXPECT_FLOAT_EQ(p3.spawns[n].x, 250.0f);
        EXPECT_FLOAT_EQ(p3.spawns[n].fallTime, 1.6f + 0.1f * static_cast<float>(n));
    }

    const Formation p6 = BattleFormations::build(6, 3, 0, 0);
    EXPECT_TRUE(p6.healsBoss);
    EXPECT_TRUE(p6.spawns.empty());

    const Formation p7 = BattleFormations::build(7, 0, 0, 2);
    ASSERT_EQ(p7.spawns.size(), 1u);
    EXPECT_EQ(p7.spawns[0].level, 4);
    EXPECT_FLOAT_EQ(p7.spawns[0].fallTime, 3.6f);
    EXPECT_FLOAT_EQ(p7.spawns[0].x, 250.0f);
}

TEST(BattleFormations, EveryPatternDrawsTheSpreadFirst)
{
    for (int pattern = 0; pattern < BattleFormations::kPatterns; ++pattern) {
        SCOPED_TRACE(pattern);
        engine::Random::reseed(4);
        const Formation f = BattleFormations::build(pattern, 0, 0, 0);
        const bool random = pattern == 0 || pattern == 4 || pattern == 5;
        // One output goes to the spread in each pattern, even where the columns are fixed.
        // Patterns 0, 4 and 5 add one output per enemy: 1 + 5 = 6 for pattern 0 here.
        EXPECT_EQ(engine::Random::outputsTaken(), 1u + (random ? f.spawns.size() : 0u));
    }
}

TEST(BattleFormations, RandomColumns)
{
    EXPECT_EQ(BattleFormations::randomColumnCount(3, 1), 30) << "Defence Emergency act 3";
    EXPECT_EQ(BattleFormations::randomColumnCount(0, 0), 5);

    // r = 0: columns in [40, 50); u = 2^31 gives the middle, 45.
    engine::Random::script({0, 0x80000000u, 0xFFFFFFFFu});
    Formation f = BattleFormations::build(0, 0, 0, 1);
    ASSERT_EQ(f.spawns.size(), 5u);
    EXPECT_FLOAT_EQ(f.spawns[0].x, 45.0f);
    // As a float the largest output rounds up to 2^32, so the plain product would land on 50
    // itself; the draw has to keep the column below that end.
    EXPECT_LT(f.spawns[1].x, 50.0f) << "the top output stays below the upper end";
    EXPECT_FLOAT_EQ(f.spawns[0].fallTime, 5.0f);

    // r = 429: [40, 479).
    engine::Random::reseed(6);
    engine::Random::script({429});
    f = BattleFormations::build(4, 2, 1, 0);
    ASSERT_EQ(f.spawns.size(), 25u);
    // Both start outside the possible range so that the first column replaces them.
    float low = 1000.0f;
    float high = 0.0f;
    for (const FormationSpawn& e : f.spawns) {
        low = std::min(low, e.x);
        high = std::max(high, e.x);
        EXPECT_FLOAT_EQ(e.fallTime, 2.0f);
    }
    EXPECT_GE(low, 40.0f);
    EXPECT_LT(high, 479.0f);
    EXPECT_GT(high - low, 200.0f) << "the columns spread over the wide range";
}

TEST(BattleFormations, ColumnIsTheSinglePrecisionRealDraw)
{
    // x = 40 + (r + 10) x u / 2^32 in single precision.
    const std::uint32_t u = 3000000000u;
    engine::Random::script({100, u});
    const Formation f = BattleFormations::build(5, 0, 0, 0);
    // The draw has to do the same float steps, as the comparison below is exact. With r = 100 and
    // u = 3000000000 the fraction is about 0.698 and x about 116.83.
    const float expected = 40.0f + 110.0f * (static_cast<float>(u) * 0x1p-32f);
    EXPECT_EQ(f.spawns[0].x, expected);
}

} // namespace
