// Quest rules without the screen: goals, progress, completion, what a claim
// records and pays, damaged goals, and the description patterns.

#include "menus/MissionRules.hpp"

#include "menus/MenuTestSupport.hpp"
#include "text/TextTestSupport.hpp"

#include "app/JniRet.hpp"
#include "data/AirInfo.hpp"
#include "data/DummyInfo.hpp"
#include "data/QuestNomalChk.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuMissionText.hpp"
#include "text/TextTable.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using menutest::SaveFixture;
using Claim = MissionRules::Claim;

// Tab numbers as MissionRules takes them in its first argument.
constexpr int kNormal = 0;
constexpr int kRepeat = 1;
constexpr int kStage = 2;

// Starts the tests with no Qel, no money and none of the reward items, so a balance read after a
// claim is exactly what was paid. For the repeat and stage tabs, goals and paid marks live in the
// Chk record and progress in the Save record; the helpers write to one or both.
class Missions : public SaveFixture {
protected:
    void SetUp() override
    {
        // Has to run first, because it sets the save pointer and resets the save that the lines
        // below change.
        SaveFixture::SetUp();
        // Rewards read as balances from nothing.
        save->setQel(0);
        // Taking the money away goes through addMoney, which counts a negative amount as spending.
        // That is why word 2 is put back to 0 afterwards.
        save->addMoney(-save->getMoney());
        QuestRepeatChk spent = save->getQuestRepeatSave();
        spent.word[2] = 0; // that was no player's spending
        save->setQuestRepeatSave(spent);
        for (int item = 8; item <= 11; ++item) {
            save->setItemCnt(item, 0);
        }
    }
    // word is the index in the record, not the row on screen: row 1 uses word 2 and row 8 uses
    // word 12. The records are read, changed and written back whole, so the other words keep their
    // values.
    void setRepeat(int word, int goal, int progress)
    {
        QuestRepeatChk g = save->getQuestRepeatChk();
        g.word[word] = goal;
        save->setQuestRepeatChk(g);
        QuestRepeatChk p = save->getQuestRepeatSave();
        p.word[word] = progress;
        save->setQuestRepeatSave(p);
    }
    // Counter k belongs to row k + 6 of the stage tab, so counter 0 is row 6 and counter 9 is row
    // 15.
    void setStageCounter(int k, int goal, int progress)
    {
        QuestStageChk g = save->getQuestStageChk();
        g.counter[k] = goal;
        save->setQuestStageChk(g);
        QuestStageChk p = save->getQuestStageSave();
        p.counter[k] = progress;
        save->setQuestStageSave(p);
    }
    // Marks the stage as earned in the Save record only. A claim sets the matching flag in the Chk
    // record, and progress counts what is earned but not yet paid.
    void starred(int track, int act, int stage)
    {
        QuestStageChk p = save->getQuestStageSave();
        p.threeStar[track][act][stage] = 1;
        save->setQuestStageSave(p);
    }
    void cleared(int track, int act, int stage)
    {
        QuestStageChk p = save->getQuestStageSave();
        p.firstClear[track][act][stage] = 1;
        save->setQuestStageSave(p);
    }
};

// Progress is the number of owned characters not paid for yet, and the goal is 1, so each claim
// pays one of them 100 Qel until none is left.
TEST_F(Missions, AFreshSavePaysTheThreeOwnedCharactersOnce)
{
    EXPECT_EQ(MissionRules::progress(kNormal, 0), 3);
    EXPECT_EQ(MissionRules::goal(kNormal, 0), 1);
    for (int paid = 1; paid <= 3; ++paid) {
        ASSERT_EQ(MissionRules::claim(kNormal, 0), Claim::Paid);
        EXPECT_EQ(save->getQel(), 100 * paid);
    }
    const QuestNomalChk n = save->getQuestNomalChk();
    // The three flags add up to 3 only if characters 0, 1 and 25 were each marked.
    EXPECT_EQ(n.collectPaid[0] + n.collectPaid[1] + n.collectPaid[25], 3);
    EXPECT_EQ(MissionRules::progress(kNormal, 0), 0);
    EXPECT_EQ(MissionRules::claim(kNormal, 0), Claim::Refused);
    EXPECT_EQ(save->getQel(), 300);
    // Memory is wiped before loading, so the flag found afterwards can only come from the file
    // that the claim wrote.
    save->resetToDefaults();
    save->loadGame();
    EXPECT_EQ(save->getQuestNomalChk().collectPaid[25], 1) << "each claim saved";
}

