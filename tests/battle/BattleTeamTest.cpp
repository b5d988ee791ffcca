/*
 * Checks how a team number and the save data combine into a player's battle values. Each lookup
 * goes from team to positions, from there to character records and, for power, to equipment
 * records. All tests edit the one shared save object, so the fixture restores its defaults before
 * and after each of them.
 */
#include "battle/BattleTeam.hpp"

#include "data/GameFile.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

namespace {

// The save object is shared by the whole process. Resetting it on the way out as well keeps teams
// and stats edited here from leaking into other tests.
class BattleTeamTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Random::reseed(5489);
        file->resetToDefaults();
    }
    void TearDown() override { file->resetToDefaults(); }

    GameFile* file = GameFile::callFile();
};

TEST_F(BattleTeamTest, FreshSaveTeamGivesPower13AndHP69)
{
    const PlayerStats s = BattleTeam::playerStats(*file, 0);
    EXPECT_EQ(s.myPower, 13);
    EXPECT_EQ(s.myHP, 69);
    EXPECT_EQ(s.myMaxHP, 69);
    EXPECT_EQ(s.myCritical, 10);
    // The interval is 0.3 s shortened by 32 %, about 0.204 s; the formula is written out so that
    // it rounds as single precision does.
    EXPECT_FLOAT_EQ(s.myFireInterval, 0.3f - 0.32f * 0.3f);
}

TEST_F(BattleTeamTest, OwnedEquipmentOfTheRightRecordCounts)
{
    // Character 25 uses equipment record 25 / 2 + 25 % 2 = 13.
    EquipmentInfo e = file->getEquipmentInfo(13);
    // A copies value of 0 is enough for the record to count as owned.
    e.copies = 0;
    e.stat[0] = 22.0f; // team attack sum 38 + 22 = 60: 16, not 15, in single precision
    file->setEquipmentInfo(13, e);
    EXPECT_EQ(BattleTeam::playerStats(*file, 0).myPower, 16);
    // The record of character 24 (12) is someone else's.
    e = file->getEquipmentInfo(12);
    e.copies = 0;
    e.stat[0] = 500.0f;
    file->setEquipmentInfo(12, e);
    EXPECT_EQ(BattleTeam::playerStats(*file, 0).myPower, 16);
}

TEST_F(BattleTeamTest, MembersAndSums)
{
    EXPECT_EQ(BattleTeam::member(*file, 0, 0), 0);
    EXPECT_EQ(BattleTeam::member(*file, 0, 2), 25);
    EXPECT_EQ(BattleTeam::member(*file, 1, 0), -1);
    EXPECT_FALSE(BattleTeam::hasMember(*file, 1));
    EXPECT_TRUE(BattleTeam::hasMember(*file, 0));
    EXPECT_FLOAT_EQ(BattleTeam::sum(*file, 0, &DummyInfo::attack), 38.0f);
    // A team whose members hold nothing in a field sums to 0; the member pointer selects which
    // field is added up.
    EXPECT_FLOAT_EQ(BattleTeam::sum(*file, 0, &DummyInfo::skill), 0.0f);

    // Ids outside 0..29 are empty positions, whatever the save holds.
    file->setTeam(2, 0, 31);
    file->setTeam(2, 1, 1);
    EXPECT_EQ(BattleTeam::member(*file, 2, 0), -1);
    // Position 0 holds the invalid id 31 and is skipped, so only character 1's attack of 20
    // remains.
    EXPECT_FLOAT_EQ(BattleTeam::sum(*file, 2, &DummyInfo::attack), 20.0f);
    // A team number outside the save reads as empty too.
    EXPECT_EQ(BattleTeam::member(*file, 99, 0), -1);
}

TEST_F(BattleTeamTest, SkillCooldownTakesTheLastFilledBase)
{
    EXPECT_FLOAT_EQ(BattleTeam::skillCooldown(*file, 0, false), 27.0f); // character 25
    EXPECT_FLOAT_EQ(BattleTeam::skillCooldown(*file, 0, true), 13.5f);

    // The filling order matters: position 1 comes last, so character 0's base of 26 is used and
    // not character 1's 20. The 20 % cut then leaves 26 x 0.8 = 20.8 s.
    file->setTeam(3, 0, 1);  // base 20
    file->setTeam(3, 1, 0);  // base 26
    DummyInfo d = file->getDummyInfo(0);
    d.skillWait = 20.0f;
    file->setDummyInfo(0, d);
    EXPECT_FLOAT_EQ(BattleTeam::skillCooldown(*file, 3, false), 26.0f * 0.8f);

    EXPECT_FLOAT_EQ(BattleTeam::skillCooldown(*file, 4, false), 10.0f); // nobody: 10 s, no cut
}

} // namespace
