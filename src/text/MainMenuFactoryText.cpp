/*
 * Serves the factory's texts from constant tables: those with a language dimension go through
 * TextTable::pick, and the English page captions, which have none, through TextTable::plain.
 */
#include "text/MainMenuFactoryText.hpp"

const char* MainMenuFactoryText::getTextMenuLocalName(int i) { return TextTable::pick(TXT_MENU_LOCAL_NAME, i); }

const char* MainMenuFactoryText::getTextMenuEnglisgName(int i) { return TextTable::plain(TXT_MENU_ENGLISH_NAME, i); }

const char* MainMenuFactoryText::getAirTitle() { return TextTable::pick(TXT_AIR_TITLE); }

const char* MainMenuFactoryText::getAirLv() { return TextTable::pick(TXT_AIR_LV); }

// Returns a pattern for the caller to format with a float; the same i names this value in
// getAirUpBtn.
const char* MainMenuFactoryText::getAirInfo(int i) { return TextTable::pick(TXT_AIR_INFO, i); }

const char* MainMenuFactoryText::getAirUpBtn(int i) { return TextTable::pick(TXT_AIR_UP_MENU, i); }

const char* MainMenuFactoryText::getAirBtn() { return TextTable::pick(TXT_AIR_UP_BTN); }

const char* MainMenuFactoryText::getDummyTxt() { return TextTable::pick(TXT_DUMMY); }

const char* MainMenuFactoryText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainMenuFactoryText::getBou() { return TextTable::pick(TXT_Bou); }
