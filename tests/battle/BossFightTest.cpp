// The boss fight's numbers by mode and act, its launches, moves and hits.

#include "battle/BossFight.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// The interval starts at 0.7 s and loses a mode-dependent step for each act counted from 1, with a
// floor of 0.1: Emergency act 7 would reach 0.7 - 8 x 0.1 = -0.1. The picture is the type modulo
// 5, but scale and spread follow the type itself: type 7 shows picture 2 at full size, and type 19
// shows picture 4 without spreading. Past act 19, HP and armor stay on the last row while the type
// keeps counting.
TEST(BossFight, SetUpByModeAndAct)
{
    struct Case {
        const char* name;
        // Rescue takes its boss type from this counter modulo 5: 9 gives type 4 and 12 gives type
        // 2.
        int main, sub, mag, rescueCnt;
        int hp, armor;
        float interval;
        int type, picture;
        float scale;
        bool spread;
    };
    const Case cases[] = {
        {"Defence Normal act 0", 0, 0, 0, 0, 3000, 1, 0.7f - 0.05f, 0, 0, 1.0f, false},
        {"Defence Normal act 4", 0, 0, 4, 0, 9000, 3, 0.7f - 5 * 0.05f, 2, 2, 0.8f, false},
        {"Defence Emergency act 2", 0, 1, 2, 0, 6000, 2, 0.7f - 3 * 0.1f, 2, 2, 0.8f, false},
        {"Defence Emergency act 7 reaches the floor", 0, 1, 7, 0, 15000, 5, 0.1f, 7, 2, 1.0f, false},
        {"Attack Normal act 1", 1, 0, 1, 0, 4500, 2, 0.7f - 2 * 0.08f, 2, 2, 0.8f, false},
        {"Attack Swoop act 8", 1, 1, 8, 0, 22500, 5, 0.1f, 10, 0, 1.0f, false},
        {"Attack Swoop act 2: type 4 spreads", 1, 1, 2, 0, 6000, 2, 0.7f - 3 * 0.12f, 4, 4, 0.8f, true},
        {"Rescue 0, counter 3", 2, 0, 0, 3, 3000, 1, 1.0f - 0.01f, 3, 3, 1.0f, false},
        {"Rescue 1, counter 9", 2, 1, 0, 9, 3000, 1, 1.0f - 0.02f, 4, 4, 0.8f, true},
        {"Rescue 1, counter 12", 2, 1, 0, 12, 3000, 1, 1.0f - 0.02f, 2, 2, 0.8f, false},
        {"act 19, the last row", 0, 1, 19, 0, 150000, 11, 0.1f, 19, 4, 1.0f, false},
        {"an act past the table reads the last row", 0, 1, 25, 0, 150000, 11, 0.1f, 25, 0, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BossNumbers b = BossFight::numbers(c.main, c.sub, c.mag, c.rescueCnt);
        EXPECT_EQ(b.maxHP, c.hp);
        EXPECT_EQ(b.armor, c.armor);
        EXPECT_FLOAT_EQ(b.fireInterval, c.interval);
        EXPECT_EQ(b.bossType, c.type);
        EXPECT_EQ(b.picture, c.picture);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_EQ(b.spreadLaunches, c.spread);
    }
}

// Mode and act choose a row, and the row decides the stats: Attack Normal act 2 and Rescue 1 both
// land on row 6 and launch identical enemies. The Emergency rows fit 2 x act + 2, so act 8 gives
// 18. The row is capped at 19 to stay inside the table, and armor is at least 1.
TEST(BossFight, LaunchedEnemies)
{
    struct Case {
        const char* name;
        int main, sub, mag;
        int row, hp, attack, armor;
    };
    const Case cases[] = {
        {"Defence Normal act 0: armour 0 raised to 1", 0, 0, 0, 0, 10, 4, 1},
        {"Defence Emergency act 0", 0, 1, 0, 2, 20, 8, 1},
        {"Attack Normal act 2", 1, 0, 2, 6, 40, 18, 3},
        {"Attack Swoop act 8 caps at row 19", 1, 1, 8, 19, 150, 160, 10},
        {"Rescue 1", 2, 1, 0, 6, 40, 18, 3},
        {"Defence Emergency act 8: row 18", 0, 1, 8, 18, 100, 140, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BossFight::launchRow(c.main, c.sub, c.mag), c.row);
        const LaunchStats s = BossFight::launchStats(c.main, c.sub, c.mag);
        EXPECT_EQ(s.hp, c.hp);
        EXPECT_EQ(s.attack, c.attack);
        EXPECT_EQ(s.armor, c.armor);
    }
}

TEST(BossFight, MovesAndLaunchColumns)
{
    // A fixed seed makes the 3000 draws repeatable, so the exact lowest and highest positions
    // below cannot vary from run to run.
    engine::Random::reseed(11);
    std::set<float> offsets;
    float lowX = 1000.0f;
    float highX = 0.0f;
    std::set<float> seconds;
    for (int n = 0; n < 3000; ++n) {
        offsets.insert(BossFight::launchOffset(true));
        const float x = BossFight::moveX();
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        seconds.insert(BossFight::moveSeconds(11));
    }
    // Comparing whole sets checks both directions: every column turns up, and no other value does.
    EXPECT_EQ(offsets, (std::set<float>{-40.0f, -14.0f, 14.0f, 40.0f}));
    EXPECT_EQ(lowX, 50.0f);
    EXPECT_EQ(highX, 479.0f);
    EXPECT_EQ(seconds, (std::set<float>{1.0f, 2.0f, 3.0f, 4.0f})) << "formTier 11: 1..4 s";

    // The generator is shared, so a needless draw would shift every random result that follows it.
    const std::uint64_t before = engine::Random::outputsTaken();
    EXPECT_EQ(BossFight::launchOffset(false), 0.0f);
    EXPECT_EQ(engine::Random::outputsTaken(), before) << "a boss that does not spread draws nothing";
    // Higher tiers move faster; from tier 15 on a single second is left, and tier 40 must not fall
    // to zero or below.
    EXPECT_EQ(BossFight::moveSeconds(15), 1.0f);
    EXPECT_EQ(BossFight::moveSeconds(40), 1.0f);
}

// Damage is power minus armor, with a minimum of 1: 13 - 1 takes 3000 to 2988. A roll up to and
// including the chance is critical and adds its bonus before the armor is taken off, so 26 - 1 =
// 25. HP stops at 0: 5 - 12 leaves 0 and not -7.
TEST(BossFight, Hits)
{
    struct Case {
        const char* name;
        int hp, power, roll, critical;
        float critPower;
        int armor;
        int left;
    };
    const Case cases[] = {
        {"power 13 against armour 1", 3000, 13, 50, 10, 0.0f, 1, 2988},
        {"a missile weaker than the armour still takes 1", 3000, 3, 50, 10, 0.0f, 5, 2999},
        {"a critical roll at the chance: 13 + 0.1 x 10 x 13", 3000, 13, 10, 10, 10.0f, 1, 3000 - 25},
        {"a roll above the chance is no critical", 3000, 13, 11, 10, 10.0f, 1, 2988},
        {"the last hit leaves 0", 5, 13, 50, 10, 0.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BossFight::missileHit(c.hp, c.power, c.roll, c.critical, c.critPower, c.armor), c.left);
    }
}

TEST(BossFight, NukeSkillAndBomb)
{
    // Nuke skill: 1 x 0.5 x 40 = 20, + 50 % of it = 30, - armour 5 = 25.
    EXPECT_EQ(BossFight::nukeSkillHit(3000, 1, 40, 50.0f, 5), 2975);
    // Bomb: 20 - 5 = 15, no team bonus.
    EXPECT_EQ(BossFight::bombHit(3000, 1, 40, 5), 2985);
    // Both take at least 1, and a boss at 1 HP falls to 0.
    EXPECT_EQ(BossFight::nukeSkillHit(3000, 1, 2, 0.0f, 11), 2999);
    // 1 x 0.5 x 2 = 1 is below the armor of 11, so the minimum of 1 applies.
    EXPECT_EQ(BossFight::bombHit(3000, 1, 2, 11), 2999);
    EXPECT_EQ(BossFight::nukeSkillHit(1, 1, 2, 0.0f, 11), 0);
    EXPECT_EQ(BossFight::bombHit(1, 1, 2, 11), 0);
    // Two units give 2 x 0.5 x 100 = 100 damage against 10 HP, and the result stops at 0.
    EXPECT_EQ(BossFight::bombHit(10, 2, 100, 0), 0);
}

// Healing adds a quarter of the maximum, not of the current HP, and is capped at the maximum. The
// quarter is rounded down: 3001 / 4 adds 750, so 1000 becomes 1750.
TEST(BossFight, HealFormation)
{
    EXPECT_EQ(BossFight::healed(2500, 3000), 3000) << "not 3250";
    EXPECT_EQ(BossFight::healed(1000, 3001), 1750);
    EXPECT_EQ(BossFight::healed(0, 3000), 750);
    EXPECT_EQ(BossFight::healed(3000, 3000), 3000);
}

} // namespace
