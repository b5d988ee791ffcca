// End-of-battle rewards: stars, money, the reward draws, granting,
// experience, the supply-run count and the whole settlement of a win.

#include "data/SaveTestSupport.hpp"

#include "battle/BattleRewards.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestStageChk.hpp"
#include "data/StageInformation.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Many checks read the written file through loadedImage instead of the save in memory, so a change
// that was never saved makes them fail.
class Rewards : public savetest::SaveFixture {
protected:
    PublicValue* rules = PublicValue::callValue();

    /// The saved file as the next run would load it.
    SaveData loadedImage() const
    {
        const savetest::Bytes bytes = fileImage();
        SaveData image;
        // Copies the raw bytes into the struct, so the file must hold at least sizeof(SaveData)
        // bytes in the struct's own layout. The cast to void* tells the compiler that the raw copy
        // is meant.
        std::memcpy(static_cast<void*>(&image), bytes.data(), sizeof(SaveData));
        return image;
    }
};

/// An output that randomReal(0, 1) turns into about f.
std::uint32_t unitOutput(double f) { return static_cast<std::uint32_t>(f * 4294967296.0); }

// Three stars need 90 percent of the maximum and two need 80, with no rounding up: 62 of 69 is
// 89.9 percent and gives two, 55 of 69 is 79.7 and gives one.
TEST(RewardStars, ByRemainingHP)
{
    struct Case {
        int hp, max, stars;
    };
    const Case cases[] = {
        {100, 100, 3}, {90, 100, 3}, {89, 100, 2}, {80, 100, 2}, {79, 100, 1}, {1, 100, 1},
        {69, 69, 3},   {63, 69, 3},  {62, 69, 2},  {56, 69, 2},  {55, 69, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " of " << c.max);
        EXPECT_EQ(BattleRewards::clearStars(c.hp, c.max), c.stars);
    }
}

TEST(RewardMoney, BaseAndBonus)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage, stars, comboSum;
        int base, bonus;
    };
    // The bonus is the base divided by 2, 3 or 4 for three, two or one star, rounded down, plus
    // the combo sum: 550 / 3 gives 183, and 150 / 4 + 12 gives 37 + 12 = 49.
    const Case cases[] = {
        {"Defence Normal act 0 stage 1, 3 stars: 150 + 75", 0, 0, 0, 1, 3, 0, 150, 75},
        {"two stars divide by 3", 0, 0, 0, 1, 2, 0, 150, 50},
        {"one star divides by 4, combos add", 0, 0, 0, 1, 1, 12, 150, 37 + 12},
        {"Defence Emergency act 2 stage 10", 0, 1, 2, 10, 3, 0, 100 * 10 + 200 * 3, 800},
        {"Defence Nucleus act 1 stage 12", 0, 2, 1, 12, 3, 0, 100 * 12 + 250 * 2, 850},
        {"Attack Normal act 1 stage 5", 1, 0, 1, 5, 3, 0, 60 * 5 + 100 * 2, 250},
        {"Attack Swoop act 0 stage 3", 1, 1, 0, 3, 2, 0, 300 + 250, 183},
        {"Attack Nucleus act 0 stage 12", 1, 2, 0, 12, 1, 0, 1200 + 300, 375},
        {"Rescue 0 pays 10", 2, 0, 0, 4, 3, 3, 10, 5 + 3},
        {"Rescue 1 pays 100", 2, 1, 0, 5, 3, 0, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int base = BattleRewards::moneyBase(c.main, c.sub, c.mag, c.stage);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(BattleRewards::moneyBonus(base, c.stars, c.comboSum), c.bonus);
    }
    EXPECT_EQ(BattleRewards::moneyBonus(100, 3, INT_MAX), INT_MAX) << "a huge combo sum saturates";
}