TEST_F(Missions, NameAndFriendshipRowsPayTheLowestQualifyingCharacter)
{
    DummyInfo d = save->getDummyInfo(7);
    d.nameOpen = 1;
    // 120 is the first value that qualifies; character 3 at 119 stays one short and must not be
    // counted.
    d.affection = 120;
    save->setDummyInfo(7, d);
    d = save->getDummyInfo(3);
    d.affection = 119;
    save->setDummyInfo(3, d);
    // Were id 40 counted, the progress of the name row would be 2 instead of 1.
    d = save->getDummyInfo(40); // outside the ids the quests look at
    d.nameOpen = 1;
    save->setDummyInfo(40, d);
    EXPECT_EQ(MissionRules::progress(kNormal, 1), 1);
    EXPECT_EQ(MissionRules::progress(kNormal, 2), 1);
    ASSERT_EQ(MissionRules::claim(kNormal, 1), Claim::Paid);
    EXPECT_EQ(save->getMoney(), 100000);
    ASSERT_EQ(MissionRules::claim(kNormal, 2), Claim::Paid);
    EXPECT_EQ(save->getItemCnt(8), 10);
    EXPECT_EQ(save->getQuestNomalChk().namePaid[7], 1);
    EXPECT_EQ(save->getQuestNomalChk().affectionPaid[7], 1);
    EXPECT_FALSE(MissionRules::complete(kNormal, 1));
}

// A claim moves the goal of a level row up by 10 and pays one step, so a player who jumped several
// levels claims once for each goal passed.
TEST_F(Missions, LevelRowsRaiseTheirGoalByTenAndPayAgainAfterAJump)
{
    save->setUserLv(10);
    ASSERT_TRUE(MissionRules::complete(kNormal, 3));
    ASSERT_EQ(MissionRules::claim(kNormal, 3), Claim::Paid);
    EXPECT_EQ(save->getItemCnt(10), 5);
    EXPECT_EQ(MissionRules::goal(kNormal, 3), 20);
    EXPECT_EQ(MissionRules::description(kNormal, 3), "지휘관 레벨 20 달성!");
    EXPECT_FALSE(MissionRules::complete(kNormal, 3));

    AirInfo air = save->getAirInfo();
    air.level = 35;
    save->setAirInfo(air);
    int paid = 0;
    // At level 35 the goals 10, 20 and 30 pay and 40 stops the loop. With 5 items a step that
    // makes 15.
    while (MissionRules::claim(kNormal, 4) == Claim::Paid) {
        ++paid;
    }
    EXPECT_EQ(paid, 3); // goals 10, 20 and 30
    EXPECT_EQ(save->getItemCnt(11), 15);
    EXPECT_EQ(MissionRules::goal(kNormal, 4), 40);
}

// A claim takes the goal off the progress and keeps the rest: 25000 becomes 15000 and then 5000,
// which is below 10000 and is refused. Two claims at 2000 leave 4000.
TEST_F(Missions, RepeatRowsSubtractTheirGoalAndRewardsAreNoSpending)
{
    setRepeat(2, 10000, 25000);
    ASSERT_EQ(MissionRules::claim(kRepeat, 1), Claim::Paid);
    EXPECT_EQ(save->getMoney(), 2000);
    EXPECT_EQ(MissionRules::progress(kRepeat, 1), 15000);
    ASSERT_EQ(MissionRules::claim(kRepeat, 1), Claim::Paid);
    EXPECT_EQ(MissionRules::progress(kRepeat, 1), 5000);
    EXPECT_EQ(MissionRules::claim(kRepeat, 1), Claim::Refused);
    EXPECT_EQ(save->getMoney(), 4000);
    EXPECT_EQ(save->getQuestRepeatChk().word[2], 10000) << "the goal record is never changed";

    // Spending counts; the repeat tab's own money rewards do not.
    save->addMoney(-4000);
    // The 5000 left over plus the 4000 just spent.
    EXPECT_EQ(MissionRules::progress(kRepeat, 1), 9000);
    // Row 8 is claimed only to bring in a reward; the spending progress of row 1 must still read
    // 9000 afterwards.
    setRepeat(12, 1000, 1000);
    ASSERT_EQ(MissionRules::claim(kRepeat, 8), Claim::Paid);
    EXPECT_EQ(MissionRules::progress(kRepeat, 1), 9000);
}

