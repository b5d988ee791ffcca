/*
 * Looks up the battle's texts in the language current at each call, with Korean standing in for
 * unfilled entries.
 */
#include "text/ShootingGameText.hpp"

const char* ShootingGameText::getMenuBtnText(int i) { return TextTable::pick(TXT_MENU_BTN, i); }

// One question for every price: the caller fills the %d.
const char* ShootingGameText::getGameOverInfoText(int) { return TextTable::pick(TXT_GAMEOVER_INFO); }

const char* ShootingGameText::getNotQel() { return TextTable::pick(TXT_NOT_QEL); }

const char* ShootingGameText::getTouch() { return TextTable::pick(TXT_TOUCH); }

const char* ShootingGameText::getSkillName1(int i) { return TextTable::pick(TXT_SKILL2, i); }

// Rows 14..30 are null in Korean too, so they give the empty text.
const char* ShootingGameText::getTextTutoreal(int i) { return TextTable::pick(TXT_TUTO, i); }
