// The factory's numbers alone: the aircraft's next stat, step and price by
// level (single precision), enhancement and reset results, the refusals in
// their order, and the touch bands of a row.

#include "menus/FactoryRules.hpp"

#include "data/SaveData.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using R = FactoryRules;
using Refusal = FactoryRules::Refusal;

// Level 1 with attack 10, hp 50 and a fire interval of 0.3. These match what the factory screen
// shows for a fresh save.
AirInfo freshAir() { return AirInfo{1, 10.0f, 50.0f, 0.3f, 10.0f, 0.0f}; }

struct AirCase {
    int level;
    int stat;
    float step;
    int price;
};

TEST(FactoryRules, AircraftStatStepAndPriceByLevel)
{
    // Price is step times a rate per stat. Attack costs 550 a point, so the step of 14 at level
    // 801 costs 7700; hp costs 600 a point, so 38 costs 22800. The levels sit at the borders where
    // the cycle of stats changes length, after 800 and after 1500, because an off-by-one would
    // show there first.
    const AirCase cases[] = {
        {1, R::kAirAttack, 1.0f, 550},
        {4, R::kAirHp, 1.0f, 600},
        {17, R::kAirCritChance, 0.1f, 400},
        {18, R::kAirCritPower, 0.2f, 600},
        {20, R::kAirFireInterval, 0.001f, 1000},
        {61, R::kAirAttack, 2.0f, 1100},
        {800, R::kAirFireInterval, 0.001f, 1000}, // last entry of the cycle of 20
        {801, R::kAirAttack, 14.0f, 7700},        // first of the cycle of 10
        {1159, R::kAirCritPower, 4.7999997f, 14399},
        {1500, R::kAirFireInterval, 0.001f, 1000}, // last of the cycle of 10
        {1501, R::kAirHp, 38.0f, 22800},           // 1500 mod 7 = 2 in the cycle of 7
    };
    for (const AirCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(R::airSelect(c.level), c.stat);
        // The comparison is exact on purpose. At level 1159 the step is a hair below 4.8, and its
        // price is then cut to 14399 instead of 14400, so changing the order or precision of the
        // arithmetic changes what players pay.
        EXPECT_EQ(R::airStep(c.level), c.step);
        EXPECT_EQ(R::airPrice(c.level), c.price);
    }
    // Rounded once per operation in single precision: not the 4.8 of exact arithmetic.
    EXPECT_NE(R::airStep(1159), 4.8f);
}

TEST(FactoryRules, AircraftPricesSaturateAndLevelsNeverWrap)
{
    // An attack step of 35,000,000 would cost 1.9e10.
    EXPECT_EQ(R::airSelect(2100000001), R::kAirAttack);
    // The price no longer fits an int and has to stop at INT_MAX. A wrapped value could turn
    // negative and hand out money.
    EXPECT_EQ(R::airPrice(2100000001), INT_MAX);
    EXPECT_EQ(R::airPrice(INT_MAX), INT_MAX);
    // An upgrade adds 1 to the level, so INT_MAX - 1 is the last level that can still take one.
    EXPECT_TRUE(R::airCanUpgrade(INT_MAX - 1));
    EXPECT_FALSE(R::airCanUpgrade(INT_MAX));
    // Levels a hand-edited save may hold read as level 1: attack +1 for 550.
    for (int level : {0, -1, -100, -799, -1610612737, INT_MIN}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(R::airSelect(level), R::kAirAttack);
        EXPECT_EQ(R::airStep(level), 1.0f);
        EXPECT_EQ(R::airPrice(level), 550);
    }
}

