// Item buttons: slots, when a press counts, and spending saved before the effect.

#include "data/SaveTestSupport.hpp"

#include "battle/BattleItems.hpp"

#include <cstring>

namespace {

// Reads counts back from the written file as well as from memory, so a test can tell a saved
// change from one still in memory.
class Items : public savetest::SaveFixture {
protected:
    /// Item count of kind as the saved file holds it.
    std::int32_t savedCount(int kind) const
    {
        const savetest::Bytes image = fileImage();
        std::int32_t v = 0;
        // The counts are consecutive 32-bit values: kind 12 lies 48 bytes after the first. Copying
        // the bytes avoids reading an integer at an unaligned address.
        std::memcpy(&v, image.data() + offsetof(SaveData, itemCnt) + sizeof(std::int32_t) * kind, sizeof v);
        return v;
    }
};

TEST_F(Items, SlotsSpendTheirSaveItems)
{
    EXPECT_EQ(BattleItems::itemId(IS_TIME), 14);
    EXPECT_EQ(BattleItems::itemId(IS_HACK), 12);
    EXPECT_EQ(BattleItems::itemId(IS_SUPPORT), 10);
    EXPECT_EQ(BattleItems::itemId(IS_RAPID), 11);
    EXPECT_EQ(BattleItems::itemId(4), -1) << "no fifth button";
    EXPECT_EQ(BattleItems::itemId(-1), -1);
    EXPECT_FLOAT_EQ(BattleItems::buttonY(3), 635.0f);
    EXPECT_FLOAT_EQ(BattleItems::columnX(0), 485.0f);
    EXPECT_FLOAT_EQ(BattleItems::columnX(1), 60.0f);
}

TEST_F(Items, SpendingIsSavedBeforeTheEffect)
{
    const int before = save->getItemCnt(12);
    // The later checks count down from the default of five.
    ASSERT_EQ(before, 5);
    EXPECT_EQ(BattleItems::spend(*save, IS_HACK), 4);
    EXPECT_EQ(savedCount(12), 4) << "the file holds the spending at once";
    EXPECT_EQ(save->getItemCnt(12), 4);
}

TEST_F(Items, TheLastItemLeavesZeroAndFurtherPressesDoNothing)
{
    save->setItemCnt(11, 1);
    ASSERT_TRUE(BattleItems::canUse(*save, IS_RAPID, false));
    EXPECT_EQ(BattleItems::spend(*save, IS_RAPID), 0);
    EXPECT_FALSE(BattleItems::canUse(*save, IS_RAPID, false));
    // spend returns what is left, so -1 for a refused press differs from 0 for the last item used.
    EXPECT_EQ(BattleItems::spend(*save, IS_RAPID), -1);
    EXPECT_EQ(save->getItemCnt(11), 0) << "never below 0";
}

TEST_F(Items, TheTimeItemRestsDuringTheBossPhase)
{
    EXPECT_TRUE(BattleItems::canUse(*save, IS_TIME, false));
    EXPECT_FALSE(BattleItems::canUse(*save, IS_TIME, true));
    for (int slot = IS_HACK; slot <= IS_RAPID; ++slot)
        EXPECT_TRUE(BattleItems::canUse(*save, slot, true)) << slot;
    // An unknown slot is refused even outside the boss phase.
    EXPECT_FALSE(BattleItems::canUse(*save, 7, false));
}

TEST_F(Items, TimeReductionStopsAtZero)
{
    EXPECT_FLOAT_EQ(BattleItems::timeAfterItem(30.0f, 5.0f), 25.0f);
    // 3 - 5 would give -2; the result is held at zero.
    EXPECT_FLOAT_EQ(BattleItems::timeAfterItem(3.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(BattleItems::timeAfterItem(0.0f, 5.0f), 0.0f);
}

} // namespace
