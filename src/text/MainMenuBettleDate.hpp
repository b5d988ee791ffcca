#pragma once
// Constants of the battle lobby: stage-list sizes, act button places, the
// warehouses' level requirements and the supply reward icons.

#include "text/TablePoint.hpp"

class MainMenuBettleDate {
public:
    MainMenuBettleDate() = delete;

    /// Sub-mode of a battle mode, and the warehouse of procurement.
    enum SubState {
        SS_SUB0 = 0, //!< Defence/Attack Nomal, Rescue suspicious area, small warehouse
        SS_SUB1 = 1, //!< Defence Emergency, Attack Swoop, Rescue spy area, medium warehouse
        SS_SUB2 = 2, //!< Nucleus, large warehouse
    };

    static constexpr int kModes = 4;       //!< Defence, Attack, Rescue, procurement
    static constexpr int kSubs = 3;
    static constexpr int kGiftKinds = 15;  //!< supply reward kinds
    static constexpr int kGiftSlots = 4;   //!< reward icons of a warehouse panel

    static const int STAGE_COUNT[kModes][kSubs];
    static const int MAG_STATE_MAX[kModes][kSubs];
    static const int LV_PROCURE_TEAM_LV_AVERAGE[kSubs];
    static const char* const SRC_PROCURE_GIFT_ICON[kGiftKinds];
    static const TablePoint POS_PROCURE_GIFT_ICON[kGiftSlots];

    /// Rows of a stage list: the stage count plus the spacer row
    /// (11, 11, 13 for Defence and Attack; 6 for Rescue and procurement).
    [[nodiscard]] static int getSubStateMax(int mode, int sub);
    /// Acts per sub-mode: Defence and Attack 6, 5, 3; 0 for the others.
    [[nodiscard]] static int getMagStateMax(int mode, int sub);
    /// Place of act button i (0..8) in the fly-out: (79, -38 - 50 i).
    [[nodiscard]] static TablePoint getPosMag(int i);
    /// Lowest average team level warehouse w accepts: 20, 40, 80.
    [[nodiscard]] static int getLvProcureTeamLvAverage(int w);
    /// Image name of supply reward kind 0..14.
    [[nodiscard]] static const char* getSrcProcureGiftIcon(int kind);
    /// Place of reward icon i (0..3) on a warehouse panel.
    [[nodiscard]] static const TablePoint& getPosProcureGiftIcon(int i);
};
