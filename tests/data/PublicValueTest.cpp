// The battle selection and the game's formulas.

#include "SaveTestSupport.hpp"

#include "data/PublicValue.hpp"

#include <climits>

namespace {

// Pins the battle selection and the formulas for key prices, rescue chances, experience and
// enhancement costs in PublicValue. Several formulas read counters or the user level from the
// save, so the tests write those through save first and then ask rules. Results that would
// overflow saturate at INT_MAX. The key price also depends on earlier calls, because an unknown
// combination repeats the last one.
class Rules : public savetest::SaveFixture {
protected:
    PublicValue* rules = PublicValue::callValue();
};

TEST_F(Rules, SelectionAndConstants)
{
    // Four different values, so two fields swapped in the setter or a getter would show.
    rules->setBettleStageInfo(1, 2, 4, 12);
    EXPECT_EQ(rules->getBettleMain(), 1);
    EXPECT_EQ(rules->getBettleSub(), 2);
    EXPECT_EQ(rules->getBettleMag(), 4);
    EXPECT_EQ(rules->getBettleStage(), 12);
    EXPECT_EQ(rules->getGameNowVer(), 3);
    EXPECT_EQ(rules->getProcureMaxCnt(0), 120);
    EXPECT_EQ(rules->getProcureMaxCnt(1), 100);
    EXPECT_EQ(rules->getProcureMaxCnt(2), 120);
    EXPECT_EQ(rules->getProcureMaxCnt(3), 0);
}

// Stage 10 multiplies the whole sum and not one term: Defence Emergency act 2 costs (2 + 2 + 1) x
// 2 = 10, and Attack Swoop act 0 costs (0 + 2 + 2) x 3 = 12. For rescues, positions 4 and 9 double
// the price.
TEST_F(Rules, KeyCosts)
{
    struct Case {
        const char* name;
        int main, sub, mag, stage;
        int rescues0, rescues1;
        int keys;
    };
    const Case cases[] = {
        {"Defence Normal is free", 0, 0, 8, 10, 0, 0, 0},
        {"Attack Normal is free", 1, 0, 5, 3, 0, 0, 0},
        {"Defence Emergency act 2 stage 7: 2 + 1 + 1", 0, 1, 2, 7, 0, 0, 4},
        {"Defence Emergency act 2 stage 10 doubles: (2 + 2 + 1) x 2", 0, 1, 2, 10, 0, 0, 10},
        {"Defence Nucleus act 1 stage 6: 1 + 2 + 1", 0, 2, 1, 6, 0, 0, 4},
        {"Defence Nucleus act 0 stage 12 is not doubled", 0, 2, 0, 12, 0, 0, 5},
        {"Attack Swoop act 0 stage 9: 0 + 2 + 2", 1, 1, 0, 9, 0, 0, 4},
        {"Attack Swoop act 0 stage 10 triples: (0 + 2 + 2) x 3", 1, 1, 0, 10, 0, 0, 12},
        {"Attack Nucleus act 0 stage 12: 0 + 4 + 2", 1, 2, 0, 12, 0, 0, 6},
        {"Rescue 0 with 12 rescues: 2 x 2 + 1", 2, 0, 0, 1, 12, 0, 5},
        {"Rescue 0 position 4 doubles", 2, 0, 0, 4, 12, 0, 10},
        {"Rescue 1 with 12 rescues: 2 x 3 + 2", 2, 1, 0, 0, 0, 12, 8},
        {"Rescue 1 position 4 doubles", 2, 1, 0, 4, 0, 12, 16},
        {"Rescue 1 position 9 doubles", 2, 1, 0, 9, 0, 12, 16},
        {"Rescue 1 stage 5 (1-based retry) does not", 2, 1, 0, 5, 0, 12, 8},
        {"a huge stored counter saturates", 2, 1, 0, 4, 0, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rescue prices depend on the counter of their own sub-mode, so the cases set that one and
        // leave the other at 0.
        save->setRescueStageCnt(0, c.rescues0);
        save->setRescueStageCnt(1, c.rescues1);
        EXPECT_EQ(rules->getBettleKeyCount(c.main, c.sub, c.mag, c.stage), c.keys);
    }
}

// The order of calls is what counts here: 4 is priced first and comes back for three unknown
// combinations, then a free battle makes the remembered price 0. The fallback is thus the last
// result and not a constant.
TEST_F(Rules, AnUnknownCombinationReturnsTheLastPrice)
{
    ASSERT_EQ(rules->getBettleKeyCount(0, 1, 2, 7), 4);
    EXPECT_EQ(rules->getBettleKeyCount(3, 0, 0, 1), 4);
    EXPECT_EQ(rules->getBettleKeyCount(0, 3, 0, 1), 4);
    EXPECT_EQ(rules->getBettleKeyCount(2, 2, 0, 1), 4);
    ASSERT_EQ(rules->getBettleKeyCount(1, 0, 0, 1), 0);
    EXPECT_EQ(rules->getBettleKeyCount(-1, 0, 0, 1), 0);
}

// In sub-mode 1 the base is 5 plus one per 50 rescues: 5000 gives 5 + 100 = 105, doubled to 210
// and capped at 95. In sub-mode 0 it is 1 plus 0.1 per full 5 rescues, so 4 rescues add nothing.
// Among these cases, n = 4 and 5 double and n = 0 and 3 do not; doubling also raises the cap by 5.
TEST_F(Rules, RescueChance)
{
    struct Case {
        const char* name;
        int sub, n, rescues;
        float chance;
    };
    const Case cases[] = {
        {"spy area, doubled, 1000 rescues: (5 + 20) x 2", 1, 4, 1000, 50.0f},
        {"spy area, doubled, 5000 rescues: 210 capped", 1, 4, 5000, 95.0f},
        {"spy area, doubled, none", 1, 4, 0, 10.0f},
        {"spy area, not doubled, capped at 90", 1, 3, 5000, 90.0f},
        {"suspicious area, 5 rescues: 1 + 0.1", 0, 0, 5, 1.1f},
        {"suspicious area, 4 rescues: the division is an integer one", 0, 0, 4, 1.0f},
        {"suspicious area, doubled, capped at 75", 0, 5, 5000, 75.0f},
        {"suspicious area, capped at 70", 0, 0, 5000, 70.0f},
        {"another sub-mode counts no rescues and has no cap", 2, 4, 5000, 2.0f},
        {"another sub-mode, not doubled", -1, 0, 5000, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save->setRescueStageCnt(0, c.rescues);
        save->setRescueStageCnt(1, c.rescues);
        EXPECT_FLOAT_EQ(rules->getRescueDummyGetPer(c.sub, c.n), c.chance);
    }
    // The loop allows a few float steps of error; this repeats one case with none, so a sum made
    // in double and then rounded differently would fail.
    save->setRescueStageCnt(0, 5);
    EXPECT_EQ(rules->getRescueDummyGetPer(0, 0), 1.0f + 0.1f) << "single precision, exactly";
}

TEST_F(Rules, ExperienceCurve)
{
    struct Case {
        int level;
        int need;
    };
    // Up to level 19 the cases fit 10 + 12 x level, as in 10 + 12 x 19 = 238, and level 20 jumps
    // to 280. At -100 that sum would be negative, so the need is held at 1, and the top level
    // saturates.
    const Case cases[] = {{1, 22},       {2, 34},        {19, 238},      {20, 280},          {30, 450},
                          {60, 1160},    {70, 1380},     {0, 10},        {-100, 1},          {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        save->setUserLv(c.level);
        EXPECT_EQ(rules->getUserExpUP(), c.need);
    }
}

// The cases fit level / 10 + 1 copies at 1000 each for characters and level / 5 + 1 at 1500 each
// for equipment, with integer division. Level 25 thus needs 3 copies and 3000, or 6 and 9000.
TEST_F(Rules, EnhancementPrices)
{
    struct Case {
        int level;
        int dummyCnt, dummyMoney, equipmentCnt, equipmentMoney;
    };
    const Case cases[] = {
        {0, 1, 1000, 1, 1500},  {4, 1, 1000, 1, 1500},  {5, 1, 1000, 2, 3000},
        {9, 1, 1000, 2, 3000},  {10, 2, 2000, 3, 4500}, {25, 3, 3000, 6, 9000},
        // Levels a damaged save may hold read as level 1: no negative price or need.
        {-100, 1, 1000, 1, 1500}, {-1610612737, 1, 1000, 1, 1500}, {INT_MIN, 1, 1000, 1, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(rules->getPlusDummyCnt(c.level), c.dummyCnt);
        EXPECT_EQ(rules->getPlusDummyMoney(c.level), c.dummyMoney);
        EXPECT_EQ(rules->getPlusEquipmentCnt(c.level), c.equipmentCnt);
        EXPECT_EQ(rules->getPlusEquipmentMoney(c.level), c.equipmentMoney);
    }
    // The count still fits in an int at this level, but its product with the unit price does not,
    // so the price stops at INT_MAX.
    EXPECT_EQ(rules->getPlusEquipmentMoney(INT_MAX), INT_MAX);
    EXPECT_EQ(rules->getPlusDummyMoney(INT_MAX), INT_MAX);
}

} // namespace
