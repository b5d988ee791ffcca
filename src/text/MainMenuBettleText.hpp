#pragma once
// Texts of the battle lobby: sub-mode names, stage-row counters and titles,
// act captions, procurement (warehouse) texts and the lobby's messages.
// Index conventions: mode 0 Defence, 1 Attack, 2 Rescue, 3 procurement;
// warehouse 0 small, 1 medium, 2 large.

#include "text/TextTable.hpp"

class MainMenuBettleText {
public:
    MainMenuBettleText() = delete;

    static constexpr int kModes = 4;      //!< Defence, Attack, Rescue, procurement
    static constexpr int kSubs = 3;       //!< sub-modes (warehouses for procurement)
    static constexpr int kActs = 9;       //!< act slots of a stage-title table
    static constexpr int kStageSlots = 16; //!< stage slots of an act in a stage-title table

    static const char* const TXT_SUB_UI_LOCAL_NAME[TextTable::kLanguages][kModes][kSubs];
    static const char* const TXT_SUB_UI_ENGLISH_NAME[kModes][kSubs];
    static const char* const TXT_SCROLL_COUNT[TextTable::kLanguages][kModes];
    static const char* const TXT_STAR[TextTable::kLanguages];
    static const char* const TXT_RE_TITLE[TextTable::kLanguages][2];
    static const char* const TXT_MAG[TextTable::kLanguages];
    static const char* const TXT_PROCURE_TITLE[TextTable::kLanguages][3];
    static const char* const TXT_PROCURE_WIN_CNT[TextTable::kLanguages];
    static const char* const TXT_PROCURE_SUB[TextTable::kLanguages];
    static const char* const TXT_PROCURE_TEAM[TextTable::kLanguages];
    static const char* const TXT_PROCURE_BTN[TextTable::kLanguages][3];
    static const char* const TXT_PROCURE_REFRESH_BTN[TextTable::kLanguages][2];
    static const char* const TXT_MSG[TextTable::kLanguages][16];
    static const char* const TXT_PROCURE_INFO[TextTable::kLanguages][3];
    static const char* const TXT_PROCURE_ING[TextTable::kLanguages][3];

    /// The stage titles are made by their rule (sub-mode name, act, stage)
    /// on first use rather than typed out: [language][sub-mode][act][stage index].
    struct StageTitles {
        const char* TXT_DEFENSE_TITLE[TextTable::kLanguages][kSubs][kActs][kStageSlots] = {};
        const char* TXT_ATTACK_TITLE[TextTable::kLanguages][kSubs][kActs][kStageSlots] = {};
    };
    [[nodiscard]] static const StageTitles& stageTitles();

    /// Local name of a sub-mode of a mode (Rescue has two).
    [[nodiscard]] static const char* getTextSubMenuLocalName(int mode, int sub);
    /// English caption of a sub-mode, the same in every language.
    [[nodiscard]] static const char* getTextSubMenuEnglisgName(int mode, int sub);
    /// Counter pattern of a stage row: modes 0, 1 one %s (thousands-grouped
    /// clear count); mode 2 one %.1f (the rescue chance, a float); mode 3 none.
    [[nodiscard]] static const char* getTextScrollCount(int mode);
    /// Caption before the stars of a stage row.
    [[nodiscard]] static const char* getaStarText();
    /// Defence stage title (0-based act and stage index).
    [[nodiscard]] static const char* getDefenseTitle(int sub, int mag, int stage);
    /// Attack stage title (0-based act and stage index).
    [[nodiscard]] static const char* getAttackTitle(int sub, int mag, int stage);
    /// Rescue stage title pattern of sub-mode 0 or 1, two %d: act, stage.
    [[nodiscard]] static const char* getReTitle(int sub);
    /// Act caption pattern, one %d.
    [[nodiscard]] static const char* getTextMag();
    /// Title of warehouse w.
    [[nodiscard]] static const char* getTextProcureTitle(int w);
    /// Remaining wins of a procurement run, one %s.
    [[nodiscard]] static const char* getTextProcureWinCnt();
    /// Caption of the reward icons.
    [[nodiscard]] static const char* getTextProcureSub();
    /// Team caption pattern, one %d.
    [[nodiscard]] static const char* getProcureTeam();
    /// Procurement button i: 0 start, 1 abandon, 2 complete.
    [[nodiscard]] static const char* getTextProcureBtn(int i);
    /// 0 refresh, 1 quick completion.
    [[nodiscard]] static const char* getTextProcureRefreshBtn(int i);
    /// Lobby message i, 0..13.
    [[nodiscard]] static const char* getMsg(int i);
    /// What counts for warehouse w, two %d: items owned, items for a quick finish.
    [[nodiscard]] static const char* getProcureInfo(int w);
    /// Mission-in-progress badge of warehouse w.
    [[nodiscard]] static const char* getProcureIng(int w);
};
