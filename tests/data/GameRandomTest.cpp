// The game's random draws against scripted generator outputs.

#include "data/GameRandom.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Pins how GameRandom turns 32-bit generator outputs into integers and floats, and how many
// outputs each draw takes. The tests queue known outputs with script, draw, and compare both the
// value and outputsTaken, since one extra output would shift all later draws of a seeded sequence.
// The generator is shared state, so the fixture reseeds it before and after each test.
class GameRandomDraws : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::reseed(5489); }
    void TearDown() override { engine::Random::reseed(5489); }
};

TEST_F(GameRandomDraws, RandomNumberOfOneTakesNoOutput)
{
    EXPECT_EQ(GameRandom::randomNumber(1), 0);
    EXPECT_EQ(GameRandom::randomNumber(0), 0);
    EXPECT_EQ(GameRandom::randomNumber(-5), 0);
    EXPECT_EQ(engine::Random::outputsTaken(), 0u);
}

// An integer draw keeps just enough low bits to hold n - 1 and draws again while the result is n
// or more. For n = 3 the mask is 3: outputs 3 and 0xFFFFFFFF both give 3 and are rejected, then 6
// gives 2, three outputs in all.
TEST_F(GameRandomDraws, RandomNumberMasksAndRejects)
{
    struct Case {
        const char* name;
        int n;
        std::vector<std::uint32_t> outputs;
        int expected;
        std::uint64_t taken;
    };
    const Case cases[] = {
        {"n=2 keeps the lowest bit (0)", 2, {0xFFFFFFFEu}, 0, 1},
        {"n=2 keeps the lowest bit (1)", 2, {0x00000007u}, 1, 1},
        {"n=3 rejects 3 twice, then keeps 2", 3, {3u, 0xFFFFFFFFu, 6u}, 2, 3},
        {"n=4 is a power of two: never rejects", 4, {0xFFFFFFFFu}, 3, 1},
        {"n=100 masks 7 bits, rejects 100", 100, {0xFFFFFF64u, 0x00000063u}, 99, 2},
        {"n=460 masks 9 bits", 460, {0x000001CBu}, 459, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the output count, so taken is counted per case.
        engine::Random::reseed(1);
        engine::Random::script(c.outputs);
        EXPECT_EQ(GameRandom::randomNumber(c.n), c.expected);
        EXPECT_EQ(engine::Random::outputsTaken(), c.taken);
        // With the script used up exactly, the value is known to come from the last scripted
        // output.
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    }
}

// Both ends are included, so [-3, 3] has seven values and a mask of 7: output 7 is rejected, 0x10
// masks to 0 and gives -3. The full int range has 2^32 values, a count that does not fit in 32
// bits, yet one output must still cover it.
TEST_F(GameRandomDraws, RandomIntCoversBothEnds)
{
    struct Case {
        const char* name;
        int a;
        int b;
        std::vector<std::uint32_t> outputs;
        int expected;
        std::uint64_t taken;
    };
    const Case cases[] = {
        {"a == b draws nothing", 5, 5, {}, 5, 0},
        {"b < a returns a without drawing", 7, 3, {}, 7, 0},
        {"[0, 14] rejects 15", 0, 14, {15u, 14u}, 14, 2},
        {"[-3, 3] is offset from a", -3, 3, {7u, 0x10u}, -3, 2},
        {"[10000, 20000] top", 10000, 20000, {10000u}, 20000, 1},
        {"the whole int range, bottom", INT_MIN, INT_MAX, {0u}, INT_MIN, 1},
        {"the whole int range, top", INT_MIN, INT_MAX, {0xFFFFFFFFu}, INT_MAX, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::reseed(1);
        engine::Random::script(c.outputs);
        EXPECT_EQ(GameRandom::randomInt(c.a, c.b), c.expected);
        EXPECT_EQ(engine::Random::outputsTaken(), c.taken);
    }
}

TEST_F(GameRandomDraws, RandomRealTakesOneOutputAndStaysBelowHi)
{
    // As fractions of 2^32 the first two are 0 and 0.5, giving 1.5 and 1.75. 0xFFFFFF80 lies
    // halfway between two floats and rounds to even, up to 2^32, just as 0xFFFFFFFF does.
    engine::Random::script({0u, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFF80u});
    EXPECT_EQ(GameRandom::randomReal(1.5f, 2.0f), 1.5f);
    EXPECT_EQ(GameRandom::randomReal(1.5f, 2.0f), 1.75f);
    // The top outputs convert to 2^32 in single precision; hi itself is never returned.
    EXPECT_EQ(GameRandom::randomReal(1.5f, 2.0f), std::nextafter(2.0f, 1.5f));
    EXPECT_EQ(GameRandom::randomReal(6.5f, 12.0f), std::nextafter(12.0f, 6.5f));
    EXPECT_EQ(engine::Random::outputsTaken(), 4u);
}

// An empty range still uses up one output, unlike randomInt with equal ends, and the rule of
// staying below hi gives way to returning lo.
TEST_F(GameRandomDraws, RandomRealOfAnEmptyRangeIsLo)
{
    engine::Random::script({0x12345678u});
    EXPECT_EQ(GameRandom::randomReal(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(engine::Random::outputsTaken(), 1u);
}

TEST_F(GameRandomDraws, RandomRealIsSinglePrecisionInTheWrittenOrder)
{
    // The value needs 30 bits, more than a float's 24, so the conversion itself already rounds.
    // The two results named below are neighbouring floats, which is why the check is exact.
    const std::uint32_t u = 0x2468ACE1u;
    engine::Random::script({u});
    // 0.5f + 1.5f * (u / 2^32) in floats; in double (or fused) it would
    // round to 0x1.6d3a06p-1 instead.
    EXPECT_EQ(GameRandom::randomReal(0.5f, 2.0f), 0x1.6d3a08p-1f);
}

TEST_F(GameRandomDraws, SeededSequenceIsReproducible)
{
    engine::Random::reseed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(GameRandom::randomNumber(100));
    // The same seed must replay the same outputs, rejected ones included, or the second run would
    // drift from the first.
    engine::Random::reseed(42);
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GameRandom::randomNumber(100), first[static_cast<std::size_t>(i)]);
    }
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
    }
}

} // namespace
