/*
 * Looks up the battle lobby's constants by index; the direct array reads have no range check, so
 * callers must keep within the table sizes.
 */
#include "text/MainMenuBettleDate.hpp"

#include "text/TextTable.hpp"

int MainMenuBettleDate::getSubStateMax(int mode, int sub) { return STAGE_COUNT[mode][sub] + 1; }

int MainMenuBettleDate::getMagStateMax(int mode, int sub) { return MAG_STATE_MAX[mode][sub]; }

// Buttons run downwards 50 apart: i = 0 gives y -38, i = 8 gives -438.
TablePoint MainMenuBettleDate::getPosMag(int i) { return {79.0f, -38.0f - 50.0f * static_cast<float>(i)}; }

int MainMenuBettleDate::getLvProcureTeamLvAverage(int w) { return LV_PROCURE_TEAM_LV_AVERAGE[w]; }

const char* MainMenuBettleDate::getSrcProcureGiftIcon(int kind) { return TextTable::plain(SRC_PROCURE_GIFT_ICON, kind); }

const TablePoint& MainMenuBettleDate::getPosProcureGiftIcon(int i) { return POS_PROCURE_GIFT_ICON[i]; }
