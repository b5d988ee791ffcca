// Support fire and rapid fire volleys: card counts, places, flights, flags
// and the character each card shows.

#include "data/SaveTestSupport.hpp"

#include "battle/SweepVolleys.hpp"

namespace {

using Sweeps = savetest::SaveFixture;

// Checks the volley arithmetic without a running battle: how many cards a level gives, where and
// when card n flies, which flags a volley carries and which character a card shows. The counts
// here grow by one step per level, 28 cards for support fire and 5 for rapid fire, starting from
// two steps at level 1. Card functions take an index and return a complete flight, so single cards
// can be tested alone; only the shooter draw needs the save and the random generator.
TEST(SweepVolleys, LevelOneCounts)
{
    EXPECT_EQ(SweepVolleys::supportFireCount(1), 56);
    EXPECT_EQ(SweepVolleys::rapidFireCount(1), 10);
    EXPECT_EQ(SweepVolleys::supportFireCount(2), 84);
    EXPECT_EQ(SweepVolleys::rapidFireCount(2), 15);
}

TEST(SweepVolleys, SupportFireWall)
{
    const CardFlight first = SweepVolleys::supportFireCard(0, 0.25f);
    EXPECT_FLOAT_EQ(first.x, 0.0f);
    EXPECT_FLOAT_EQ(first.y, -304.0f);
    EXPECT_FLOAT_EQ(first.toY, 960.0f);
    EXPECT_FLOAT_EQ(first.delay, 0.0f);
    EXPECT_FLOAT_EQ(first.seconds, 1.4f);
    EXPECT_TRUE(first.anchorBottomLeft);

    const CardFlight lastOfRow = SweepVolleys::supportFireCard(27, 0.25f);
    EXPECT_FLOAT_EQ(lastOfRow.x, 904.5f) << "the row reaches past the screen's right edge";
    EXPECT_FLOAT_EQ(lastOfRow.toX, 904.5f) << "cards fly straight up";

    // A row holds 28 cards spaced 33.5 apart, so index 31 is column 3 of the second row: x = 3 *
    // 33.5 = 100.5. The whole row waits 0.14 s.
    const CardFlight secondRow = SweepVolleys::supportFireCard(28 + 3, 0.25f);
    EXPECT_FLOAT_EQ(secondRow.x, 100.5f);
    EXPECT_FLOAT_EQ(secondRow.delay, 0.14f);
}

TEST(SweepVolleys, RapidFireColumn)
{
    const CardFlight c = SweepVolleys::rapidFireCard(9, 200.0f, 110.0f, 960.0f);
    EXPECT_FLOAT_EQ(c.x, 200.0f);
    EXPECT_FLOAT_EQ(c.y, 118.0f);
    EXPECT_FLOAT_EQ(c.toX, 200.0f);
    EXPECT_FLOAT_EQ(c.toY, 960.0f);
    // The tenth card waits 0.18 s, which fits 0.02 s per index.
    EXPECT_FLOAT_EQ(c.delay, 0.18f);
    EXPECT_FLOAT_EQ(c.seconds, 1.5f);
    EXPECT_FALSE(c.anchorBottomLeft);
}

TEST(SweepVolleys, FlagsTellSkillFromItem)
{
    const CardFlags sh = SweepVolleys::flags(Volley::SupportFireSkill);
    const CardFlags si = SweepVolleys::flags(Volley::SupportFireItem);
    const CardFlags rh = SweepVolleys::flags(Volley::RapidFireSkill);
    const CardFlags ri = SweepVolleys::flags(Volley::RapidFireItem);
    EXPECT_TRUE(sh.sweep && sh.bonusH && !sh.bonusV);
    EXPECT_TRUE(si.sweep && !si.bonusH && !si.bonusV);
    EXPECT_TRUE(!rh.sweep && !rh.bonusH && rh.bonusV);
    EXPECT_TRUE(!ri.sweep && !ri.bonusH && !ri.bonusV);
}

TEST_F(Sweeps, ShooterComesFromTheTeam)
{
    // Team 2 holds only character 7, in the middle position.
    save->setTeam(2, 1, 7);
    engine::Random::reseed(8);
    // With a single member any draw must end at 7, whatever the seed gives.
    for (int n = 0; n < 50; ++n)
        ASSERT_EQ(SweepVolleys::drawShooter(*save, 2), 7);

    // Misses draw again: positions 0 and 2 are empty.
    engine::Random::script({0, 2, 0, 1});
    EXPECT_EQ(SweepVolleys::drawShooter(*save, 2), 7);
    // All four scripted numbers are used up: three land on empty positions and the fourth finds
    // the character.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);

    engine::Random::reseed(8);
    EXPECT_EQ(SweepVolleys::drawShooter(*save, 3), -1) << "an empty team must not draw for ever";
    // No number was drawn, so the empty team is recognised before the drawing starts.
    EXPECT_EQ(engine::Random::outputsTaken(), 0u);
}

} // namespace
