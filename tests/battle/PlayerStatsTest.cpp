#include "battle/PlayerStats.hpp"

#include <gtest/gtest.h>

namespace {

// The fresh save's aircraft and the templates of its team (characters 0, 1, 25).
constexpr PlayerAircraft kFreshAir{10.0f, 50.0f, 0.3f, 10.0f, 0.0f};

PlayerTeamMember member(float attack, float hp, float attackSpeed, float item)
{
    PlayerTeamMember m;
    m.present = true;
    m.attack = attack;
    m.hp = hp;
    m.attackSpeed = attackSpeed;
    m.item = item;
    return m;
}

PlayerTeam freshTeam() { return {member(8, 9, 12, 20), member(20, 10, 10, 5), member(10, 20, 10, 5)}; }

TEST(PlayerStats, FreshSaveTeam)
{
    const PlayerStats s = PlayerStats::compute(kFreshAir, freshTeam());
    EXPECT_EQ(s.myPower, 13); // int(10 x 1.38)
    EXPECT_EQ(s.myHP, 69);    // int(50 x 1.39)
    EXPECT_EQ(s.myMaxHP, 69);
    EXPECT_EQ(s.myCritical, 10);
    EXPECT_FLOAT_EQ(s.myCriticalPower, 0.0f);
    EXPECT_FLOAT_EQ(s.myFireInterval, 0.3f - 0.32f * 0.3f);
    EXPECT_FLOAT_EQ(s.timeItemSec, 0.13f);
}

TEST(PlayerStats, PowerIsSinglePrecisionInTheGamesOrder)
{
    struct Case {
        const char* name;
        float air;
        float attacks[3];
        int expected;
    };
    const Case cases[] = {
        // 10 + (0.01 x 60) x 10 rounds to exactly 16 in single precision.
        {"attack 10, team sum 60", 10.0f, {20, 20, 20}, 16},
        {"attack 57, sum 25 truncates", 57.0f, {10, 15, 0}, 71},
        {"attack 10, sum 38", 10.0f, {8, 20, 10}, 13},
        {"negative sum lowers", 10.0f, {-50, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAircraft air = kFreshAir;
        air.attack = c.air;
        const PlayerTeam team = {member(c.attacks[0], 0, 0, 0), member(c.attacks[1], 0, 0, 0),
                                 member(c.attacks[2], 0, 0, 0)};
        EXPECT_EQ(PlayerStats::power(air, team), c.expected);
    }
}

TEST(PlayerStats, EmptyPositionsAndEquipment)
{
    PlayerTeam team = freshTeam();
    team[1].present = false;
    team[2].present = false;
    // Only the first character counts: attack 8 %, HP 9 %.
    EXPECT_EQ(PlayerStats::power(kFreshAir, team), 10);
    EXPECT_EQ(PlayerStats::maxHP(kFreshAir, team), 54);

    // Owned equipment adds its stat 0 to attack and stat 1 to HP.
    team[0].equipmentOwned = true;
    team[0].equipmentAttack = 42.0f;
    team[0].equipmentHP = 91.0f;
    EXPECT_EQ(PlayerStats::power(kFreshAir, team), 15); // 10 x 1.50
    EXPECT_EQ(PlayerStats::maxHP(kFreshAir, team), 100); // 50 x 2.00

    // Equipment that is not owned adds nothing, whatever it holds.
    team[0].equipmentOwned = false;
    EXPECT_EQ(PlayerStats::power(kFreshAir, team), 10);

    // An empty position's values never count, even when filled in.
    team[1].attack = 500.0f;
    EXPECT_EQ(PlayerStats::power(kFreshAir, team), 10);

    // Equipment never changes the fire interval or the time item.
    team[0].equipmentOwned = true;
    EXPECT_FLOAT_EQ(PlayerStats::fireInterval(kFreshAir, team), 0.3f - 0.12f * 0.3f);
    EXPECT_FLOAT_EQ(PlayerStats::timeItem(team), 0.12f);
}

TEST(PlayerStats, EquipmentRecordOfACharacter)
{
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 4};
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        EXPECT_EQ(PlayerStats::equipmentIndexOf(c), expected[c]);
    }
    EXPECT_EQ(PlayerStats::equipmentIndexOf(29), 15);
}

TEST(PlayerStats, FireIntervalFloorAndCritical)
{
    PlayerTeam team = {member(0, 0, 60, 0), member(0, 0, 40, 0), member(0, 0, 0, 0)};
    EXPECT_FLOAT_EQ(PlayerStats::fireInterval(kFreshAir, team), 0.05f); // sum 100
    team[2].attackSpeed = 50.0f;
    EXPECT_FLOAT_EQ(PlayerStats::fireInterval(kFreshAir, team), 0.05f); // sum 150
    team = {member(0, 0, -100, 0), member(0, 0, 0, 0), member(0, 0, 0, 0)};
    EXPECT_FLOAT_EQ(PlayerStats::fireInterval(kFreshAir, team), 0.6f); // negative sum lengthens

    PlayerAircraft air = kFreshAir;
    air.critChance = 12.9f;
    air.critPower = 3.5f;
    const PlayerStats s = PlayerStats::compute(air, freshTeam());
    EXPECT_EQ(s.myCritical, 12);
    EXPECT_FLOAT_EQ(s.myCriticalPower, 3.5f);
}

TEST(PlayerStats, TeamWithoutCharacters)
{
    const PlayerStats s = PlayerStats::compute(kFreshAir, PlayerTeam{});
    EXPECT_EQ(s.myPower, 10);
    EXPECT_EQ(s.myHP, 50);
    EXPECT_FLOAT_EQ(s.myFireInterval, 0.3f);
    EXPECT_FLOAT_EQ(s.timeItemSec, 0.1f);
}

} // namespace
