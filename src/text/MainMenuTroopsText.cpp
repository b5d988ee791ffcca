/*
 * Serves the troops screen's texts by passing the matching table and the caller's indexes on to
 * TextTable. Tables split by language go through pick with no index, one or two, and those shared
 * by all languages go through plain. Getters for the same subject are meant to be called with the
 * same index, such as a stat's label and its value pattern.
 */
#include "text/MainMenuTroopsText.hpp"

const char* MainMenuTroopsText::getTextMenuLocalName(int i) { return TextTable::pick(TXT_MENU_LOCAL_NAME, i); }

const char* MainMenuTroopsText::getTextMenuEnglisgName(int i) { return TextTable::plain(TXT_MENU_ENGLISH_NAME, i); }

const char* MainMenuTroopsText::getPatoonMenuLocalName() { return TextTable::pick(TXT_PATOON_MENU_LOCAL_NAME); }

// Goes through pick although the caption is English, because its table is split by language.
const char* MainMenuTroopsText::getPatoonMenuEnglishName() { return TextTable::pick(TXT_PATOON_MENU_ENGLISH_NAME); }

const char* MainMenuTroopsText::getDormitoryMenuLocalName(int i)
{
    return TextTable::pick(TXT_DORMITORY_MENU_LOCAL_NAME, i);
}

const char* MainMenuTroopsText::getDormitoryMenuEnglishName(int i)
{
    return TextTable::plain(TXT_DORMITORY_MENU_ENGLISH_NAME, i);
}

const char* MainMenuTroopsText::getDomitoryMenuBtn(int i) { return TextTable::pick(TXT_DOMITORY_MENU_BTN, i); }

const char* MainMenuTroopsText::getDummyTeamInfoText(int i) { return TextTable::pick(TXT_DUMMY_TEAM_INFO_TEXT, i); }

// Decimals depend on the stat: 12.5 gives "12.5%" for stat 0 but "12.50%" for stat 5.
const char* MainMenuTroopsText::getDummyTeamInfoNumber(int i) { return TextTable::plain(TXT_DUMMY_TEAM_INFO_NUMBER, i); }

const char* MainMenuTroopsText::getGarageGift() { return TextTable::pick(TXT_GARAGE_GIFT); }

const char* MainMenuTroopsText::getGarageItem() { return TextTable::pick(TXT_GARAGE_ITEM); }

const char* MainMenuTroopsText::getIng() { return TextTable::pick(TXT_ING); }

const char* MainMenuTroopsText::getTeamNumber() { return TextTable::pick(TXT_TEAM_NUMBER); }

// The character comes before the line, matching the table's dimensions after the language.
const char* MainMenuTroopsText::getDummyTalk(int id, int line) { return TextTable::pick(TXT_DUMMY_TALK, id, line); }

const char* MainMenuTroopsText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainMenuTroopsText::getGiftName(int kind) { return TextTable::pick(TXT_GIFT_NAME, kind); }

// The index is the item kind minus 8, so kind 10 is read at 2.
const char* MainMenuTroopsText::getItemName(int i) { return TextTable::pick(TXT_ITEM_NAME, i); }

const char* MainMenuTroopsText::getGarageTitle(int i) { return TextTable::pick(TXT_GARAGE_TITLE, i); }
