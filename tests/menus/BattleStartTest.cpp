/*
 * Checks what happens when a battle is started: the chosen stage is placed in the shared public
 * value, then start is called with a team number and answers with a result. On success the key
 * cost is taken from the save; a refusal leaves the keys alone but still stores the chosen team.
 * The stage must be set before cost or start, because both work from it.
 */
#include "menus/BattleStart.hpp"

#include "MenuTestSupport.hpp"

#include "data/PublicValue.hpp"

namespace {

using BattleStarts = menutest::SaveFixture;

TEST_F(BattleStarts, NomalBattlesStartWithoutKeys)
{
    save->setNowKey(0);
    PublicValue::callValue()->setBettleStageInfo(0, 0, 0, 1);
    EXPECT_EQ(BattleStart::start(0), BattleStart::Result::Start);
    EXPECT_EQ(save->getNowKey(), 0);
    PublicValue::callValue()->setBettleStageInfo(1, 0, 2, 10);
    EXPECT_EQ(BattleStart::start(0), BattleStart::Result::Start);
}

TEST_F(BattleStarts, EmergencyLastStagePaysSixKeys)
{
    save->setNowKey(6);
    PublicValue::callValue()->setBettleStageInfo(0, 1, 0, 10);
    EXPECT_EQ(BattleStart::cost(), 6);
    EXPECT_EQ(BattleStart::start(0), BattleStart::Result::Start);
    EXPECT_EQ(save->getNowKey(), 0);
    EXPECT_EQ(save->getQuestRepeatSave().word[6], 6); // keys spent count for the repeat quest
}

TEST_F(BattleStarts, TooFewKeysRefusedButTheTeamIsRemembered)
{
    save->setNowKey(5);
    save->setTeam(1, 0, 4);
    PublicValue::callValue()->setBettleStageInfo(0, 1, 0, 10);
    EXPECT_EQ(BattleStart::start(1), BattleStart::Result::TooFewKeys);
    EXPECT_EQ(save->getNowKey(), 5);
    // Loading the save again drops what is only in memory, so the team choice must have been
    // written although the start was refused.
    save->loadGame();
    EXPECT_EQ(save->getSelectTeam(0, 1), 1);
}

TEST_F(BattleStarts, EmptyTeamAndTeamOnARunAreRefused)
{
    PublicValue::callValue()->setBettleStageInfo(1, 1, 0, 3);
    save->setNowKey(10);
    EXPECT_EQ(BattleStart::start(2), BattleStart::Result::EmptyTeam);
    EXPECT_EQ(save->getSelectTeam(1, 1), 2);
    save->setTeam(2, 1, 5); // one member is enough
    // Run slot 1 now holds team 2, which blocks that team until the slot is set back to -1.
    save->setProcureTeamIdx(1, 2);
    EXPECT_EQ(BattleStart::start(2), BattleStart::Result::TeamOnRun);
    EXPECT_EQ(save->getNowKey(), 10);
    save->setProcureTeamIdx(1, -1);
    EXPECT_EQ(BattleStart::start(2), BattleStart::Result::Start);
    EXPECT_EQ(save->getNowKey(), 10 - 2);
}

TEST_F(BattleStarts, RescuePaysTheCostItsRowShowed)
{
    save->setRescueStageCnt(0, 7);
    save->setNowKey(10);
    PublicValue::callValue()->setBettleStageInfo(2, 0, 0, 4);
    EXPECT_EQ(BattleStart::start(0), BattleStart::Result::Start);
    // Stage 4 costs 3 keys and stage 5 costs 6. The second start pays from the 7 left by the
    // first, leaving 1.
    EXPECT_EQ(save->getNowKey(), 7);
    PublicValue::callValue()->setBettleStageInfo(2, 0, 0, 5);
    EXPECT_EQ(BattleStart::start(0), BattleStart::Result::Start);
    EXPECT_EQ(save->getNowKey(), 1);
}

} // namespace
