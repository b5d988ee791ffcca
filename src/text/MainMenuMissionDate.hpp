#pragma once
// Constants of the missions screen: quests per tab and each quest's reward.

class MainMenuMissionDate {
public:
    MainMenuMissionDate() = delete;

    /// Quest tab.
    enum MainState {
        MS_NOMAL = 0,   //!< normal quests
        MS_REPEAT = 1,  //!< repeat quests
        MS_STAGE = 2,   //!< stage quests
        MS_SPECIAL = 3, //!< special quests (the screen never shows them)
    };

    static constexpr int kTabs = 4;
    static constexpr int kQuestSlots = 22; //!< quest slots of a tab in the reward tables
    static constexpr int kIconIds = 32;    //!< reward icon ids (18 used)

    static const int CNT_MISSION[kTabs];
    static const int ITEM_ICON[kTabs][kQuestSlots];
    static const int ITEM_CNT[kTabs][kQuestSlots];
    static const float ITEM_ICON_SCA[kIconIds];

    /// Quests listed in a tab: 5, 10, 22, and 0 for the special tab.
    [[nodiscard]] static int getCntMissioin(int tab);
    /// Reward icon id of quest q of a tab (see MainMenuMissionText::getGetItemIcon), -1 none.
    [[nodiscard]] static int getItemIcon(int tab, int q);
    /// Reward amount of quest q of a tab, -1 none.
    [[nodiscard]] static int getItemCnt(int tab, int q);
    /// Display scale of reward icon id; 0 for ids without an image.
    [[nodiscard]] static float getItemIconSca(int id);
    /// Kept for the older reward scheme: 0 for every quest.
    [[nodiscard]] static int getNomalQuestCompensation(int a, int b);
    /// Kept for the older reward scheme: 0 for every quest.
    [[nodiscard]] static int getSpecialQuestCompensation(int a, int b);
};