TEST_F(Rewards, ItemAndGiftPassesFollowTheirDraws)
{
    // Defence Emergency act 1 stage 4: X = 4 + 6 = 10, C1 = U(4, 5); Y = 6, C2 = U(3, 4).
    // Pass 1 (twice): t 7 > r 3 wins kind 10 + 2 with count 4 + 1; t 0 against r 0 does not.
    // Pass 2 (once): t 6 > r 5 wins gift 7 with count 3 + 0.
    engine::Random::script({7, 3, 2, 1, 0, 0, 6, 5, 7, 0});
    RewardSlots slots;
    BattleRewards::drawItems(0, 1, 1, 4, 0, slots);
    // A try draws t and r first, and draws a kind and a count after a win. The ten outputs split
    // into 7 3 2 1, then 0 0, then 6 5 7 0; an empty script shows that they were all used.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(slots.kind[0], 12);
    EXPECT_EQ(slots.cnt[0], 5);
    EXPECT_EQ(slots.kind[1], 7);
    EXPECT_EQ(slots.cnt[1], 3);
    EXPECT_EQ(slots.kind[2], -1);
}

TEST_F(Rewards, EqualThresholdAndRollGivesNothing)
{
    // Attack Nucleus: X = Y = 60 and fixed counts; pass 1 runs four times, pass 2 twice.
    engine::Random::script({40, 40, 41, 40, 1, 0, 0, 0, 0, 60, 60, 60, 59, 3});
    RewardSlots slots;
    // With fixed counts a win takes three outputs and a loss two. Pass 1 reads 40 40, then 41 40
    // 1, then 0 0 twice, and wins kind 11 on its second try. Pass 2 reads 60 60, then 60 59 3, and
    // wins gift 3. The counts are 8 / 2 + 2 = 6 and 8 / 3 + 2 = 4.
    BattleRewards::drawItems(1, 2, 0, 8, 0, slots);
    EXPECT_EQ(slots.kind[0], 11);
    EXPECT_EQ(slots.cnt[0], 8 / 2 + 2);
    EXPECT_EQ(slots.kind[1], 3);
    EXPECT_EQ(slots.cnt[1], 8 / 3 + 2);
    EXPECT_EQ(slots.kind[2], -1);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

TEST_F(Rewards, DefenceNormalNeverGivesGifts)
{
    engine::Random::reseed(77);
    for (int act = 0; act < 5; ++act)
        for (int stage = 1; stage <= 10; ++stage)
            for (int n = 0; n < 20; ++n) {
                RewardSlots slots;
                BattleRewards::drawItems(0, 0, act, stage, 0, slots);
                for (int k = 0; k < kRewardSlots; ++k)
                    if (slots.kind[k] >= 0) {
                        // A gift would have a kind below 10, so a filled slot must hold kind 10 to
                        // 13. In act 4 stage 10 its count ranges from 10 / 2 + 1 = 6 to 4 + 6 =
                        // 10.
                        ASSERT_GE(slots.kind[k], 10) << "act " << act << " stage " << stage;
                        ASSERT_LE(slots.kind[k], 13);
                        ASSERT_GE(slots.cnt[k], stage / 2 + 1);
                        ASSERT_LE(slots.cnt[k], act + stage / 2 + 1);
                    }
            }
}

TEST_F(Rewards, RescueCountsGrowWithTheRescueCounter)
{
    engine::Random::reseed(3);
    int largest = 0;
    for (int n = 0; n < 400; ++n) {
        RewardSlots slots;
        BattleRewards::drawItems(2, 1, 0, 3, 59, slots); // U(1, 60 / 20 + 1) = U(1, 4)
        for (int k = 0; k < kRewardSlots; ++k)
            if (slots.kind[k] >= 0) {
                ASSERT_GE(slots.cnt[k], 1);
                ASSERT_LE(slots.cnt[k], 4);
                largest = std::max(largest, slots.cnt[k]);
            }
    }
    // The bounds above would also pass if counts stayed small; reaching 4 shows that the counter
    // raises the upper end.
    EXPECT_EQ(largest, 4);
}

TEST_F(Rewards, KeyDraw)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage;
        std::vector<std::uint32_t> outputs;
        int kind, count;
    };
    // The first output sets d, the second is r, and a key is won when d + 50 > r. In the swapped
    // case output 0 gives d = 50, so 100 > 99 wins, and the count is 1 + 2 + 1 = 4.
    const Case cases[] = {
        // U(11, 50) takes 6 bits: 0 gives d 11; r 60 < 61 wins one key.
        {"Defence Normal act 0 stage 1 wins", 0, 0, 0, 1, {0, 60}, kRewardKeys, 1},
        {"d + 50 equal to r loses", 0, 0, 0, 1, {0, 61}, -1, 0},
        // From act 3: U(1, act + stage / 4 - 2) + main; act 3 stage 8: U(1, 3) = 1 + 2.
        {"Defence Normal act 3 counts several keys", 0, 0, 3, 8, {0, 82, 2}, kRewardKeys, 3},
        // Attack Normal act 5 stage 6: 10 + 25 + 6 + 10 = 51 above 50: U(50, 51), one draw;
        // the count U(1, 4) + 1.
        {"a lower bound above 50 swaps the bounds", 1, 0, 5, 6, {0, 99, 2}, kRewardKeys, 3 + 1},
        {"Emergency has no key draw", 0, 1, 0, 1, {}, -1, 0},
        {"Rescue has no key draw", 2, 0, 0, 1, {}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the number of outputs taken, so the check below catches a draw too many as well
        // as one too few. For Emergency and Rescue it must stay at zero.
        engine::Random::reseed(1);
        engine::Random::script(c.outputs);
        RewardSlots slots;
        BattleRewards::drawKey(c.main, c.sub, c.mag, c.stage, slots);
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        EXPECT_EQ(engine::Random::outputsTaken(), c.outputs.size());
        EXPECT_EQ(slots.kind[0], c.kind);
        EXPECT_EQ(slots.cnt[0], c.count);
    }
}

