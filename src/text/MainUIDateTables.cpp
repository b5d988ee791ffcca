// The hub's constant tables.

#include "text/MainUIDate.hpp"

// Package content icons by id: 0..9 Qel, 10 money, 11..17 items, 18..31 none.
const char* const MainUIDate::SRC_PACKAGE_ITEM_ICON[kIconIds] = {
    /*  0 */ "mainUI/menuShop/qelIcon0",
    /*  1 */ "mainUI/menuShop/qelIcon1",
    /*  2 */ "mainUI/menuShop/qelIcon2",
    /*  3 */ "mainUI/menuShop/qelIcon3",
    /*  4 */ "mainUI/menuShop/qelIcon4",
    /*  5 */ "mainUI/menuShop/qelIcon5",
    /*  6 */ "mainUI/menuShop/qelIcon6",
    /*  7 */ "mainUI/menuShop/qelIcon7",
    /*  8 */ "mainUI/menuShop/qelIcon8",
    /*  9 */ "mainUI/menuShop/qelIcon9",
    /* 10 */ "mainUI/menuTroops/moneyIcon",
    /* 11 */ "mainUI/menuShop/etcItemIcon/itemIcon0",
    /* 12 */ "mainUI/menuShop/etcItemIcon/itemIcon1",
    /* 13 */ "mainUI/menuShop/itemIcon2",
    /* 14 */ "mainUI/menuShop/itemIcon3",
    /* 15 */ "mainUI/menuShop/itemIcon4",
    /* 16 */ "mainUI/menuTroops/giftIcon/itemIcon2",
    /* 17 */ "mainUI/menuShop/itemIcon5",
};

// Costumes per character id; the costume titles follow the same counts.
const int MainUIDate::IDX_DUMMY_OBJECT[kCharacters] = {
    //           +0   +1   +2   +3   +4   +5   +6   +7   +8   +9
    /*  0.. 9 */  7,   5,   4,   6,   6,   5,   5,   5,   6,   4,
    /* 10..19 */  8,   9,   3,   3,   4,  10,  12,  11,  12,  11,
    /* 20..29 */ 11,   8,   8,   9,   8,   9,   7,   7,   6,   6,
};
