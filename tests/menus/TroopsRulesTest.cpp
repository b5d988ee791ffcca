// The troops screen's rules on a fresh save: gift counts and the gauge, what
// a talk draws, team moves, the procurement refusals, stored values read
// where they are used, and the gift itself.

#include "menus/MenuTestSupport.hpp"
#include "menus/TroopsRules.hpp"

#include "data/QuestRepeatChk.hpp"

#include "engine/Random.hpp"

#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace {

using menutest::SaveFixture;

// The count is two for each started step of five, and from affection 100 a tenth of that is added,
// rounded down. 99 gives 2 * (19 + 1) = 40, while 100 gives 2 * (20 + 1) = 42 plus 4, so 46.
TEST(TroopsRules, GiftCountGrowsEveryFiveAndByATenthFromHundred)
{
    const struct {
        int affection;
        int count;
    } cases[] = {
        {0, 2}, {4, 2}, {5, 4}, {99, 40}, {100, 46}, {119, 52}, {120, 55},
        {-7, 2}, // an edited save never asks for fewer than two, nor gives stock back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.affection);
        EXPECT_EQ(TroopsRules::giftCount(c.affection), c.count);
    }
}

// The width stops at 484, the value for affection 120 (120 * 121 / 30), and at 0 below. The
// comparison allows 0.01 because most widths are not exact floats.
TEST(TroopsRules, GaugeWidthIsAffectionTimes121Over30WithinTheGauge)
{
    const struct {
        int affection;
        float width;
    } cases[] = {
        {0, 0.0f}, {1, 4.0333333f}, {30, 121.0f}, {99, 399.3f}, {120, 484.0f},
        {500, 484.0f}, // an edited save does not run the gauge off the screen
        {-3, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.affection);
        EXPECT_NEAR(TroopsRules::gaugeWidth(c.affection), c.width, 0.01f);
    }
}

TEST(TroopsRules, TalkDrawsTheWantedGiftOnlyOnANineAndNeverAt120)
{
    // randomInt(0, 9) masks 4 bits and redraws from 10 up; randomInt(0, 7)
    // masks 3; randomInt(2, 4) draws 0..2 in 2 bits and redraws 3.
    const struct {
        const char* name;
        int affection;
        std::vector<std::uint32_t> outputs;
        int gift;
        int line;
        std::size_t left;
    } cases[] = {
        {"a nine asks for gift 5", 40, {9, 5}, 5, 5, 0},
        {"a nine after a redrawn 15", 40, {15, 9, 0x0f}, 7, 5, 0},
        {"an eight chats, line 2 + 1", 40, {8, 1}, -1, 3, 0},
        {"a chat line redraws a 3", 0, {0, 3, 2}, -1, 4, 0},
        {"at 120 the first draw is the chat line", 120, {9, 9}, -1, 3, 1},
        {"past 120 (an edited save) still asks", 121, {9, 0}, 0, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::reseed(1);
        engine::Random::script(c.outputs);
        const TroopsRules::Talk t = TroopsRules::drawTalk(c.affection);
        EXPECT_EQ(t.gift, c.gift);
        EXPECT_EQ(t.line, c.line);
        EXPECT_EQ(engine::Random::scriptedLeft(), c.left);
    }
}

// Columns start every 107 points, and a touch exactly on an edge belongs to none. Column 4 runs
// from 428 to 530, so 428.5 hits it and 530 misses.
TEST(TroopsRules, ColumnsAre102WideWithGapsOfFive)
{
    const struct {
        float x;
        int column;
    } cases[] = {{0.0f, -1}, {0.5f, 0}, {101.9f, 0}, {102.0f, -1}, {105.0f, -1}, {107.5f, 1},
                 {428.5f, 4}, {530.0f, -1}, {-5.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(TroopsRules::columnAt(c.x), c.column);
    }
    // Five characters fit in a row and a partly filled row counts, so 7 need two rows.
    EXPECT_EQ(TroopsRules::rows(0), 0);
    EXPECT_EQ(TroopsRules::rows(5), 1);
    EXPECT_EQ(TroopsRules::rows(7), 2);
    EXPECT_EQ(TroopsRules::rows(30), 6);
}

class TroopsTeams : public SaveFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the loop below writes through its save pointer.
        SaveFixture::SetUp();
        for (int t = 0; t < 8; ++t) {
            for (int m = 0; m < 3; ++m) {
                // -1 marks an empty slot. Clearing all eight teams keeps members of the fresh save
                // out of the searches below.
                save->setTeam(t, m, -1);
            }
        }
    }
    void team(int t, int a, int b, int c)
    {
        save->setTeam(t, 0, a);
        save->setTeam(t, 1, b);
        save->setTeam(t, 2, c);
    }
    [[nodiscard]] std::array<int, 3> members(int t) const { return {save->getTeam(t, 0), save->getTeam(t, 1), save->getTeam(t, 2)}; }
};