TEST_F(Rewards, KeyTakesTheFirstEmptySlotOrNone)
{
    RewardSlots slots;
    slots.kind[0] = 12;
    slots.cnt[0] = 2;
    engine::Random::script({0, 0});
    BattleRewards::drawKey(0, 0, 0, 1, slots);
    EXPECT_EQ(slots.kind[1], kRewardKeys);

    // The same winning roll with the slots all taken: the key is dropped and no reward is
    // overwritten.
    RewardSlots full;
    for (int k = 0; k < kRewardSlots; ++k)
        full.kind[k] = 3;
    engine::Random::script({0, 0});
    BattleRewards::drawKey(0, 0, 0, 1, full);
    for (int k = 0; k < kRewardSlots; ++k)
        EXPECT_EQ(full.kind[k], 3);
}

TEST_F(Rewards, CaptureChanceFallsWithTheSlot)
{
    // Slot 0 needs chance > 100 u, slot 1 chance > 150 u.
    RewardSlots slots;
    // Slot k compares the chance with (100 + 50 k) u. With chance 5, slot 0 has 100 x 0.06 = 6 and
    // fails, slot 1 has 150 x 0.03 = 4.5 and wins, and the last output picks character 29.
    engine::Random::script({unitOutput(0.06), unitOutput(0.03), 29});
    BattleRewards::drawCharacter(2, 5.0f, slots);
    EXPECT_EQ(slots.kind[0], -1);
    EXPECT_EQ(slots.kind[1], kRewardCharacterBase + 29);
    EXPECT_EQ(slots.cnt[1], 1);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u) << "the first capture ends the draw";

    // Slot 0 is already filled, so it is passed over without a draw: seven outputs serve the seven
    // slots left.
    RewardSlots used;
    used.kind[0] = 10;
    // Slot 1: 5 > 150 x 0.04 = 6 fails; slots 2..7 fail at u = 0.5.
    engine::Random::script({unitOutput(0.04), unitOutput(0.5), unitOutput(0.5), unitOutput(0.5), unitOutput(0.5),
                            unitOutput(0.5), unitOutput(0.5)});
    BattleRewards::drawCharacter(2, 5.0f, used);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u) << "every empty slot is tried once";
    for (int k = 1; k < kRewardSlots; ++k)
        EXPECT_EQ(used.kind[k], -1);

    // Even a chance of 100 must not take an output in Defence, or later draws from the same seed
    // would shift.
    RewardSlots defence;
    engine::Random::reseed(1);
    BattleRewards::drawCharacter(0, 100.0f, defence);
    EXPECT_EQ(engine::Random::outputsTaken(), 0u) << "only Rescue captures";
}