TEST(FactoryRules, DamagedLevelsArePricedAsLevelOne)
{
    for (int level : {0, -100, -1610612737, INT_MIN}) {
        SCOPED_TRACE(level);
        DummyInfo d = SaveData::freshDummyInfo();
        d.level = level;
        d.copies = 5;
        // Level -100 put into level / 10 + 1 would ask for -9 copies, and paying those would raise
        // 5 copies to 14. Reading such levels as 1 keeps the need at 1 and the cost at 1000.
        const R::Check c = R::dummyPlusCheck(d, false, 1000);
        EXPECT_EQ(c.refusal, Refusal::None);
        EXPECT_EQ(c.need, 1);
        EXPECT_EQ(c.cost, 1000);
        // With steps of zero only the level and the copies can change.
        const float none[kDummyStatCount] = {};
        const DummyInfo after = R::dummyEnhanced(d, none);
        EXPECT_EQ(after.copies, 4) << "copies are paid, never gained";
        // Only the price treats the level as 1. The stored level still moves up by one from where
        // it was, so -100 becomes -99.
        EXPECT_EQ(after.level, level + 1);

        EquipmentInfo e = SaveData::freshEquipmentInfo();
        e.level = level;
        e.copies = 5;
        const R::Check ce = R::equipmentPlusCheck(e, 1500);
        EXPECT_EQ(ce.refusal, Refusal::None);
        EXPECT_EQ(ce.need, 1);
        EXPECT_EQ(ce.cost, 1500);
        EXPECT_EQ(R::equipmentEnhanced(e, 0).copies, 4);
    }
}

TEST(FactoryRules, AircraftUpgradeMovesOneStatAndTheShownValues)
{
    AirInfo air = freshAir();
    EXPECT_EQ(R::airPreview(air), 11.0f);
    // The interval is shown times 100: 0.3 appears as 30. The preview for level 20 below uses the
    // same factor.
    EXPECT_FLOAT_EQ(R::airShown(air, R::kAirFireInterval), 30.0f);
    air = R::airUpgraded(air);
    EXPECT_EQ(air.level, 2);
    EXPECT_EQ(air.attack, 11.0f);
    EXPECT_EQ(air.hp, 50.0f);

    // Level 20 raises the fire-rate stat: the interval shrinks by the step.
    air.level = 20;
    const float before = air.attackSpeed;
    EXPECT_FLOAT_EQ(R::airPreview(air), (before - 0.001f) * 100.0f);
    air = R::airUpgraded(air);
    EXPECT_EQ(air.attackSpeed, before - 0.001f);
    EXPECT_EQ(air.level, 21);
}

TEST(FactoryRules, TheFireIntervalHasNoLowerBound)
{
    AirInfo air = freshAir();
    // At 0.001 per step it takes about 300 upgrades of this one stat to use up 0.3. The limit of
    // 10000 levels only ends the loop if the interval stops shrinking.
    while (air.attackSpeed >= 0.0f && air.level < 10000) {
        ASSERT_TRUE(R::airCanUpgrade(air.level));
        air = R::airUpgraded(air);
    }
    EXPECT_LT(air.attackSpeed, 0.0f);
    EXPECT_LT(air.level, 10000);
    // One more upgrade with a negative interval must still work and keep a positive price, so
    // neither may depend on the interval's sign.
    air = R::airUpgraded(air);
    EXPECT_GT(R::airPrice(air.level), 0);
}

// In each row, ing says whether the dummy is out on a run, and money is what the player owns.
struct DummyCheckCase {
    const char* name;
    int level;
    int copies;
    int money;
    bool ing;
    Refusal refusal;
};

TEST(FactoryRules, DummyEnhancementRefusalsInTheirOrder)
{
    // The checks run in this order: run, maximum level, copies, money. Rows that break several
    // rules at once prove it, for example the one at level 100 with nothing to pay that still
    // reports the run. A screen shows only the first refusal, so reordering changes the message.
    const DummyCheckCase cases[] = {
        {"level 99 with exactly enough", 99, 10, 10000, false, Refusal::None},
        {"on a run, even at the maximum", 100, 0, 0, true, Refusal::InProcurement},
        {"level 100", 100, 50, 100000, false, Refusal::MaxLevel},
        {"past 100 (only 100 itself is the maximum)", 101, 50, 100000, false, Refusal::None},
        {"a level that would wrap", INT_MAX, INT_MAX, INT_MAX, false, Refusal::MaxLevel},
        {"one copy short, money short too", 99, 9, 0, false, Refusal::FewCopies},
        {"one money short", 99, 10, 9999, false, Refusal::NoMoney},
    };
    for (const DummyCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        DummyInfo d = SaveData::freshDummyInfo();
        d.level = c.level;
        d.copies = c.copies;
        const R::Check r = R::dummyPlusCheck(d, c.ing, c.money);
        EXPECT_EQ(r.refusal, c.refusal);
        // Level 99 needs 99 / 10 + 1 = 10 copies at 1000 each.
        if (c.level == 99) {
            EXPECT_EQ(r.need, 10);
            EXPECT_EQ(r.cost, 10000);
        }
    }
}