// A move empties the character's old slot and does not swap: the member it replaces ends up in no
// team. In the first case 5 goes over 4, so {4, 6, 5} becomes {5, 6, -1}.
TEST_F(TroopsTeams, ACharacterPutIntoATeamLeavesWhereItWas)
{
    struct Case {
        const char* name;
        int team;
        int slot;
        int d;
        std::array<int, 3> team0;
        std::array<int, 3> team1;
    };
    const Case cases[] = {
        {"from slot 2 to slot 0 of its own team", 0, 0, 5, {5, 6, -1}, {7, 8, 9}},
        {"onto its own slot: no change", 0, 2, 5, {4, 6, 5}, {7, 8, 9}},
        {"from another team", 1, 1, 5, {4, 6, -1}, {7, 5, 9}},
        {"over a member, who leaves the team", 1, 0, 3, {4, 6, 5}, {3, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both teams are laid out again for each case, since the previous move changed them.
        team(0, 4, 6, 5);
        team(1, 7, 8, 9);
        TroopsRules::putIntoTeam(*save, c.team, c.slot, c.d);
        EXPECT_EQ(members(0), c.team0);
        EXPECT_EQ(members(1), c.team1);
    }
    // The sixth team (the lobby's) is searched too; a seventh is not.
    team(5, 11, -1, -1);
    team(6, 11, -1, -1);
    EXPECT_EQ(TroopsRules::dummyTeam(*save, 11), 5);
    TroopsRules::putIntoTeam(*save, 0, 0, 11);
    EXPECT_EQ(members(5), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(save->getTeam(6, 0), 11);
}

TEST_F(TroopsTeams, ProcurementRunsHoldTheirTeamsAndMembers)
{
    team(0, 1, 2, -1);
    team(2, 3, -1, -1);
    // Run 1 stores the index of the team it sent, here team 2 with character 3.
    save->setProcureTeamIdx(1, 2);
    EXPECT_TRUE(TroopsRules::teamOnRun(*save, 2));
    EXPECT_FALSE(TroopsRules::teamOnRun(*save, 0));
    EXPECT_FALSE(TroopsRules::teamOnRun(*save, -1)); // the empty slots hold -1
    EXPECT_TRUE(TroopsRules::dummyOnRun(*save, 3));
    EXPECT_FALSE(TroopsRules::dummyOnRun(*save, 1));
    // Team 2 is away with two empty slots, so a plain search for -1 among its members would find a
    // match; -1 has to be refused as a character.
    EXPECT_FALSE(TroopsRules::dummyOnRun(*save, -1));
    EXPECT_EQ(TroopsRules::dummyTeam(*save, 3), 2);
    EXPECT_EQ(TroopsRules::dummyTeam(*save, 29), -1);
    save->setProcureTeamIdx(1, 9); // no such team: read as no run
    EXPECT_FALSE(TroopsRules::dummyOnRun(*save, 3));
}

TEST_F(TroopsTeams, StoredValuesReadAsEmptyOrDefaultWhereUsed)
{
    // The count is limited to 1..5 when read; the test stores out-of-range values to show that the
    // reader copes with them.
    save->setTeamCnt(9);
    EXPECT_EQ(TroopsRules::openTeams(*save), 5);
    save->setTeamCnt(-2);
    EXPECT_EQ(TroopsRules::openTeams(*save), 1) << "the save reads at least one team, as the lobby starts with team 0";

    save->setDummyObjectIdx(1, 4); // character 1 has five costumes
    EXPECT_EQ(TroopsRules::wornCostume(*save, 1), 4);
    // Five costumes have indices 0 to 4, so 5 is out of range and reads as the first costume.
    save->setDummyObjectIdx(1, 5);
    EXPECT_EQ(TroopsRules::wornCostume(*save, 1), 0);
    EXPECT_EQ(TroopsRules::costumeCount(30), 0);
    EXPECT_EQ(TroopsRules::costumeCount(-1), 0);

    DummyInfo d{};
    // The array is filled to its last byte, so the reader has to stop at the array's size instead
    // of looking for a terminator.
    std::memset(d.name, 'A', sizeof d.name); // no terminator in the file
    EXPECT_EQ(TroopsRules::name(d), std::string(64, 'A'));
    // Properties run from 0 to 2. A value outside its range reads as -1, which callers must not
    // use as an index.
    d.property = 3;
    d.type = -1;
    EXPECT_EQ(TroopsRules::property(d), -1);
    EXPECT_EQ(TroopsRules::type(d), -1);
    d.property = 2;
    d.type = 5;
    EXPECT_EQ(TroopsRules::property(d), 2);
    EXPECT_EQ(TroopsRules::type(d), 5);
}

TEST(TroopsRules, SortValueShowsTheStoredKindsStat)
{
    DummyInfo d{};
    d.attack = 12.25f;
    d.skillWait = 3.0f;
    d.obtain = 1.5f;
    // 12.25 is exact in binary, so one decimal is a tie and goes to the even digit, 12.2. The two
    // waiting stats are stored positive and shown with a minus sign.
    EXPECT_EQ(TroopsRules::sortValueText(0, d), "미사일공격 : +12.2");
    EXPECT_EQ(TroopsRules::sortValueText(5, d), "필살기대기 : -3.0");
    EXPECT_EQ(TroopsRules::sortValueText(7, d), "조달카운트 : -1.5");
    // Kinds 9 to 12 have no number to show; 13 and -1 are no sort kinds at all. Both give an empty
    // text.
    for (int k : {9, 10, 11, 12, 13, -1}) {
        EXPECT_EQ(TroopsRules::sortValueText(k, d), "") << k;
    }
}

class TroopsGift : public SaveFixture {
protected:
    void want(int affection, int gift)
    {
        // The whole record is read, changed and written back, so the character's other fields
        // survive. Clearing nameOpen lets each case see whether its own gift reveals the name.
        DummyInfo d = save->getDummyInfo(kD);
        d.affection = affection;
        d.giftIdx = gift;
        d.nameOpen = 0;
        save->setDummyInfo(kD, d);
    }
    static constexpr int kD = 4;
};

// The price follows the affection before the gift is given. The name opens on the step from 99 to
// 100; the later cases start with it closed and it stays so.
TEST_F(TroopsGift, AGiftTakesItsCountRaisesAffectionAndCountsForTheQuest)
{
    const struct {
        const char* name;
        int affection;
        int stock;
        int count;
        bool named;
    } cases[] = {
        {"affection 0 takes 2", 0, 2, 2, false},
        {"affection 99 takes 40 and reveals the name", 99, 40, 40, true},
        {"affection 100 takes 46", 100, 50, 46, false},
        {"affection 119 takes 52", 119, 52, 52, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        want(c.affection, 3);
        save->setItemCnt(3, c.stock);
        QuestRepeatChk q = save->getQuestRepeatSave();
        q.word[0] = 7;
        save->setQuestRepeatSave(q);

        int count = 0;
        EXPECT_EQ(TroopsRules::giveGift(*save, kD, count), TroopsRules::Gift::Given);
        EXPECT_EQ(count, c.count);
        const DummyInfo d = save->getDummyInfo(kD);
        EXPECT_EQ(d.affection, c.affection + 1);
        EXPECT_EQ(d.giftIdx, -1);
        EXPECT_EQ(d.nameOpen, c.named ? 1 : 0);
        EXPECT_EQ(save->getItemCnt(3), c.stock - c.count);
        EXPECT_EQ(save->getQuestRepeatSave().word[0], 8);
    }
}

TEST_F(TroopsGift, NoWishOrTooFewInStockChangesNothing)
{
    const struct {
        const char* name;
        int gift;
        int stock;
    } cases[] = {
        {"one short", 2, 9},     // affection 20 wants 10
        {"no wish", -1, 999},
        {"stock edited below zero", 2, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        want(20, c.gift);
        // Every gift gets the same stock, so with 999 of each the refusal without a wish cannot
        // come from a lack of stock.
        for (int g = 0; g < 8; ++g) {
            save->setItemCnt(g, c.stock);
        }
        const int quest = save->getQuestRepeatSave().word[0];
        int count = 0;
        EXPECT_EQ(TroopsRules::giveGift(*save, kD, count), TroopsRules::Gift::Short);
        EXPECT_EQ(save->getDummyInfo(kD).affection, 20);
        EXPECT_EQ(save->getItemCnt(2), c.stock);
        EXPECT_EQ(save->getQuestRepeatSave().word[0], quest);
    }
}

TEST_F(TroopsGift, CountersSaturate)
{
    // At INT_MAX the count rule gives 858,993,460 plus a tenth, 944,892,806 in all. That still
    // fits an int and the stock covers it, so the gift succeeds while affection and quest counter
    // stay at their limit.
    want(INT_MAX, 0);
    save->setItemCnt(0, INT_MAX);
    QuestRepeatChk q = save->getQuestRepeatSave();
    q.word[0] = INT_MAX;
    save->setQuestRepeatSave(q);
    int count = 0;
    ASSERT_EQ(TroopsRules::giveGift(*save, kD, count), TroopsRules::Gift::Given);
    EXPECT_EQ(save->getDummyInfo(kD).affection, INT_MAX);
    EXPECT_EQ(save->getQuestRepeatSave().word[0], INT_MAX);
    EXPECT_EQ(save->getItemCnt(0), INT_MAX - count);
}

} // namespace