// Comparing progress with the goal is not enough here. Taking a goal of 0 off the progress would
// leave the row complete for good, and a negative goal would even raise the progress, so such a
// row could be claimed without end.
TEST_F(Missions, AGoalBelowOneNeverCompletes)
{
    // Goals a damaged save may hold. For the level rows the stored value is
    // the base (the goal is base + 9) and the progress is the level itself.
    struct Case {
        int tab, row;
        int stored, progress;
    };
    const Case cases[] = {
        {kRepeat, 0, 0, 0},       {kRepeat, 1, 0, 500},        {kRepeat, 9, -5, 0},       {kStage, 6, 0, 0},
        {kStage, 14, -1, 3},      {kStage, 15, 0, 2000},       {kNormal, 3, -1000, 1},    {kNormal, 4, -1000, 1},
        {kNormal, 3, -9, 1},      {kNormal, 4, INT_MIN, 1},    {kNormal, 3, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " row " << c.row << " stored " << c.stored);
        // Maps the row of the repeat tab to its word in the record; the rows do not follow the
        // word numbers one by one.
        static const int kWord[10] = {0, 2, 4, 6, 8, 9, 10, 11, 12, 13};
        int goal = c.stored;
        if (c.tab == kRepeat) {
            setRepeat(kWord[c.row], c.stored, c.progress);
        } else if (c.tab == kStage) {
            setStageCounter(c.row - 6, c.stored, c.progress);
        } else {
            QuestNomalChk q = save->getQuestNomalChk();
            q.goalLevel[c.row - 3] = c.stored;
            save->setQuestNomalChk(q);
            // The commander and the aircraft both get the level, so the same branch serves row 3
            // and row 4.
            save->setUserLv(c.progress);
            AirInfo air = save->getAirInfo();
            air.level = c.progress;
            save->setAirInfo(air);
            // Adding 9 cannot overflow even for INT_MIN. A stored -9 gives a goal of exactly 0,
            // which level 1 exceeds and which must still be refused.
            goal = c.stored + 9;
        }
        EXPECT_EQ(MissionRules::goal(c.tab, c.row), goal);
        EXPECT_FALSE(MissionRules::complete(c.tab, c.row));
        // Taken after the case is set up, since the balances must not move during the taps that
        // follow.
        const int qel = save->getQel();
        const int money = save->getMoney();
        // Repeated, so that a claim which changed something while refusing would show up in the
        // checks below.
        for (int tap = 0; tap < 20; ++tap) {
            EXPECT_EQ(MissionRules::claim(c.tab, c.row), Claim::Refused);
        }
        EXPECT_EQ(MissionRules::progress(c.tab, c.row), c.progress);
        EXPECT_EQ(MissionRules::goal(c.tab, c.row), goal);
        EXPECT_EQ(save->getQel() + save->getMoney(), qel + money);
        for (int item = 8; item <= 11; ++item) {
            EXPECT_EQ(save->getItemCnt(item), 0) << item;
        }
    }
}

// After a claim the progress is back at 0 while the goal stays at 200, so the same row can be
// earned again.
TEST_F(Missions, StageCountersPayAndStartAgain)
{
    setStageCounter(0, 200, 200);
    ASSERT_EQ(MissionRules::claim(kStage, 6), Claim::Paid);
    EXPECT_EQ(save->getMoney(), 50000);
    EXPECT_EQ(MissionRules::progress(kStage, 6), 0);
    EXPECT_EQ(MissionRules::goal(kStage, 6), 200);
    EXPECT_EQ(MissionRules::description(kStage, 6), "방어->일반 200회 클리어.");
    setStageCounter(9, 1000, 1000);
    ASSERT_EQ(MissionRules::claim(kStage, 15), Claim::Paid);
    EXPECT_EQ(save->getQel(), 500);
}

// Rows 1 and 17 read the same three-star flags of track 1. Both see two stages at first, and a
// claim on either row uses up one stage for both, so two stages pay twice in total and not four
// times.
TEST_F(Missions, EmergencyStagesPayRowOneOrRowSeventeen)
{
    starred(1, 0, 3);
    starred(1, 2, 0);
    EXPECT_EQ(MissionRules::progress(kStage, 1), 2);
    EXPECT_EQ(MissionRules::progress(kStage, 17), 2);
    ASSERT_EQ(MissionRules::claim(kStage, 1), Claim::Paid);
    EXPECT_EQ(MissionRules::progress(kStage, 17), 1) << "the stage row 1 paid is gone from row 17";
    ASSERT_EQ(MissionRules::claim(kStage, 17), Claim::Paid);
    EXPECT_FALSE(MissionRules::complete(kStage, 1));
    EXPECT_FALSE(MissionRules::complete(kStage, 17));
    EXPECT_EQ(save->getQel(), 120 + 150);
    const QuestStageChk paid = save->getQuestStageChk();
    EXPECT_EQ(paid.threeStar[1][0][3], 1);
    EXPECT_EQ(paid.threeStar[1][2][0], 1);
    // The first-clear flags are a separate array and must not be touched by a three-star claim.
    EXPECT_EQ(paid.firstClear[1][0][3], 0);
}

