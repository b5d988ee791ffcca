// Quest progress, stage unlocking and rescue progress after a win.

#include "data/SaveTestSupport.hpp"

#include "battle/QuestProgress.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"

namespace {

using Quests = savetest::SaveFixture;

// The sub mode decides the length for main modes 0 and 1, where sub mode 2 has 12 stages and the
// others 10. Main mode 2 has 5 in both sub modes tested.
TEST_F(Quests, LastStageOfAct)
{
    EXPECT_EQ(QuestProgress::lastStageOfAct(0, 0), 10);
    EXPECT_EQ(QuestProgress::lastStageOfAct(1, 1), 10);
    EXPECT_EQ(QuestProgress::lastStageOfAct(0, 2), 12);
    EXPECT_EQ(QuestProgress::lastStageOfAct(1, 2), 12);
    EXPECT_EQ(QuestProgress::lastStageOfAct(2, 0), 5);
    EXPECT_EQ(QuestProgress::lastStageOfAct(2, 1), 5);
}

TEST_F(Quests, WinFlagsAndCounters)
{
    // One win is recorded on a fresh save for each row. The stage is 1-based here, while the flag
    // arrays are indexed from 0.
    struct Case {
        const char* name;
        int main, sub, mag, stage, stars;
        bool firstClear, threeStar; // at [track][mag][stage - 1]
        int bosses;                 // repeat word 13 afterwards
    };
    // Track 1 (main 0, sub 1) is the exception: even one star sets threeStar, and firstClear stays
    // 0. The boss count follows the last stage of the act, so stage 10 counts in Defence Normal
    // but not in Defence Nucleus, which ends at 12.
    const Case cases[] = {
        {"Defence Normal one star: first clear only", 0, 0, 1, 3, 1, true, false, 0},
        {"Defence Normal three stars", 0, 0, 1, 4, 3, true, true, 0},
        {"Defence Emergency one star keeps its first clear in threeStar", 0, 1, 2, 5, 1, false, true, 0},
        {"Defence Normal boss stage", 0, 0, 0, 10, 2, true, false, 1},
        {"Defence Nucleus stage 10 is no boss stage", 0, 2, 0, 10, 2, true, false, 0},
        {"Attack Nucleus stage 12 counts", 1, 2, 1, 12, 3, true, true, 1},
        {"Attack Swoop", 1, 1, 0, 7, 2, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, flags and counters from the previous row would leak into this one.
        save->resetToDefaults();
        QuestProgress::recordWin(*save, c.main, c.sub, c.mag, c.stage, c.stars, 17);
        const QuestStageChk q = save->getQuestStageSave();
        const QuestRepeatChk r = save->getQuestRepeatSave();
        // Three sub modes per main mode: Attack Nucleus is 1 x 3 + 2 = track 5.
        const int t = c.main * 3 + c.sub;
        EXPECT_EQ(q.firstClear[t][c.mag][c.stage - 1], c.firstClear ? 1 : 0);
        EXPECT_EQ(q.threeStar[t][c.mag][c.stage - 1], c.threeStar ? 1 : 0);
        EXPECT_EQ(q.counter[t], 1);
        // Entry 9 counts wins of every track, next to the track's own counter. Entries 6 and 7
        // belong to Rescue and must stay 0 here.
        EXPECT_EQ(q.counter[9], 1);
        EXPECT_EQ(q.counter[6] + q.counter[7], 0);
        // Word 12 adds up the last argument of recordWin, here 17 on an empty save.
        EXPECT_EQ(r.word[12], 17);
        EXPECT_EQ(r.word[13], c.bosses);
    }
}

TEST_F(Quests, EmergencyThreeStarReplayStillSetsTheSharedByte)
{
    QuestProgress::recordWin(*save, 0, 1, 0, 2, 3, 0);
    // The weaker replay must neither clear the flag set by the three-star win nor set firstClear.
    // Both wins still count.
    QuestProgress::recordWin(*save, 0, 1, 0, 2, 1, 0);
    const QuestStageChk q = save->getQuestStageSave();
    EXPECT_EQ(q.threeStar[1][0][1], 1);
    EXPECT_EQ(q.firstClear[1][0][1], 0);
    EXPECT_EQ(q.counter[1], 2);
}

TEST_F(Quests, RescueWinsCountPerSubMode)
{
    // The track formula carries on into Rescue: 2 x 3 + 0 = 6 and 2 x 3 + 1 = 7. These wins must
    // leave the six quest tracks untouched.
    QuestProgress::recordWin(*save, 2, 0, 0, 3, 1, 5);
    QuestProgress::recordWin(*save, 2, 1, 0, 5, 3, 6);
    QuestProgress::recordWin(*save, 2, 1, 0, 1, 3, 0);
    const QuestStageChk q = save->getQuestStageSave();
    EXPECT_EQ(q.counter[6], 1);
    EXPECT_EQ(q.counter[7], 2);
    EXPECT_EQ(q.counter[9], 3);
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(q.counter[t], 0);
    // The three wins add 5 + 6 + 0 = 11.
    EXPECT_EQ(save->getQuestRepeatSave().word[12], 11);
    EXPECT_EQ(save->getQuestRepeatSave().word[13], 0) << "Rescue stage 5 is no boss stage of the quests";
}

TEST_F(Quests, AnEditedSelectionOutsideTheFlagsWritesNoFlag)
{
    // This is a copy, so the writes below cannot change it and the flag arrays can be compared
    // byte for byte.
    const QuestStageChk before = save->getQuestStageSave();
    // Act 9 and stage 17 lie outside the flag arrays, so using them as indexes would write over
    // other save data. The wins still reach the total in counter 9.
    QuestProgress::recordWin(*save, 0, 0, 9, 1, 3, 0);
    QuestProgress::recordWin(*save, 1, 1, 0, 17, 3, 0);
    const QuestStageChk after = save->getQuestStageSave();
    EXPECT_EQ(std::memcmp(before.firstClear, after.firstClear, sizeof before.firstClear), 0);
    EXPECT_EQ(std::memcmp(before.threeStar, after.threeStar, sizeof before.threeStar), 0);
    EXPECT_EQ(after.counter[9], 2);
}

TEST_F(Quests, ReplayRaisesTheClearAndKeepsTheNextStage)
{
    // A count of -1 means locked and 0 means open but not yet won. Winning stage 1 raises its own
    // count and opens stage 2 only.
    QuestProgress::openAfterWin(*save, 0, 0, 0, 1);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 0), 1);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 1), 0) << "the second stage opens";
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 2), -1);
    // A count above 0 on the next stage shows whether the replay resets it: opening may only turn
    // -1 into 0.
    save->setStageClearCnt(0, 0, 0, 1, 4);
    QuestProgress::openAfterWin(*save, 0, 0, 0, 1);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 0), 2);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 1), 4);
    EXPECT_TRUE(exists()) << "the unlock step saves";
}

