#pragma once
// Texts of the missions screen: quest titles and goal patterns of the four
// tabs, the complete caption, messages, and the reward icon images.

#include "text/TextTable.hpp"

class MainMenuMissionText {
public:
    MainMenuMissionText() = delete;

    static constexpr int kIconIds = 32; //!< reward icon ids (18 with an image)

    static const char* const TXT_NOMAL_QUEST[TextTable::kLanguages][5];
    static const char* const TXT_NOMAL_INFO_QUEST[TextTable::kLanguages][5];
    static const char* const TXT_REPEAT_QUEST[TextTable::kLanguages][10];
    static const char* const TXT_REPEAT_INFO_QUEST[TextTable::kLanguages][10];
    static const char* const TXT_STAGE_QUEST[TextTable::kLanguages][22];
    static const char* const TXT_STAGE_INFO_QUEST[TextTable::kLanguages][22];
    static const char* const TXT_SPECIAL_QUEST[TextTable::kLanguages][4];
    static const char* const TXT_SPECIAL_INFO_QUEST[TextTable::kLanguages][4];
    static const char* const TXT_COMPLETE[TextTable::kLanguages];
    static const char* const TXT_MSG[TextTable::kLanguages][16];
    static const char* const TXT_MISSION_POPUP[TextTable::kLanguages][16];
    static const char* const TXT_MENU_LOCAL_NAME[TextTable::kLanguages][3];
    static const char* const TXT_MENU_ENGLISH_NAME[3];
    static const char* const SRC_ITEM_ICON[kIconIds];

    /// Image name of reward icon id (0..9 Qel, 10 money, 11..17 items); "" for 18..31.
    [[nodiscard]] static const char* getGetItemIcon(int id);
    /// Title of normal quest i (0..4).
    [[nodiscard]] static const char* getTextNomalQuest(int i);
    /// Description of normal quest i; rows 3 and 4 take the goal level (%d).
    [[nodiscard]] static const char* getTextNomalInfoQuest(int i);
    /// Title of repeat quest i (0..9).
    [[nodiscard]] static const char* getTextRepeatQuest(int i);
    /// Goal pattern of repeat quest i: one %d or %lu.
    [[nodiscard]] static const char* getTextRepeatInfoQuest(int i);
    /// Title of stage quest i (0..21).
    [[nodiscard]] static const char* getTextStageQuest(int i);
    /// Description of stage quest i; rows 6..15 take the goal count (%d).
    [[nodiscard]] static const char* getTextStageInfoQuest(int i);
    /// Title of special quest i (0..3).
    [[nodiscard]] static const char* getTextSpecialQuest(int i);
    /// Goal pattern of special quest i, one %d.
    [[nodiscard]] static const char* getTextSpecialInfoQuest(int i);
    /// Caption of the complete box.
    [[nodiscard]] static const char* getTextComplete();
    /// Message i: 0 conditions not met, 1 mission complete.
    [[nodiscard]] static const char* getMsg(int i);
    /// Popup text i.
    [[nodiscard]] static const char* getTextPopup(int i);
    /// Tab name i (written in Korean only).
    [[nodiscard]] static const char* getTextMenuLocalName(int i);
    /// English tab caption i, the same in every language.
    [[nodiscard]] static const char* getTextMenuEnglisgName(int i);
};
