/*
 * Looks up the hub's texts: pick follows the current language and falls back to the Korean entry
 * where the own one is empty, while plain reads tables that hold one text for every language.
 */
#include "text/MainUIText.hpp"

const char* MainUIText::getTextDownMenu(int i) { return TextTable::pick(TXT_MUT_DOWN_MENU, i); }

const char* MainUIText::getTextTitleEnglish(int i) { return TextTable::plain(TXT_MUT_TITLE_ENGLISH, i); }

const char* MainUIText::getTextMenuLocalName(MainUIDate::MU_STATE page, int i)
{
    // The page is the row index, so only states 0..5 fit the table.
    return TextTable::pick(TXT_MENU_LOCAL_NAME, page, i);
}

const char* MainUIText::getTextMenuEnglisgName(MainUIDate::MU_STATE page, int i)
{
    return TextTable::plain(TXT_MENU_ENGLISH_NAME, page, i);
}

const char* MainUIText::getPopupBtn(int i) { return TextTable::pick(TXT_POPUP_BTN, i); }

// In English, message 3 is unfilled and comes back in Korean.
const char* MainUIText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainUIText::getSkillNameTitle() { return TextTable::pick(TXT_SKILL_TITLE); }

const char* MainUIText::getSkillName(int i) { return TextTable::pick(TXT_SKILL, i); }

const char* MainUIText::getSkillName1(int i) { return TextTable::pick(TXT_SKILL1, i); }

const char* MainUIText::getDummyOrder(int i) { return TextTable::pick(TXT_DUMMY_ORDER, i); }

const char* MainUIText::getDummyTuto(int i) { return TextTable::pick(TXT_DUMMY_TUTO, i); }

const char* MainUIText::getCosTitle(int id, int k) { return TextTable::pick(TXT_COS_TITLE, id, k); }
