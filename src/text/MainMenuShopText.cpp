/*
 * Hands out the shop's texts by forwarding to TextTable with the matching table and the caller's
 * index. Tables with a language dimension go through pick, and those without one go through plain.
 * The getters take no language argument, so the choice of row lies inside pick. A table that gains
 * or loses its language dimension therefore needs its getter switched too.
 */
#include "text/MainMenuShopText.hpp"

const char* MainMenuShopText::getTextQelTitle(int i) { return TextTable::pick(TXT_QEL_TITLE, i); }

const char* MainMenuShopText::getTextQelPirce(int i) { return TextTable::pick(TXT_QEL_PRICE, i); }

// Packs 4 to 9 return a pattern with two %s, so the argument list has to follow the pack index.
const char* MainMenuShopText::getTextQelGet(int i) { return TextTable::plain(TXT_QEL_GET, i); }

const char* MainMenuShopText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainMenuShopText::getItemEtcTitle(int i) { return TextTable::pick(TXT_ITEM_ETC_TITLE, i); }

const char* MainMenuShopText::getItemEtcInfo(int i) { return TextTable::pick(TXT_ITEM_ETC_INFO, i); }

const char* MainMenuShopText::getPackageTitle(int i) { return TextTable::pick(TXT_PACKAGE_TITLE, i); }

const char* MainMenuShopText::getPackageBtnText() { return TextTable::pick(TXT_PACKAGE_BTN_TEXT); }

const char* MainMenuShopText::getPackageBuy_Price(int i) { return TextTable::pick(TXT_PACKAGE_BUY_PRICE, i); }

const char* MainMenuShopText::getDummyCnt() { return TextTable::pick(TXT_DUMMY_CNT); }

const char* MainMenuShopText::getTitleEqBuy(int i) { return TextTable::pick(TXT_TITLE_EQ_BUY, i); }

const char* MainMenuShopText::getInfoEqBuy(int i) { return TextTable::pick(TXT_INFO_EQ_BUY, i); }

// The id picks the unit as well: in Korean, id 0 with the text "500" gives "500QEL", while id 11
// gives "500개".
const char* MainMenuShopText::getPackageItemEa(int id) { return TextTable::pick(SRC_PACKAGE_ITEM_EA, id); }

const char* MainMenuShopText::getPopupTitle(int i) { return TextTable::pick(TXT_POPUP_TITLE, i); }

const char* MainMenuShopText::getPopupInfo(int i) { return TextTable::pick(TXT_POPUP_INFO, i); }

const char* MainMenuShopText::getPopupYes() { return TextTable::pick(TXT_POPUP_BTN_YES); }

const char* MainMenuShopText::getPopupNo() { return TextTable::pick(TXT_POPUP_BTN_NO); }

// Index 0 is fixed because the table has a single entry.
const char* MainMenuShopText::getDummyNo() { return TextTable::plain(TXT_DUMMY_NO, 0); }

const char* MainMenuShopText::getItemInfoAttack() { return TextTable::pick(TXT_ITEM_INFO_ATTACK); }

const char* MainMenuShopText::getItemInfoHP() { return TextTable::plain(TXT_ITEM_INF_HP, 0); }

const char* MainMenuShopText::getTextMenuLocalName(int i) { return TextTable::pick(TXT_MENU_LOCAL_NAME, i); }

const char* MainMenuShopText::getTextMenuEnglisgName(int i) { return TextTable::plain(TXT_MENU_ENGLISH_NAME, i); }
