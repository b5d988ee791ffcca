/*
 * Reads the shop's constant tables by index. The index goes straight into the array, so callers
 * must keep it within the sizes declared in the class. Cost and yield of an exchange box sit in
 * parallel tables: box 2 takes 5000 Qel and gives 25000 money.
 */
#include "text/MainMenuShopDate.hpp"

int MainMenuShopDate::getQelBuyGet(int i) { return QEL_BUY_GET[i]; }

int MainMenuShopDate::getQelBuyBonus(int i) { return QEL_BUY_BONUS[i]; }

int MainMenuShopDate::getTableCellCount(int page) { return TABLE_CELL_COUNT[page]; }

int MainMenuShopDate::getQelEtcItemPrice(int i) { return QEL_ETC_ITEM_PRICE[i]; }

int MainMenuShopDate::getItemIdx(int p, int j) { return ITEM_IDX[p][j]; }

// Amounts are stored as floats, and the cast would drop a fraction; the table holds whole numbers,
// so 88000.0f becomes 88000.
int MainMenuShopDate::getPackageItemCnt(int p, int j) { return static_cast<int>(PACKAGE_ITEM_CNT[p][j]); }

float MainMenuShopDate::getPackageItemIcon(int id) { return PACKAGE_ITEM_ICON[id]; }

int MainMenuShopDate::getExchangeQel(int i) { return EXCHANGE_QEL[i]; }

int MainMenuShopDate::getExchangeMoney(int i) { return EXCHANGE_MONEY[i]; }

int MainMenuShopDate::getEqBuyMoney(int i) { return EQ_BUY_MONEY[i]; }

int MainMenuShopDate::getQelDummyPriceNew() { return 3000; }

int MainMenuShopDate::getQelEqPriceNew() { return 1000; }

TablePoint MainMenuShopDate::getPosShopArrow(int i) { return POS_SHOP_ARROW[i]; }
