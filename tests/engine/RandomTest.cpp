// The shared generator: the standard MT19937 sequence, the count, the script.

#include "engine/Random.hpp"

#include <gtest/gtest.h>

using engine::Random;

TEST(RandomTest, Reseed5489GivesTheStandardSequence)
{
    Random::reseed(5489);
    EXPECT_EQ(Random::next(), 3499211612u);
    EXPECT_EQ(Random::next(), 581869302u);
    EXPECT_EQ(Random::next(), 3890346734u);
    for (int i = 3; i < 9999; ++i)
        Random::next();
    EXPECT_EQ(Random::next(), 4123659995u); // the 10000th
    EXPECT_EQ(Random::outputsTaken(), 10000u);
    Random::reseed(5489);
    EXPECT_EQ(Random::outputsTaken(), 0u);
    EXPECT_EQ(Random::next(), 3499211612u);
}

TEST(RandomTest, ScriptComesFirstCountsAndThenTheEngineGoesOn)
{
    Random::reseed(5489);
    Random::script({7, 8});
    EXPECT_EQ(Random::scriptedLeft(), 2u);
    EXPECT_EQ(Random::next(), 7u);
    EXPECT_EQ(Random::next(), 8u);
    EXPECT_EQ(Random::next(), 3499211612u); // the engine was not advanced by the script
    EXPECT_EQ(Random::outputsTaken(), 3u);
    Random::script(std::vector<std::uint32_t>{1});
    Random::reseed(1);
    EXPECT_EQ(Random::scriptedLeft(), 0u);
}
