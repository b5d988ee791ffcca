#pragma once
// The unit icon of each stage row of the battle lobby: the number n of
// "mainUI/menuBattle/icon/m%d", by mode (0 Defence, 1 Attack, 2 Rescue),
// sub-mode, act (0-based) and stage index (0-based).

class StageUnitIcon {
public:
    StageUnitIcon() = delete;

    static constexpr int kModes = 3;
    static constexpr int kSubs = 3;
    static constexpr int kActs = 8;
    static constexpr int kStages = 12;

    static const int TABLE[kModes][kSubs][kActs][kStages];

    /// The icon number of a row; 0 outside the table.
    [[nodiscard]] static int get(int mode, int sub, int act, int stage);
};
