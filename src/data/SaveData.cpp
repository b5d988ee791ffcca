/*
 * Fills a new save image with the first-start state and rolls the supply-warehouse rewards stored
 * in it. The constructor builds on the header's zero initializers: it writes the non-zero
 * defaults, gives both record arrays their never-owned records, then overwrites the starters'
 * records with templates from StageInformation. Rewards come last, in two passes, because each
 * amount is drawn from the bounds of a kind that must already be stored.
 */
#include "data/SaveData.hpp"

#include "data/GameRandom.hpp"
#include "data/StageInformation.hpp"
#include "data/SupplyRewardTable.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The characters a new player owns, in team 0 and the first inventory slots.
constexpr std::int32_t kStartingDummies[kTeamMembers] = {0, 1, 25};

// The copy into the goal record takes its length from this table, so the two must keep the same
// word order and size.
constexpr std::int32_t kRepeatGoals[14] = {100, 10000, 10000, 1000, 100, 100, 100, 100, 100, 100, 100, 5, 1000, 10};
// Ordered like QuestStageChk::counter: entry 8 asks for 20 procurement runs and entry 9 for 1000
// battles.
constexpr std::int32_t kStageCounterGoals[10] = {200, 250, 100, 250, 200, 100, 10, 10, 20, 1000};
constexpr std::int32_t kSpecialGoals[5] = {1, 5, 30, 30, 100};
constexpr float kEquipmentStats[9] = {0.1f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f};

// Kinds a warehouse rarely gives: a first draw of them is drawn again.
constexpr bool isRareReward(int kind) { return kind == 9 || kind == 14; }

// T is deduced from both arguments, so the value must have exactly the element type. Callers loop
// down to the last dimension, since the elements of a nested array are themselves arrays.
template <typename T, std::size_t N>
void fillAll(T (&array)[N], const T& value)
{
    std::fill(std::begin(array), std::end(array), value);
}

} // namespace

DummyInfo SaveData::freshDummyInfo()
{
    DummyInfo d{};
    d.level = 1;
    d.property = -1;
    d.copies = -1;
    d.giftIdx = -1;
    // Five bytes include the terminator.
    std::memcpy(d.name, "null", 5);
    return d;
}

EquipmentInfo SaveData::freshEquipmentInfo()
{
    EquipmentInfo e{};
    std::copy(std::begin(kEquipmentStats), std::end(kEquipmentStats), std::begin(e.stat));
    e.copies = -1;
    e.level = 0;
    return e;
}

SaveData::SaveData()
{
    // Every member starts zeroed by its initializer; only non-zero defaults follow.
    fillAll(setup, 1);
    userLv = 1;
    maxKey = 10;
    money = 1000;

    // -1 means not open and 0 means open without clears, so leaving the initializer's zeros here
    // would open every stage.
    for (auto& mode : stageClearCnt)
        for (auto& sub : mode) {
            for (auto& act : sub)
                fillAll(act, -1);
            sub[0][0] = 0; // the first stage of the first act of every sub-mode is open
        }
    // Act flags open less than the counts above: only act 0 of sub-mode 0, in Defence and in
    // Attack.
    magOpen[0][0][0] = 1;
    magOpen[1][0][0] = 1;

    for (auto& members : team)
        fillAll(members, -1);
    fillAll(dummyInven, -1);
    fillAll(equipmentInven, -1);
    // Teams and inventory both hold character ids, not slot numbers, so the same three values go
    // into each.
    for (int m = 0; m < kTeamMembers; ++m) {
        team[0][m] = kStartingDummies[m];
        dummyInven[m] = kStartingDummies[m];
    }
    for (auto& costumes : dummyObject)
        costumes[0] = 1; // everyone owns the default costume

    gameVer = 1;
    airAttackSpeedLv = 1;
    airAttack = 1;
    airHP = 100;
    airCirPer = 1.0f;
    airCirDemiage = 1;
    airAttackSpeed = 2.0f;

    fillAll(procureTeamIdx, -1);
    teamCnt = 3;
    itemCnt[10] = 5;
    itemCnt[11] = 5;
    itemCnt[12] = 5;
    itemCnt[14] = 5;

    questNomalChk.goalLevel[0] = 1;
    questNomalChk.goalLevel[1] = 1;
    std::copy(std::begin(kRepeatGoals), std::end(kRepeatGoals), std::begin(questRepeatChk.word));
    std::copy(std::begin(kStageCounterGoals), std::end(kStageCounterGoals), std::begin(questStageChk.counter));
    std::copy(std::begin(kSpecialGoals), std::end(kSpecialGoals), std::begin(questSpecialChk.word));
    questRepeatSave.word[1] = 1000;

    // Must run before the starters' templates are stored below, or it would wipe them.
    fillAll(dummyInfo, freshDummyInfo());
    fillAll(equipmentInfo, freshEquipmentInfo());
    airInfo = AirInfo{1, 10.0f, 50.0f, 0.3f, 10.0f, 0.0f};
    dummyOrder = kDefaultDummyOrder;
    for (int i = 0; i < kTempValues; ++i) {
        tempValue[i] = i;
        tempValue1[i] = i == 0 ? 0 : 1;
    }

    // This may be the call that builds the tables, which fixes the language of the template names.
    const StageInformation* stages = StageInformation::callValue();
    for (const std::int32_t id : kStartingDummies) {
        dummyInfo[id] = stages->getDummyInfo(id);
        // Templates carry copies = -1 like a never-owned record; 0 marks the starter as owned.
        dummyInfo[id].copies = 0;
    }

    // All twelve kinds are drawn before the first amount. Merging the loops would change which
    // random outputs each reward receives.
    for (int k = 0; k < kSupplyWarehouseCount; ++k)
        setBettleGiftKind(k);
    for (int k = 0; k < kSupplyWarehouseCount; ++k)
        setBettleGiftNumber(k);
}

void SaveData::setBettleGiftKind(int k)
{
    if (k < 0 || k >= kSupplyWarehouseCount)
        return;
    for (int i = 0; i < kSupplyRewardsPerWarehouse; ++i) {
        int kind = GameRandom::randomInt(0, kSupplyRewardKindCount - 1);
        // The second draw stays even if it is rare again, so 9 and 14 each come up with chance
        // 2/15 * 1/15 = 2/225, and each other kind with 17/225. Slots are independent, so one
        // warehouse can offer a kind twice.
        if (isRareReward(kind))
            kind = GameRandom::randomInt(0, kSupplyRewardKindCount - 1);
        bettleGiftKind[k][i] = kind;
    }
}

void SaveData::setBettleGiftNumber(int k)
{
    if (k < 0 || k >= kSupplyWarehouseCount)
        return;
    for (int i = 0; i < kSupplyRewardsPerWarehouse; ++i) {
        // A kind edited out of range in the file rolls as kind 0, the way it reads.
        int kind = bettleGiftKind[k][i];
        if (kind < 0 || kind >= kSupplyRewardKindCount)
            kind = 0;
        // Kind 13 in warehouse 1, for example, gives 30000 to 40000. The replacement kind is used
        // for this draw only; the stored one is left as it is.
        bettleGiftNumber[k][i] = funcGiftGive(kind, k);
    }
}

int SaveData::funcGiftGive(int kind, int k) const
{
    // Both values index the bounds tables directly, so they are checked before any random output
    // is taken.
    if (kind < 0 || kind >= kSupplyRewardKindCount || k < 0 || k >= kSupplyWarehouseCount)
        return 0;
    return GameRandom::randomInt(rewardMin[kind][k], rewardMax[kind][k]);
}
