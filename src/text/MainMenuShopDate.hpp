#pragma once
// Constants of the shop: Qel packs, page sizes, item box prices, package
// contents, the exchange and the equipment draw prices. The battle's currency
// shop credits getQelBuyGet(i) + getQelBuyBonus(i) for pack i.

#include "text/TablePoint.hpp"

class MainMenuShopDate {
public:
    MainMenuShopDate() = delete;

    /// Shop page, in the order of the hub's title strip.
    enum MainState {
        MS_PACKAGE = 0,   //!< packages (real money)
        MS_QEL = 1,       //!< Qel packs (real money)
        MS_DUMMY = 2,     //!< characters
        MS_EQUIPMENT = 3, //!< equipment draw
        MS_EXCHANGE = 4,  //!< Qel to money
        MS_ETC = 5,       //!< other items
    };

    static constexpr int kPages = 6;
    static constexpr int kQelPacks = 10;
    static constexpr int kItemBoxes = 9;
    static constexpr int kPackages = 10;
    static constexpr int kPackageSlots = 4;
    static constexpr int kIconIds = 32;
    static constexpr int kExchangeBoxes = 8;
    static constexpr int kArrows = 2;

    static const int QEL_BUY_GET[kQelPacks];
    static const int QEL_BUY_BONUS[kQelPacks];
    static const int TABLE_CELL_COUNT[kPages];
    static const int QEL_ETC_ITEM_PRICE[kItemBoxes];
    static const int ITEM_IDX[kPackages][kPackageSlots];
    static const float PACKAGE_ITEM_CNT[kPackages][kPackageSlots];
    static const float PACKAGE_ITEM_ICON[kIconIds];
    static const int EXCHANGE_QEL[kExchangeBoxes];
    static const int EXCHANGE_MONEY[kExchangeBoxes];
    static const int EQ_BUY_MONEY[2];
    static const TablePoint POS_SHOP_ARROW[kArrows];

    /// Base Qel of pack i (0..9).
    [[nodiscard]] static int getQelBuyGet(int i);
    /// Bonus Qel of pack i.
    [[nodiscard]] static int getQelBuyBonus(int i);
    /// Table cells of a shop page (the Qel and other-items pages have none).
    [[nodiscard]] static int getTableCellCount(int page);
    /// Qel price of item box i (0..8).
    [[nodiscard]] static int getQelEtcItemPrice(int i);
    /// Icon id of content j (0..3) of package p (ids of MainUIDate::SRC_PACKAGE_ITEM_ICON).
    [[nodiscard]] static int getItemIdx(int p, int j);
    /// Amount of content j of package p, truncated to an int.
    [[nodiscard]] static int getPackageItemCnt(int p, int j);
    /// Display scale of package icon id; 0 for ids without an image.
    [[nodiscard]] static float getPackageItemIcon(int id);
    /// Qel paid in exchange box i (0..7).
    [[nodiscard]] static int getExchangeQel(int i);
    /// Money received from exchange box i.
    [[nodiscard]] static int getExchangeMoney(int i);
    /// Toolbox price of equipment draw i: 0 ten plus one, 1 one.
    [[nodiscard]] static int getEqBuyMoney(int i);
    /// Older fixed prices of a new dummy and a new equipment: 3000 and 1000.
    [[nodiscard]] static int getQelDummyPriceNew();
    [[nodiscard]] static int getQelEqPriceNew();
    /// Place of page arrow i: 0 left, 1 right.
    [[nodiscard]] static TablePoint getPosShopArrow(int i);
};
