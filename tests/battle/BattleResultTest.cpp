// The result and game-over screens' rules: buttons, retry and next with their
// key prices, continue prices, the header and the thousands format.

#include "data/SaveTestSupport.hpp"

#include "battle/BattleResult.hpp"
#include "battle/BattleResultTables.hpp"
#include "battle/InBattleShop.hpp"
#include "data/PublicValue.hpp"
#include "text/MainMenuShopDate.hpp"

#include <climits>
#include <string>

namespace {

// Works on two shared states: the save, and the stage selection held by the rules object. retry
// and next depend on both, so their tests set the selection first and check it again after the
// call.
class Result : public savetest::SaveFixture {
protected:
    PublicValue* rules = PublicValue::callValue();

    void select(int main, int sub, int mag, int stage) { rules->setBettleStageInfo(main, sub, mag, stage); }
    void expectSelection(int main, int sub, int mag, int stage) const
    {
        EXPECT_EQ(rules->getBettleMain(), main);
        EXPECT_EQ(rules->getBettleSub(), sub);
        EXPECT_EQ(rules->getBettleMag(), mag);
        EXPECT_EQ(rules->getBettleStage(), stage);
    }
};

// The last stage depends on the mode: 10 in Normal and in Emergency or Swoop, 12 in Nucleus and 5
// in Rescue.
TEST(ResultButtons, NextIsAbsentAtTheLastStageOfAnAct)
{
    EXPECT_TRUE(BattleResult::hasNextButton(0, 0, 9));
    EXPECT_FALSE(BattleResult::hasNextButton(0, 0, 10));
    EXPECT_FALSE(BattleResult::hasNextButton(1, 1, 10));
    EXPECT_TRUE(BattleResult::hasNextButton(0, 2, 11));
    EXPECT_FALSE(BattleResult::hasNextButton(1, 2, 12));
    EXPECT_TRUE(BattleResult::hasNextButton(2, 0, 4));
    EXPECT_FALSE(BattleResult::hasNextButton(2, 1, 5));
}

TEST(ResultHeader, ActStageOrRescueGroup)
{
    int a = 0;
    int b = 0;
    BattleResult::stageLabel(0, 3, 7, 0, a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    // Rescue takes its group from the win count: 7 / 5 + 1 = 2. The count before the win matters
    // at stage 5, where 9 still gives group 2 but 10 would give 3.
    BattleResult::stageLabel(2, 0, 3, 7, a, b); // stage 3 of group 2 before the win's step
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
}

TEST_F(Result, ContinuePrices)
{
    struct Case {
        int act, stage;
        int firstCnt; // act / 2 + stage / 3 + 1, the counter at battle start
    };
    const Case cases[] = {{0, 1, 1}, {0, 3, 2}, {3, 7, 4}, {4, 10, 6}, {8, 12, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.act << "-" << c.stage);
        // Checks the table against the formula: act 4 stage 10 gives 2 + 3 + 1 = 6, so the first
        // continue costs 60 and the second 70.
        EXPECT_EQ(c.firstCnt, c.act / 2 + c.stage / 3 + 1);
        EXPECT_EQ(BattleResult::continuePrice(c.firstCnt), 10 * c.firstCnt);
        EXPECT_EQ(BattleResult::continuePrice(c.firstCnt + 1), 10 * c.firstCnt + 10) << "each continue adds 10";
    }
    // Ten times this counter does not fit an int, so the price stops at the largest value.
    EXPECT_EQ(BattleResult::continuePrice(INT_MAX), INT_MAX);
}

TEST_F(Result, ContinueWithExactlyThePriceLeavesZero)
{
    save->setQel(39);
    EXPECT_FALSE(BattleResult::payContinue(*save, 4));
    EXPECT_EQ(save->getQel(), 39);
    // This check must come before the paid continue, which writes the file.
    EXPECT_FALSE(exists()) << "a refused continue writes nothing";
    save->setQel(40);
    EXPECT_TRUE(BattleResult::payContinue(*save, 4));
    EXPECT_EQ(save->getQel(), 0);
    EXPECT_EQ(fileImage()[offsetof(SaveData, qel)], 0);
    EXPECT_EQ(save->getQuestRepeatSave().word[kRepeatQelSpent], 40) << "Qel spent counts for the quests";
}

TEST_F(Result, RetryChargesThePlayedStage)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage, rescues;
        int cost;
    };
    const Case cases[] = {
        {"Defence Normal is free", 0, 0, 2, 5, 0, 0},
        {"Defence Emergency act 2 stage 10 doubled", 0, 1, 2, 10, 0, 10},
        {"Attack Swoop act 0 stage 10 tripled", 1, 1, 0, 10, 0, 12},
        // Rescue 1 with 12 rescues: 2 x 3 + 2 = 8; the lobby doubles the fifth stage.
        {"Rescue stage 4 at the single price", 2, 1, 0, 4, 12, 8},
        {"Rescue stage 5 at the double price", 2, 1, 0, 5, 12, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys and rescue counts left by the previous case would change the next one's result.
        save->resetToDefaults();
        save->setRescueStageCnt(c.sub, c.rescues);
        select(c.main, c.sub, c.mag, c.stage);
        EXPECT_EQ(BattleResult::stageCost(*rules, c.main, c.sub, c.mag, c.stage), c.cost);
        save->setMaxKey(100);
        // Exactly the price in hand must be enough and leave zero keys.
        save->setNowKey(c.cost);
        EXPECT_EQ(BattleResult::retry(*save, *rules, c.main, c.sub, c.mag, c.stage), StageStart::Started);
        EXPECT_EQ(save->getNowKey(), 0);
        expectSelection(c.main, c.sub, c.mag, c.stage);
        // A free stage can start again with no keys, so the refusal is checked for priced stages
        // alone.
        if (c.cost > 0) {
            EXPECT_EQ(BattleResult::retry(*save, *rules, c.main, c.sub, c.mag, c.stage), StageStart::NotEnoughKeys);
            EXPECT_EQ(save->getNowKey(), 0);
        }
    }
}

TEST_F(Result, NextSelectsAndChargesTheNextStage)
{
    save->setMaxKey(50);
    save->setNowKey(20);
    select(0, 1, 1, 3);
    EXPECT_EQ(BattleResult::next(*save, *rules, 0, 1, 1, 3), StageStart::Started);
    expectSelection(0, 1, 1, 4);
    // The charge is for stage 4, not the played stage 3: 1 + 4 / 4 + 1 = 3 keys. Charging stage 3
    // would take 1 + 0 + 1 = 2 and leave 18.
    EXPECT_EQ(save->getNowKey(), 20 - (1 + 4 / 4 + 1));
    // Reads a single byte: the low byte on a little-endian machine, which holds the whole value
    // while it is below 256.
    EXPECT_EQ(fileImage()[offsetof(SaveData, nowKey)], 17);
}

TEST_F(Result, RefusedNextKeepsThePlayedStageForRetry)
{
    // Emergency act 2: stage 9 costs 2 + 2 + 1 = 5, stage 10 doubles to 10.
    save->setMaxKey(50);
    // Six keys lie between the two prices, so next is refused while retry can still be paid.
    save->setNowKey(6);
    select(0, 1, 2, 9);
    EXPECT_EQ(BattleResult::next(*save, *rules, 0, 1, 2, 9), StageStart::NotEnoughKeys);
    expectSelection(0, 1, 2, 9);
    EXPECT_EQ(save->getNowKey(), 6);
    // Takes the stage from the rules object; had the refused next left stage 10 selected, this
    // retry would ask for 10 keys and fail.
    EXPECT_EQ(BattleResult::retry(*save, *rules, rules->getBettleMain(), rules->getBettleSub(), rules->getBettleMag(),
                                  rules->getBettleStage()),
              StageStart::Started);
    EXPECT_EQ(save->getNowKey(), 1) << "the retry replays and charges stage 9";
}

TEST_F(Result, RescueNextAdvancesTheFrontierAndCharges)
{
    // R = 8 after winning stage 3 of group 2 (frontier now stage 4). Next
    // selects stage 4, at position 3 of the cycle: (8 / 5) x 2 + 1 = 3 keys.
    save->setRescueStageCnt(0, 8);
    save->setMaxKey(50);
    save->setNowKey(3);
    select(2, 0, 0, 3);
    EXPECT_EQ(BattleResult::next(*save, *rules, 2, 0, 0, 3), StageStart::Started);
    expectSelection(2, 0, 0, 4);
    EXPECT_EQ(save->getNowKey(), 0);
    // Starting the next stage leaves the rescue count alone; the win already advanced it.
    EXPECT_EQ(save->getRescueStageCnt(0), 8);

    // Stage 4 won (R 9): stage 5 costs double, 6; with 5 keys it is refused.
    save->setRescueStageCnt(0, 9);
    save->setNowKey(5);
    select(2, 0, 0, 4);
    EXPECT_EQ(BattleResult::next(*save, *rules, 2, 0, 0, 4), StageStart::NotEnoughKeys);
    expectSelection(2, 0, 0, 4);
    EXPECT_EQ(save->getNowKey(), 5);
}

TEST_F(Result, ShopPacksMatchTheHubShop)
{
    for (int i = 0; i < InBattleShop::kPacks; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(InBattleShop::packQel(i), MainMenuShopDate::getQelBuyGet(i) + MainMenuShopDate::getQelBuyBonus(i));
        EXPECT_EQ(InBattleShop::packOf(InBattleShop::product(i)), i);
        // Packs 0 and 1 are in the table but are not for sale here.
        EXPECT_EQ(InBattleShop::sellsPack(i), i >= 2);
    }
    EXPECT_EQ(InBattleShop::packOf(9), -1) << "packages are not Qel packs";
    EXPECT_EQ(InBattleShop::packOf(20), -1);
}

TEST_F(Result, CreditingAPackSavesIt)
{
    save->setQel(5);
    EXPECT_TRUE(InBattleShop::credit(*save, 9));
    // The balance of 5 plus the 101000 of pack 9.
    EXPECT_EQ(save->getQel(), 101005);
    std::int32_t stored = 0;
    const savetest::Bytes image = fileImage();
    std::memcpy(&stored, image.data() + offsetof(SaveData, qel), sizeof stored);
    EXPECT_EQ(stored, 101005);
    // Numbers on either side of the ten packs are refused, and the balance stays as it was.
    EXPECT_FALSE(InBattleShop::credit(*save, 10));
    EXPECT_FALSE(InBattleShop::credit(*save, -1));
    EXPECT_EQ(save->getQel(), 101005);
    EXPECT_STREQ(InBattleShop::resultText(true), "구매에 성공하였습니다.");
    EXPECT_STREQ(InBattleShop::resultText(false), "구매에 실패하였습니다.");
}

// Samples single entries from each table, so a moved row shows up as a wrong picture or position.
TEST(ResultTables, IconsAndPlaces)
{
    EXPECT_STREQ(BattleResultTables::getItemIcon(0).sprite, "mainUI/menuTroops/giftIcon/gift0");
    EXPECT_FLOAT_EQ(BattleResultTables::getItemIcon(7).scale, 0.6f);
    EXPECT_STREQ(BattleResultTables::getItemIcon(13).sprite, "mainUI/menuShop/timeIcon");
    EXPECT_STREQ(BattleResultTables::getItemIcon(14).sprite, "");
    EXPECT_STREQ(BattleResultTables::getItemIcon(16).sprite, "mainUI/menuTroops/iconKey");
    EXPECT_STREQ(BattleResultTables::getItemIcon(99).sprite, "") << "an unknown kind has no picture";
    EXPECT_FLOAT_EQ(BattleResultTables::getRewardBoxPos(7).x, 386.0f);
    EXPECT_FLOAT_EQ(BattleResultTables::getRewardBoxPos(4).y, 362.0f);
    EXPECT_FLOAT_EQ(BattleResultTables::getShopPackPos(9).y, 340.0f);
}

} // namespace