TEST_F(Rewards, CaptureUsesTheChanceTheLobbyShows)
{
    // The lobby shows stage r with position r - 1; from position 4 the chance doubles.
    save->setRescueStageCnt(1, 0);
    // Stage 4 is position 3 and keeps the single chance. Passing the stage number on without
    // subtracting one would double it one stage too early.
    EXPECT_FLOAT_EQ(BattleRewards::captureChance(*rules, 1, 4), 5.0f);
    EXPECT_FLOAT_EQ(BattleRewards::captureChance(*rules, 1, 5), 10.0f);
    EXPECT_FLOAT_EQ(BattleRewards::captureChance(*rules, 1, 5), rules->getRescueDummyGetPer(1, 5 - 1));
}

TEST_F(Rewards, GrantingItemsKeysAndCharacters)
{
    // One key short of the maximum of 10, so granting five must stop at 10 and not reach 14.
    save->setNowKey(9);
    RewardSlots slots;
    slots.kind[0] = 11;
    slots.cnt[0] = 4;
    slots.kind[1] = 2;
    slots.cnt[1] = 3;
    slots.kind[2] = kRewardKeys;
    slots.cnt[2] = 5;
    slots.kind[3] = kRewardCharacterBase + 0;  // owned from the start: one more copy
    slots.kind[4] = kRewardCharacterBase + 17; // new: the template, placed and sorted
    slots.cnt[3] = slots.cnt[4] = 1;
    const int copies0 = save->getDummyInfo(0).copies;
    // A negative copy count marks a character not owned. These two checks make sure that 0 tests
    // the repeat case and 17 the new one.
    ASSERT_GE(copies0, 0);
    ASSERT_LT(save->getDummyInfo(17).copies, 0);

    BattleRewards::grant(*save, *rules, slots);

    const SaveData image = loadedImage();
    EXPECT_EQ(image.itemCnt[11], 5 + 4);
    EXPECT_EQ(image.itemCnt[2], 3);
    EXPECT_EQ(image.nowKey, 10) << "keys stop at the maximum";
    EXPECT_EQ(image.dummyInfo[0].copies, copies0 + 1);
    const DummyInfo fresh = StageInformation::callValue()->getDummyInfo(17);
    EXPECT_EQ(image.dummyInfo[17].copies, fresh.copies + 1);
    EXPECT_EQ(image.dummyInfo[17].level, fresh.level);
    EXPECT_EQ(image.dummyInfo[17].property, fresh.property);
    // Sorted by id (the default order): 0, 1, 17, 25.
    EXPECT_EQ(image.dummyInven[0], 0);
    EXPECT_EQ(image.dummyInven[1], 1);
    // Character 17 goes between 1 and 25, so the list is sorted after the insertion; -1 marks a
    // free place.
    EXPECT_EQ(image.dummyInven[2], 17);
    EXPECT_EQ(image.dummyInven[3], 25);
    EXPECT_EQ(image.dummyInven[4], -1);
}

TEST_F(Rewards, CharacterWithAFullInventoryIsOwnedButNotPlaced)
{
    for (int slot = 0; slot < kDummyRecords; ++slot)
        if (save->getDummyInven(slot) == -1)
            save->setDummyInven(slot, 1);
    RewardSlots slots;
    slots.kind[0] = kRewardCharacterBase + 20;
    slots.cnt[0] = 1;
    BattleRewards::grant(*save, *rules, slots);
    // Ownership lives in the character's own record, apart from the inventory list, so a full list
    // does not lose the reward.
    EXPECT_GE(save->getDummyInfo(20).copies, 0);
    for (int slot = 0; slot < kDummyRecords; ++slot)
        ASSERT_NE(save->getDummyInven(slot), 20);
}

