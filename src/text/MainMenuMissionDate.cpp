#include "text/MainMenuMissionDate.hpp"

int MainMenuMissionDate::getCntMissioin(int tab) { return CNT_MISSION[tab]; }

int MainMenuMissionDate::getItemIcon(int tab, int q) { return ITEM_ICON[tab][q]; }

int MainMenuMissionDate::getItemCnt(int tab, int q) { return ITEM_CNT[tab][q]; }

float MainMenuMissionDate::getItemIconSca(int id) { return ITEM_ICON_SCA[id]; }

// The rewards moved to ITEM_ICON / ITEM_CNT; these answer 0 for old callers.
int MainMenuMissionDate::getNomalQuestCompensation(int, int) { return 0; }

int MainMenuMissionDate::getSpecialQuestCompensation(int, int) { return 0; }
