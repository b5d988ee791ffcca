/*
 * Looks up the texts and reward images of the missions screen, one table per getter and no state
 * of its own. Tables with a language dimension go through TextTable::pick, so callers pass just
 * the row and never a language. The two tables without that dimension, the icon images and the
 * English tab captions, go through TextTable::plain.
 */
#include "text/MainMenuMissionText.hpp"

// The id is what MainMenuMissionDate::getItemIcon answers: normal quest 1 gives 10, the money
// image. Its -1 for an empty slot is not an id here.
const char* MainMenuMissionText::getGetItemIcon(int id) { return TextTable::plain(SRC_ITEM_ICON, id); }

const char* MainMenuMissionText::getTextNomalQuest(int i) { return TextTable::pick(TXT_NOMAL_QUEST, i); }

const char* MainMenuMissionText::getTextNomalInfoQuest(int i) { return TextTable::pick(TXT_NOMAL_INFO_QUEST, i); }

const char* MainMenuMissionText::getTextRepeatQuest(int i) { return TextTable::pick(TXT_REPEAT_QUEST, i); }

const char* MainMenuMissionText::getTextRepeatInfoQuest(int i) { return TextTable::pick(TXT_REPEAT_INFO_QUEST, i); }

const char* MainMenuMissionText::getTextStageQuest(int i) { return TextTable::pick(TXT_STAGE_QUEST, i); }

const char* MainMenuMissionText::getTextStageInfoQuest(int i) { return TextTable::pick(TXT_STAGE_INFO_QUEST, i); }

const char* MainMenuMissionText::getTextSpecialQuest(int i) { return TextTable::pick(TXT_SPECIAL_QUEST, i); }

const char* MainMenuMissionText::getTextSpecialInfoQuest(int i) { return TextTable::pick(TXT_SPECIAL_INFO_QUEST, i); }

const char* MainMenuMissionText::getTextComplete() { return TextTable::pick(TXT_COMPLETE); }

const char* MainMenuMissionText::getMsg(int i) { return TextTable::pick(TXT_MSG, i); }

const char* MainMenuMissionText::getTextPopup(int i) { return TextTable::pick(TXT_MISSION_POPUP, i); }

const char* MainMenuMissionText::getTextMenuLocalName(int i) { return TextTable::pick(TXT_MENU_LOCAL_NAME, i); }

const char* MainMenuMissionText::getTextMenuEnglisgName(int i) { return TextTable::plain(TXT_MENU_ENGLISH_NAME, i); }
