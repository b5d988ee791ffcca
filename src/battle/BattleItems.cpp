/*
 * Maps an item button to its save item and handles the stock; spend repeats the stock check of
 * canUse but not its boss-phase rule, so a caller that needs that rule asks canUse first.
 */
#include "battle/BattleItems.hpp"

#include "data/GameFile.hpp"

#include <algorithm>

namespace {

constexpr int kSlotItem[BattleItems::kSlots] = {14, 12, 10, 11};

} // namespace

int BattleItems::itemId(int slot)
{
    return slot >= 0 && slot < kSlots ? kSlotItem[slot] : -1;
}

bool BattleItems::canUse(const GameFile& file, int slot, bool bossPhase)
{
    const int id = itemId(slot);
    if (id < 0 || file.getItemCnt(id) < 1)
        return false;
    return !(slot == IS_TIME && bossPhase);
}

int BattleItems::spend(GameFile& file, int slot)
{
    const int id = itemId(slot);
    if (id < 0 || file.getItemCnt(id) < 1)
        return -1;
    const int left = file.getItemCnt(id) - 1;
    file.setItemCnt(id, left);
    file.saveGame();
    return left;
}

float BattleItems::timeAfterItem(float playTime, float seconds)
{
    // With 3 left and a cut of 10 the difference is -7, so the result is 0.
    return std::max(0.0f, playTime - seconds);
}