// Winning the last stage of an act can open the next act of the same sub mode and, from certain
// acts, the first act of another sub mode. The rows list both targets.
TEST_F(Quests, LastStageOpensActsAndSubModes)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage;
        int openMain, openSub, openMag; // -1: nothing opens
        int openMain2, openSub2, openMag2;
    };
    const Case cases[] = {
        {"Defence Normal act 0 opens act 1 and Emergency", 0, 0, 0, 10, 0, 0, 1, 0, 1, 0},
        {"Defence Normal act 3 opens act 4", 0, 0, 3, 10, 0, 0, 4, -1, 0, 0},
        {"Defence Normal act 4 opens nothing", 0, 0, 4, 10, -1, 0, 0, -1, 0, 0},
        {"Defence Emergency act 1 opens act 2 and Nucleus", 0, 1, 1, 10, 0, 1, 2, 0, 2, 0},
        {"Defence Emergency act 3 opens nothing", 0, 1, 3, 10, -1, 0, 0, -1, 0, 0},
        {"Defence Nucleus act 0 opens act 1", 0, 2, 0, 12, 0, 2, 1, -1, 0, 0},
        {"Attack Normal act 1 opens act 2 and Swoop", 1, 0, 1, 10, 1, 0, 2, 1, 1, 0},
        {"Attack Swoop act 0 opens act 1", 1, 1, 0, 10, 1, 1, 1, -1, 0, 0},
        {"Attack Swoop act 2 opens Attack Nucleus", 1, 1, 2, 10, 1, 2, 0, -1, 0, 0},
        {"Attack Nucleus stage 12 opens nothing", 1, 2, 0, 12, -1, 0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->resetToDefaults();
        // The state before the win has to be a copy, because the win changes the save that is read
        // again below.
        const SaveData before = save->getSaveData();
        QuestProgress::openAfterWin(*save, c.main, c.sub, c.mag, c.stage);
        const SaveData& after = save->getSaveData();
        int opened = 0;
        // All acts of all modes are scanned, so an act opened by mistake fails the test as well as
        // a missing one.
        for (int m = 0; m < kSaveModes; ++m)
            for (int s = 0; s < kSubModes; ++s)
                for (int a = 0; a < kActs; ++a) {
                    if (after.magOpen[m][s][a] == before.magOpen[m][s][a])
                        continue;
                    ++opened;
                    // The loop indexes start at 0, so a row's -1 matches no act and the zeros
                    // beside it have no effect.
                    const bool first = m == c.openMain && s == c.openSub && a == c.openMag;
                    const bool second = m == c.openMain2 && s == c.openSub2 && a == c.openMag2;
                    EXPECT_TRUE(first || second) << "opened " << m << "/" << s << "/" << a;
                    // An act that opens must also have its first stage playable, which means count
                    // 0 instead of -1.
                    EXPECT_EQ(after.stageClearCnt[m][s][a][0], 0);
                }
        EXPECT_EQ(opened, (c.openMain >= 0 ? 1 : 0) + (c.openMain2 >= 0 ? 1 : 0));
        // A locked stage counts from 0, not from -1: a stored -1 becomes 1 after the win, and a
        // stored 0 also becomes 1.
        EXPECT_EQ(after.stageClearCnt[c.main][c.sub][c.mag][c.stage - 1],
                  std::max(0, before.stageClearCnt[c.main][c.sub][c.mag][c.stage - 1]) + 1);
    }
}

