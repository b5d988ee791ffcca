// The shop's constant tables.

#include "text/MainMenuShopDate.hpp"

// Qel of pack i (product i + 10 of the Java side): base and bonus.
const int MainMenuShopDate::QEL_BUY_GET[kQelPacks] = {
    /* 0 limited */   4000,
    /* 1 limited */ 150000,
    /* 2 small   */   1100,
    /* 3 small   */   3300,
    /* 4 medium  */  11000,
    /* 5 medium  */  22000,
    /* 6 large   */  44000,
    /* 7 large   */  55000,
    /* 8 special */  77000,
    /* 9 special */  99000,
};

const int MainMenuShopDate::QEL_BUY_BONUS[kQelPacks] = {
    /* 0 */    0,
    /* 1 */    0,
    /* 2 */    0,
    /* 3 */    0,
    /* 4 */  100,
    /* 5 */  300,
    /* 6 */  700,
    /* 7 */ 1000,
    /* 8 */ 1500,
    /* 9 */ 2000,
};

const int MainMenuShopDate::TABLE_CELL_COUNT[kPages] = {
    /* 0 package   */ 10,
    /* 1 Qel       */  0,
    /* 2 dummy     */  6,
    /* 3 equipment */ 12,
    /* 4 exchange  */  6,
    /* 5 other     */  0,
};

const int MainMenuShopDate::QEL_ETC_ITEM_PRICE[kItemBoxes] = {
    /* 0 battle-count reduction */   10,
    /* 1 system reset           */ 1200,
    /* 2 support fire           */   50,
    /* 3 rapid fire             */   50,
    /* 4 all-attack             */   50,
    /* 5 repair tools           */   50,
    /* 6 gifts                  */  600,
    /* 7 team expansion         */ 3000,
    /* 8 key refill             */   20,
};

// Package contents: icon ids (0..9 Qel, 10 money, 11..17 items) and amounts.
const int MainMenuShopDate::ITEM_IDX[kPackages][kPackageSlots] = {
    //           j0  j1  j2  j3
    /* 0 */ {     0, 10, 13, 14 },
    /* 1 */ {     3, 13, 14, 15 },
    /* 2 */ {     4, 17, 15, 11 },
    /* 3 */ {     5, 15, 14, 12 },
    /* 4 */ {    13, 14, 15,  0 },
    /* 5 */ {     6, 10, 17, 11 },
    /* 6 */ {     7, 10, 12, 13 },
    /* 7 */ {    10, 13, 14, 15 },
    /* 8 */ {     8, 10, 13, 12 },
    /* 9 */ {     9, 10, 14, 12 },
};

const float MainMenuShopDate::PACKAGE_ITEM_CNT[kPackages][kPackageSlots] = {
    //                 j0           j1          j2        j3
    /* 0 */ {      1200.0f,    100000.0f,      20.0f,    20.0f },
    /* 1 */ {      1500.0f,        20.0f,      20.0f,    20.0f },
    /* 2 */ {      1800.0f,        30.0f,      20.0f,    10.0f },
    /* 3 */ {      2500.0f,        20.0f,      20.0f,     1.0f },
    /* 4 */ {        40.0f,        40.0f,      40.0f,  2200.0f },
    /* 5 */ {     12000.0f,    300000.0f,      10.0f,    10.0f },
    /* 6 */ {     10000.0f,    100000.0f,       5.0f,    10.0f },
    /* 7 */ {    500000.0f,       100.0f,     100.0f,   100.0f },
    /* 8 */ {     20000.0f,    500000.0f,     100.0f,    10.0f },
    /* 9 */ {     88000.0f,   1000000.0f,     100.0f,     5.0f },
};

const float MainMenuShopDate::PACKAGE_ITEM_ICON[kIconIds] = {
    /*  0..4  Qel  */ 0.8f, 0.8f, 0.8f, 0.8f, 0.8f,
    /*  5..9  Qel  */ 0.8f, 0.8f, 0.8f, 0.8f, 0.8f,
    /* 10 money    */ 1.2f,
    /* 11..12      */ 1.0f, 0.9f,
    /* 13..17      */ 0.7f, 0.7f, 0.7f, 0.7f, 0.7f,
    /* 18..31 none */ 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

const int MainMenuShopDate::EXCHANGE_QEL[kExchangeBoxes] = {
    /* 0 */  1000,
    /* 1 */  2000,
    /* 2 */  5000,
    /* 3 */ 10000,
    /* 4 */ 20000,
    /* 5 */ 30000,
    /* 6 */ 40000,
    /* 7 */ 50000,
};

const int MainMenuShopDate::EXCHANGE_MONEY[kExchangeBoxes] = {
    /* 0 */   5000,
    /* 1 */  10000,
    /* 2 */  25000,
    /* 3 */  50000,
    /* 4 */ 100000,
    /* 5 */ 150000,
    /* 6 */ 200000,
    /* 7 */ 250000,
};

const int MainMenuShopDate::EQ_BUY_MONEY[2] = {
    /* 0 ten plus one */ 100,
    /* 1 one          */  10,
};

const TablePoint MainMenuShopDate::POS_SHOP_ARROW[kArrows] = {
    //               x       y
    /* 0 left  */ {  30.0f, 400.0f },
    /* 1 right */ { 510.0f, 400.0f },
};