TEST_F(Rewards, ExperienceAndLevelUps)
{
    // Level 1 needs 22, level 2 needs 34: 56 crosses both.
    int levels = 0;
    // The two parts are 33 / 2 = 16 and 4 x 10 = 40. Level 1 takes 22 and level 2 the other 34,
    // which leaves level 3 with nothing over.
    const float gained = BattleRewards::addExperience(*save, *rules, 33, 4, levels); // 16 + 40
    EXPECT_FLOAT_EQ(gained, 56.0f);
    EXPECT_EQ(levels, 2);
    const SaveData image = loadedImage();
    EXPECT_EQ(image.userLv, 3);
    EXPECT_EQ(image.userExp, 0);
    EXPECT_EQ(image.maxKey, 12) << "one more key slot per level";
    EXPECT_EQ(image.nowKey, 0) << "keys are not refilled";

    save->setUserExp(10);
    BattleRewards::addExperience(*save, *rules, 5, 0, levels); // 2: no level
    EXPECT_EQ(levels, 0);
    EXPECT_EQ(save->getUserExp(), 12);

    // A gain on top of the largest int would overflow, so the sum has to be held in range.
    save->setUserExp(INT_MAX);
    BattleRewards::addExperience(*save, *rules, 0, 1, levels);
    EXPECT_GT(levels, 0) << "an edited total does not overflow";
    EXPECT_GE(save->getUserExp(), 0);
}

TEST_F(Rewards, SupplyRunCountsOnlyItsWarehouse)
{
    save->setProcureTeamIdx(0, 1);
    save->setProcureTeamIdx(2, 2);
    struct Case {
        int main, sub;
        int counts[3];
    };
    // The save is not reset between cases, so the expected counts are running totals: a row equal
    // to the one above means that the win counted nowhere.
    const Case cases[] = {
        {0, 0, {1, 0, 0}}, // Defence Normal: warehouse 0
        {1, 0, {2, 0, 0}}, // Attack Normal: warehouse 0
        {0, 1, {2, 0, 0}}, // warehouse 1 has no team out
        {0, 2, {2, 0, 0}}, // Nucleus counts nowhere
        {2, 1, {2, 0, 1}}, // Rescue: warehouse 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.main << "/" << c.sub);
        BattleRewards::countProcurement(*save, c.main, c.sub);
        for (int w = 0; w < 3; ++w)
            EXPECT_EQ(save->getProcureNowCnt(w), c.counts[w]) << "warehouse " << w;
    }
}

TEST_F(Rewards, BestStarsKeepTheHighest)
{
    // Stage numbers start at 1 and the star table at 0, so stage 4 is read at index 3.
    BattleRewards::recordBestStars(*save, 1, 0, 2, 4, 2);
    EXPECT_EQ(save->getStageClearStar(1, 0, 2, 3), 2);
    BattleRewards::recordBestStars(*save, 1, 0, 2, 4, 1);
    EXPECT_EQ(save->getStageClearStar(1, 0, 2, 3), 2);
    BattleRewards::recordBestStars(*save, 1, 0, 2, 4, 3);
    EXPECT_EQ(save->getStageClearStar(1, 0, 2, 3), 3);
    BattleRewards::recordBestStars(*save, 2, 0, 0, 1, 3); // Rescue records no stars
}