TEST_F(Quests, AnOpenActKeepsItsCounts)
{
    QuestProgress::openAfterWin(*save, 0, 0, 0, 10);
    // Both targets of this win, act 1 and Emergency act 0, get counts of their own, so the second
    // win would show any reset.
    save->setStageClearCnt(0, 0, 1, 0, 6);
    save->setStageClearCnt(0, 1, 0, 0, 2);
    QuestProgress::openAfterWin(*save, 0, 0, 0, 10);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 1, 0), 6);
    EXPECT_EQ(save->getStageClearCnt(0, 1, 0, 0), 2);
    EXPECT_EQ(save->getStageClearCnt(0, 0, 0, 9), 2) << "stage 10 read as locked (-1): its first win counts one";
}

// One number holds the whole Rescue progress, five stages to a group. 7 means 7 / 5 = 1 full group
// and 7 % 5 + 1 = stage 3 of group 2. Only a win on exactly that stage moves it, by one.
TEST_F(Quests, RescueFrontier)
{
    struct Case {
        int before, stage, after;
    };
    const Case cases[] = {
        {7, 3, 8},   // frontier stage 3 of group 2
        {7, 2, 7},   // an earlier stage of the group
        {7, 4, 7},   // a stage past the frontier
        {9, 5, 10},  // the group's last stage: group 3 starts at stage 1
        {10, 1, 11},
        {0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "R " << c.before << " stage " << c.stage);
        for (int sub = 0; sub < 2; ++sub) {
            save->setRescueStageCnt(sub, c.before);
            // The return value tells whether the count moved, so it has to be false for earlier
            // and later stages.
            EXPECT_EQ(QuestProgress::advanceRescue(*save, sub, c.stage), c.after != c.before);
            EXPECT_EQ(save->getRescueStageCnt(sub), c.after);
        }
    }
}

TEST_F(Quests, NextStageSelection)
{
    PublicValue* rules = PublicValue::callValue();
    // Each step stores its own selection first, so no step depends on the result of the one
    // before.
    rules->setBettleStageInfo(1, 1, 2, 6);
    QuestProgress::selectNextStage(*save, *rules, 1, 1, 2, 6);
    EXPECT_EQ(rules->getBettleStage(), 7);
    EXPECT_EQ(rules->getBettleMag(), 2);
    // Sub mode 2 ends at 12, so the selection stays there. From 11 it still moves on, which shows
    // the limit is 12 and not the 10 of the other sub modes.
    rules->setBettleStageInfo(0, 2, 0, 12);
    QuestProgress::selectNextStage(*save, *rules, 0, 2, 0, 12);
    EXPECT_EQ(rules->getBettleStage(), 12) << "no stage after the last of the act";
    rules->setBettleStageInfo(0, 2, 0, 11);
    QuestProgress::selectNextStage(*save, *rules, 0, 2, 0, 11);
    EXPECT_EQ(rules->getBettleStage(), 12);
}

} // namespace