TEST(FactoryRules, EquipmentAndResetRefusals)
{
    EquipmentInfo e = SaveData::freshEquipmentInfo();
    // Level 0 is a normal state for equipment and needs one copy and 1500. Level 10 below needs 10
    // / 5 + 1 = 3 copies and 4500.
    e.level = 0;
    e.copies = 0;
    EXPECT_EQ(R::equipmentPlusCheck(e, 1500).refusal, Refusal::FewCopies);
    e.copies = 1;
    EXPECT_EQ(R::equipmentPlusCheck(e, 1499).refusal, Refusal::NoMoney);
    EXPECT_EQ(R::equipmentPlusCheck(e, 1500).refusal, Refusal::None);
    e.level = 10; // no level limit
    e.copies = 3;
    const R::Check c = R::equipmentPlusCheck(e, 4500);
    EXPECT_EQ(c.refusal, Refusal::None);
    EXPECT_EQ(c.need, 3);
    EXPECT_EQ(c.cost, 4500);
    // There is no maximum in the rules, but the next level would overflow an int, so this one is
    // refused even with copies and money to spare.
    e.level = INT_MAX;
    e.copies = INT_MAX;
    EXPECT_EQ(R::equipmentPlusCheck(e, INT_MAX).refusal, Refusal::MaxLevel);

    // Everything is missing in this call and the run is still reported first. The next three lower
    // one condition at a time: a reset takes one item and 500,000.
    EXPECT_EQ(R::resetCheck(true, 0, 0).refusal, Refusal::InProcurement);
    EXPECT_EQ(R::resetCheck(false, 0, 500000).refusal, Refusal::NoResetItem);
    EXPECT_EQ(R::resetCheck(false, 1, 499999).refusal, Refusal::NoMoney);
    EXPECT_EQ(R::resetCheck(false, 1, 500000).refusal, Refusal::None);
}

TEST(FactoryRules, DummyEnhancementAddsTheStepsAndPaysCopies)
{
    DummyInfo d = SaveData::freshDummyInfo();
    d.level = 10;
    d.copies = 5;
    d.attack = 2.0f;
    d.hp = 3.0f;
    d.addDamage = 1.0f;
    d.affection = 77;
    std::strcpy(d.name, "kept");
    // The index selects the stat: 0 is attack, 1 is hp and 8 is the added damage. The remaining
    // entries are zero and leave their stats alone.
    const float steps[kDummyStatCount] = {1.5f, 0.6f, 0, 0, 0, 0, 0, 0, 0.15f};
    const DummyInfo after = R::dummyEnhanced(d, steps);
    EXPECT_EQ(after.level, 11);
    EXPECT_EQ(after.copies, 3); // level 10 takes 10 / 10 + 1 copies
    EXPECT_EQ(after.attack, 3.5f);
    // The expected value is written as the same single precision sum the rules perform, since a
    // decimal literal might differ in its last bit.
    EXPECT_EQ(after.hp, 3.0f + 0.6f);
    EXPECT_EQ(after.addDamage, 1.0f + 0.15f);
    // Everything that is not a stat, the level or the copies has to pass through unchanged, here
    // shown by the affection and the name.
    EXPECT_EQ(after.affection, 77);
    EXPECT_STREQ(after.name, "kept");
}

