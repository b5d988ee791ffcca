#include "battle/BattleResultTables.hpp"

// Row = item kind of the save's stock (gifts 0..7, then the battle items).
const RewardIcon BattleResultTables::ITEM_ICON[kItemIcons] = {
    {"mainUI/menuTroops/giftIcon/gift0", 0.6f},     //  0 gift
    {"mainUI/menuTroops/giftIcon/gift1", 0.6f},     //  1 gift
    {"mainUI/menuTroops/giftIcon/gift2", 0.6f},     //  2 gift
    {"mainUI/menuTroops/giftIcon/gift3", 0.6f},     //  3 gift
    {"mainUI/menuTroops/giftIcon/gift4", 0.6f},     //  4 gift
    {"mainUI/menuTroops/giftIcon/gift5", 0.6f},     //  5 gift
    {"mainUI/menuTroops/giftIcon/gift6", 0.6f},     //  6 gift
    {"mainUI/menuTroops/giftIcon/gift7", 0.6f},     //  7 gift
    {"mainUI/menuTroops/giftIcon/itemIcon0", 1.0f}, //  8
    {"mainUI/menuTroops/giftIcon/itemIcon1", 1.0f}, //  9
    {"mainUI/menuShop/itemIcon2", 0.9f},            // 10
    {"mainUI/menuShop/itemIcon3", 0.9f},            // 11
    {"mainUI/menuShop/itemIcon4", 0.8f},            // 12
    {"mainUI/menuShop/timeIcon", 0.6f},             // 13
    {"", 0.4f},                                     // 14 (no picture)
    {"mainUI/menuTroops/moneyIcon", 1.3f},          // 15 money
    {"mainUI/menuTroops/iconKey", 1.0f},            // 16 keys
};

// Two rows of four under the experience and money lines.
const TablePoint BattleResultTables::POS_REWARD_BOX[kRewardBoxes] = {
    {152.0f, 438.0f}, {230.0f, 438.0f}, {308.0f, 438.0f}, {386.0f, 438.0f},
    {152.0f, 362.0f}, {230.0f, 362.0f}, {308.0f, 362.0f}, {386.0f, 362.0f},
};

// Two columns; boxes 0 and 1 are built but hidden.
const TablePoint BattleResultTables::POS_SHOP_PACK[kShopPacks] = {
    {145.0f, 670.0f}, {395.0f, 670.0f}, {145.0f, 610.0f}, {395.0f, 610.0f}, {145.0f, 520.0f},
    {395.0f, 520.0f}, {145.0f, 430.0f}, {395.0f, 430.0f}, {145.0f, 340.0f}, {395.0f, 340.0f},
};

// Base plus bonus of the same pack in the hub shop.
const int BattleResultTables::CASH_PACK[kShopPacks] = {
    4000, 150000, 1100, 3300, 11100, 22300, 44700, 56000, 78500, 101000,
};

RewardIcon BattleResultTables::getItemIcon(int i)
{
    return ITEM_ICON[i >= 0 && i < kItemIcons ? i : 14];
}

TablePoint BattleResultTables::getRewardBoxPos(int k)
{
    return POS_REWARD_BOX[k >= 0 && k < kRewardBoxes ? k : 0];
}

TablePoint BattleResultTables::getShopPackPos(int i)
{
    return POS_SHOP_PACK[i >= 0 && i < kShopPacks ? i : 0];
}

int BattleResultTables::getCashPack(int i)
{
    return i >= 0 && i < kShopPacks ? CASH_PACK[i] : 0;
}
