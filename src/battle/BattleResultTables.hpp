#pragma once
// Constant tables of the battle's result screen and its currency shop: the
// reward icons by item kind, the places of the reward boxes and of the shop's
// pack boxes, and the Qel each in-battle pack credits.

#include "text/TablePoint.hpp"

/// Picture and scale of a reward icon.
struct RewardIcon {
    const char* sprite; //!< under res/sprite/; "" for a kind without a picture
    float scale;
};

class BattleResultTables {
public:
    BattleResultTables() = delete;

    static constexpr int kItemIcons = 17;
    static constexpr int kRewardBoxes = 8;
    static constexpr int kShopPacks = 10;

    static const RewardIcon ITEM_ICON[kItemIcons];
    static const TablePoint POS_REWARD_BOX[kRewardBoxes];
    static const TablePoint POS_SHOP_PACK[kShopPacks];
    static const int CASH_PACK[kShopPacks];

    /// Icon of item kind i (getItemSrc / getItemSca); kinds outside 0..16
    /// read the empty row 14.
    [[nodiscard]] static RewardIcon getItemIcon(int i);
    /// Centre of reward box k (0..7); outside, box 0.
    [[nodiscard]] static TablePoint getRewardBoxPos(int k);
    /// Centre of shop pack box i (0..9); outside, box 0.
    [[nodiscard]] static TablePoint getShopPackPos(int i);
    /// Qel credited by in-battle pack i (product i + 10); 0 outside 0..9.
    [[nodiscard]] static int getCashPack(int i);
};
