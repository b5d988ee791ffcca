// The battle lobby's constant tables.

#include "text/MainMenuBettleDate.hpp"

// Stages of each list, without the spacer row.
const int MainMenuBettleDate::STAGE_COUNT[kModes][kSubs] = {
    //                 sub 0  sub 1  sub 2
    /* 0 defence  */ {    10,    10,    12 },
    /* 1 attack   */ {    10,    10,    12 },
    /* 2 rescue   */ {     5,     5,     5 },
    /* 3 procure  */ {     5,     5,     5 },
};

const int MainMenuBettleDate::MAG_STATE_MAX[kModes][kSubs] = {
    //                 sub 0  sub 1  sub 2
    /* 0 defence  */ {     6,     5,     3 },
    /* 1 attack   */ {     6,     5,     3 },
    /* 2 rescue   */ {     0,     0,     0 },
    /* 3 procure  */ {     0,     0,     0 },
};

const int MainMenuBettleDate::LV_PROCURE_TEAM_LV_AVERAGE[kSubs] = {
    /* 0 small  */ 20,
    /* 1 medium */ 40,
    /* 2 large  */ 80,
};

// By supply reward kind: 0..7 the gifts, 8 keys, 9 battle-count reduction,
// 10..12 support fire, rapid fire, all-attack, 13 money, 14 Qel.
const char* const MainMenuBettleDate::SRC_PROCURE_GIFT_ICON[kGiftKinds] = {
    /*  0 */ "mainUI/menuTroops/giftIcon/gift0",
    /*  1 */ "mainUI/menuTroops/giftIcon/gift1",
    /*  2 */ "mainUI/menuTroops/giftIcon/gift2",
    /*  3 */ "mainUI/menuTroops/giftIcon/gift3",
    /*  4 */ "mainUI/menuTroops/giftIcon/gift4",
    /*  5 */ "mainUI/menuTroops/giftIcon/gift5",
    /*  6 */ "mainUI/menuTroops/giftIcon/gift6",
    /*  7 */ "mainUI/menuTroops/giftIcon/gift7",
    /*  8 */ "mainUI/menuTroops/iconKey",
    /*  9 */ "mainUI/menuTroops/giftIcon/itemIcon1",
    /* 10 */ "mainUI/menuShop/itemIcon2",
    /* 11 */ "mainUI/menuShop/itemIcon3",
    /* 12 */ "mainUI/menuShop/itemIcon4",
    /* 13 */ "mainUI/menuTroops/moneyIcon",
    /* 14 */ "mainUI/menuShop/qelIcon0",
};

const TablePoint MainMenuBettleDate::POS_PROCURE_GIFT_ICON[kGiftSlots] = {
    //          x       y
    /* 0 */ {  26.0f,  62.0f },
    /* 1 */ { 190.0f,  62.0f },
    /* 2 */ {  26.0f,  22.0f },
    /* 3 */ { 190.0f,  22.0f },
};