// The stages are marked out of order on purpose. The search goes through the acts first and the
// stages within them, so act 0 stage 9 is paid before act 1 stage 0.
TEST_F(Missions, FlagRowsPayInActThenStageOrder)
{
    cleared(0, 2, 5);
    cleared(0, 0, 9);
    cleared(0, 1, 0);
    cleared(3, 0, 0); // another track, another row
    std::vector<std::pair<int, int>> order;
    while (true) {
        // Comparing the record before and after a claim shows which flag that claim set.
        const QuestStageChk before = save->getQuestStageChk();
        if (MissionRules::claim(kStage, 0) != Claim::Paid) {
            break;
        }
        const QuestStageChk after = save->getQuestStageChk();
        for (int a = 0; a < 9; ++a) {
            for (int s = 0; s < 16; ++s) {
                if (after.firstClear[0][a][s] != before.firstClear[0][a][s]) {
                    order.emplace_back(a, s);
                }
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 9}, {1, 0}, {2, 5}}));
    EXPECT_EQ(save->getQel(), 300);
    // Row 3 looks at track 3, which the claims on row 0 must have left alone.
    EXPECT_TRUE(MissionRules::complete(kStage, 3));
    // The last act and last stage of the array, to show that the search reaches its far corner.
    starred(5, 8, 15);
    ASSERT_EQ(MissionRules::claim(kStage, 21), Claim::Paid);
    EXPECT_EQ(save->getQuestStageChk().threeStar[5][8][15], 1);
}

// An unknown row reads as goal 1 in the normal and stage tabs and as 0 elsewhere. With progress 0
// neither can complete, and the title is an empty string rather than null.
TEST_F(Missions, RowsOutsideTheirTabAreInert)
{
    struct Case {
        int tab, row, goal;
    };
    const Case cases[] = {{kNormal, 5, 1}, {kNormal, -1, 1}, {kStage, 22, 1}, {kRepeat, 10, 0}, {3, 0, 0}, {7, 0, 0},
                          {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << "/" << c.row);
        EXPECT_EQ(MissionRules::goal(c.tab, c.row), c.goal);
        EXPECT_EQ(MissionRules::progress(c.tab, c.row), 0);
        EXPECT_FALSE(MissionRules::complete(c.tab, c.row));
        EXPECT_EQ(MissionRules::claim(c.tab, c.row), Claim::Refused);
        EXPECT_EQ(MissionRules::rewardIcon(c.tab, c.row), -1);
        EXPECT_STREQ(MissionRules::title(c.tab, c.row), "");
    }
    EXPECT_EQ(MissionRules::rows(3), 0);
    EXPECT_EQ(MissionRules::rows(4), 0);
}

// Each conversion in a pattern receives the same goal, converted to its own type: -1 becomes
// 4294967295 for %u and 18446744073709551615 for %lu. A pattern with an unknown or cut-off
// conversion comes back unchanged, with known set to false.
TEST(MissionPatterns, EveryConversionGetsTheGoalOfItsKind)
{
    struct Case {
        const char* pattern;
        int goal;
        const char* text;
        bool known;
    };
    const Case cases[] = {
        {"%d개 선물하기", 100, "100개 선물하기", true},
        {"소비 게임머니 %lu", 10000, "소비 게임머니 10000", true},
        {"소비 게임머니 %lu", -1, "소비 게임머니 18446744073709551615", true},
        {"%u", -1, "4294967295", true},
        {"stage %d - %d first clear", 1, "stage 1 - 1 first clear", true},
        {"100%% %d", 7, "100% 7", true},
        {"no conversion", 5, "no conversion", true},
        {"%s and %n", 5, "%s and %n", false},
        {"trailing %", 5, "trailing %", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        bool known = false;
        EXPECT_EQ(MissionRules::formatGoal(c.pattern, c.goal, &known), c.text);
        EXPECT_EQ(known, c.known);
    }
}

TEST(MissionPatterns, EveryShownPatternFormatsWithItsGoal)
{
    // Every description of every language, through the call the cells make.
    const int rows[3] = {5, 10, 22};
    for (int lang = 0; lang < static_cast<int>(TextTable::kLanguages); ++lang) {
        // The language is global state that the text lookup reads, so it is set before the
        // patterns are fetched and put back to 0 at the end for the tests that follow.
        sJniRet.language.store(lang);
        for (int tab = 0; tab < 3; ++tab) {
            for (int row = 0; row < rows[tab]; ++row) {
                SCOPED_TRACE(testing::Message() << "language " << lang << " tab " << tab << " row " << row);
                const std::string pattern = MissionRules::pattern(tab, row);
                bool known = false;
                // 4321 is just a number that is easy to find again in the formatted text.
                const std::string shown = MissionRules::formatGoal(pattern, 4321, &known);
                EXPECT_TRUE(known);
                EXPECT_LE(texttest::conversions(pattern).size(), 2u);
                EXPECT_EQ(shown.find('%'), std::string::npos);
                // The goal must appear exactly when the pattern has a conversion; a text without
                // one must not show it.
                EXPECT_EQ(!texttest::conversions(pattern).empty(), shown.find("4321") != std::string::npos);
            }
        }
    }
    sJniRet.language.store(0);
}

} // namespace
