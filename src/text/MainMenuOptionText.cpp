/*
 * Looks up the gift-code and help texts of the options screen in language-major tables through
 * TextTable::pick. A help entry takes two lookups, getHelpTitle and getHelpInfo, which must be
 * given the same index.
 */
#include "text/MainMenuOptionText.hpp"

const char* MainMenuOptionText::getGiftTitle() { return TextTable::pick(TXT_GIFT_TITLE); }

const char* MainMenuOptionText::getGiftBtnOK() { return TextTable::pick(TXT_GIFT_BTN_OK); }

const char* MainMenuOptionText::getTouchMe() { return TextTable::pick(TXT_TOUCH_ME); }

const char* MainMenuOptionText::getLineMsg(int i) { return TextTable::pick(TXT_LINE_MSG, i); }

const char* MainMenuOptionText::getLineMsg1(int i) { return TextTable::pick(TXT_LINE_MSG1, i); }

const char* MainMenuOptionText::getHelpTitle(int i) { return TextTable::pick(TXT_LINE_TITLE, i); }

const char* MainMenuOptionText::getHelpInfo(int i) { return TextTable::pick(TXT_LINE_INFO, i); }