TEST(FactoryRules, EquipmentEnhancementRaisesTheStatOfItsHalf)
{
    EquipmentInfo e = SaveData::freshEquipmentInfo();
    e.level = 5;
    e.copies = 4;
    // The second argument is the equipment's id: an odd one raises stat 1 by 0.2 and an even one
    // raises stat 0 by 0.1. The record is the same in both calls, so the caller must pass the
    // right id.
    const EquipmentInfo odd = R::equipmentEnhanced(e, 7);
    EXPECT_EQ(odd.stat[1], e.stat[1] + 0.2f);
    EXPECT_EQ(odd.stat[0], e.stat[0]);
    EXPECT_EQ(odd.copies, 2); // level 5 takes 5 / 5 + 1
    EXPECT_EQ(odd.level, 6);
    const EquipmentInfo even = R::equipmentEnhanced(e, 6);
    EXPECT_EQ(even.stat[0], e.stat[0] + 0.1f);
    EXPECT_EQ(even.stat[1], e.stat[1]);
}

TEST(FactoryRules, ResetCapsGetAndObtainButNotItsPreview)
{
    DummyInfo d = SaveData::freshDummyInfo();
    d.level = 57;
    d.copies = 3;
    d.attack = 10.0f;
    d.hp = 20.0f;
    d.attackSpeed = 1.0f;
    d.item = 2.0f;
    d.skill = 3.0f;
    d.skillWait = 4.0f;
    // The reset adds 0.1, and 99.95 + 0.1 passes 100, so the stored value is capped. The value 5
    // next to it stays far below the cap and shows the plain addition.
    d.get = 99.95f;
    d.obtain = 5.0f;
    d.addDamage = 8.0f;
    d.type = 2;
    d.skillIdx = 4;

    // The preview is indexed by stat; 6 is get and 7 is obtain. It is meant for display only, so
    // the record must be taken from dummyReset and not from these numbers.
    float preview[kDummyStatCount];
    R::resetPreview(d, preview);
    EXPECT_GT(preview[6], 100.0f); // 100.05 shown
    EXPECT_EQ(preview[7], 5.0f + 0.1f);

    const DummyInfo r = R::dummyReset(d);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.get, 100.0f);
    EXPECT_EQ(r.obtain, 5.0f + 0.1f);
    // The other stats fall to three tenths, while copies, type and skill stay. A reset therefore
    // returns neither the copies nor the money spent on levels.
    EXPECT_EQ(r.attack, 10.0f * 0.3f);
    EXPECT_EQ(r.hp, 20.0f * 0.3f);
    EXPECT_EQ(r.attackSpeed, 1.0f * 0.3f);
    EXPECT_EQ(r.item, 2.0f * 0.3f);
    EXPECT_EQ(r.skill, 3.0f * 0.3f);
    EXPECT_EQ(r.skillWait, 4.0f * 0.3f);
    EXPECT_EQ(r.addDamage, 8.0f * 0.3f);
    EXPECT_EQ(r.copies, 3);
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.skillIdx, 4);
}

TEST(FactoryRules, TouchBandsAndRows)
{
    // Slots repeat every 107 points and the first 102 are live, with both edges excluded: slot i
    // takes 107 * i < x < 107 * i + 102. So 529 is 428 + 101 and hits slot 4, while 530 is its
    // edge. At 600 a sixth slot would begin, but a row has five.
    const struct {
        float x;
        int slot;
    } bands[] = {{-5, -1}, {0, -1}, {0.5f, 0}, {101.9f, 0}, {102, -1}, {104.5f, -1}, {107, -1},
                 {107.5f, 1}, {214.5f, 2}, {529, 4}, {530, -1}, {600, -1}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.x);
        EXPECT_EQ(R::slotAt(b.x), b.slot);
    }
    // Five slots make a row and a started row counts in full, so 6 entries need 2 rows. Negative
    // counts give 0 and never a negative row number.
    const int rows[][2] = {{0, 0}, {-3, 0}, {1, 1}, {5, 1}, {6, 2}, {30, 6}, {60, 12}};
    for (const auto& r : rows) {
        EXPECT_EQ(R::rows(r[0]), r[1]) << r[0];
    }
}

} // namespace