TEST_F(Rewards, TutorialBattleWinIsSettledAndSaved)
{
    // The training battle: Defence Normal act 0 stage 1, full HP, a running combo of 4.
    engine::Random::reseed(2024);
    const int money = save->getMoney();
    // Item rewards depend on the draws, so the counts before the win are kept and the reported
    // rewards are added to them before the comparison.
    int items[kItemKinds];
    for (int k = 0; k < kItemKinds; ++k)
        items[k] = save->getItemCnt(k);
    const BattleWin win{0, 0, 0, 1, 69, 69, 4, 9, 6, 31};
    const WinOutcome out = BattleRewards::settleWin(*save, *rules, win);

    EXPECT_EQ(out.clearStar, 3);
    EXPECT_EQ(out.comboSum, 10);
    EXPECT_EQ(out.moneyBase, 150);
    // The bonus is 150 / 2 = 75 plus the combo sum of 4 + 6 = 10; with the base of 150 the money
    // grows by 235.
    EXPECT_EQ(out.moneyBonus, 75 + 10);
    EXPECT_FLOAT_EQ(out.expTarget, 4.0f) << "the running combo does not count for experience";

    const SaveData image = loadedImage();
    EXPECT_EQ(image.money, money + 235);
    EXPECT_EQ(image.userExp, 4);
    EXPECT_EQ(image.stageClearStar[0][0][0][0], 3);
    EXPECT_EQ(image.stageClearCnt[0][0][0][0], 1);
    EXPECT_EQ(image.stageClearCnt[0][0][0][1], 0) << "the second stage opens";
    EXPECT_EQ(image.questStageSave.firstClear[0][0][0], 1);
    EXPECT_EQ(image.questStageSave.threeStar[0][0][0], 1);
    EXPECT_EQ(image.questStageSave.counter[0], 1);
    EXPECT_EQ(image.questStageSave.counter[9], 1);
    EXPECT_EQ(image.questRepeatSave.word[12], 31);
    int keys = 0;
    for (int k = 0; k < kRewardSlots; ++k) {
        // Keys have their own counter. The remaining kinds index the item array directly, which
        // holds here because character rewards come from Rescue alone.
        if (out.rewards.kind[k] == kRewardKeys)
            keys += out.rewards.cnt[k];
        else if (out.rewards.kind[k] >= 0)
            items[out.rewards.kind[k]] += out.rewards.cnt[k];
    }
    EXPECT_EQ(image.nowKey, keys);
    for (int k = 0; k < kItemKinds; ++k)
        EXPECT_EQ(image.itemCnt[k], items[k]) << "item " << k;
}

TEST_F(Rewards, RescueWinReadsTheCounterBeforeAdvancingIt)
{
    // Frontier stage 3 of group 2 (R = 7). The capture chance is read at R = 7
    // and position 2; the win then makes R 8.
    save->setRescueStageCnt(0, 7);
    engine::Random::reseed(99);
    const BattleWin win{2, 0, 0, 3, 50, 100, 0, 0, 0, 0};
    const WinOutcome out = BattleRewards::settleWin(*save, *rules, win);
    EXPECT_EQ(out.rescueCntBefore, 7);
    EXPECT_EQ(out.clearStar, 1);
    EXPECT_EQ(out.moneyBase, 10);
    // One star on a base of 10 gives 10 / 4 = 2, rounded down.
    EXPECT_EQ(out.moneyBonus, 2);
    const SaveData image = loadedImage();
    EXPECT_EQ(image.rescueStageCnt[0], 8);
    EXPECT_EQ(image.questStageSave.counter[6], 1);
    for (int k = 0; k < kRewardSlots; ++k)
        EXPECT_NE(out.rewards.kind[k], kRewardKeys) << "Rescue never gives keys";
}

TEST_F(Rewards, SettlementFollowsTheSeed)
{
    const BattleWin win{1, 1, 2, 7, 30, 100, 0, 40, 100, 200};
    engine::Random::reseed(5);
    const WinOutcome a = BattleRewards::settleWin(*save, *rules, win);
    // The first settlement changed the save, so the save and the generator both go back to the
    // same start; otherwise the two runs could not be compared.
    save->resetToDefaults();
    engine::Random::reseed(5);
    const WinOutcome b = BattleRewards::settleWin(*save, *rules, win);
    for (int k = 0; k < kRewardSlots; ++k) {
        EXPECT_EQ(a.rewards.kind[k], b.rewards.kind[k]);
        EXPECT_EQ(a.rewards.cnt[k], b.rewards.cnt[k]);
    }
}

} // namespace
