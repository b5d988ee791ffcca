#pragma once
// Texts of the hub: bottom menu, title-bar tabs, popup buttons, messages,
// skill names, sort orders, the hub tour and the costume titles.

#include "text/MainUIDate.hpp"
#include "text/TextTable.hpp"

class MainUIText {
public:
    MainUIText() = delete;

    static constexpr int kPages = 6;         //!< hub pages: battle, troops, factory, shop, mission, options
    static constexpr int kTabs = 6;          //!< title-bar tab slots of a page
    static constexpr int kSkills = 14;
    static constexpr int kOrders = 13;       //!< character sort orders
    static constexpr int kTutoLines = 128;   //!< rows of the hub tour per language
    static constexpr int kCostumeOwners = 1024; //!< character slots of the costume-title table
    static constexpr int kCostumeSlots = 12;    //!< costume slots of a character

    static const char* const TXT_MUT_DOWN_MENU[TextTable::kLanguages][kPages];
    static const char* const TXT_MUT_TITLE_ENGLISH[kPages];
    static const char* const TXT_MENU_LOCAL_NAME[TextTable::kLanguages][kPages][kTabs];
    static const char* const TXT_MENU_ENGLISH_NAME[kPages][kTabs];
    static const char* const TXT_POPUP_BTN[TextTable::kLanguages][2];
    static const char* const TXT_MSG[TextTable::kLanguages][16];
    static const char* const TXT_SKILL_TITLE[TextTable::kLanguages];
    static const char* const TXT_SKILL[TextTable::kLanguages][kSkills];
    static const char* const TXT_SKILL1[TextTable::kLanguages][kSkills];
    static const char* const TXT_DUMMY_ORDER[TextTable::kLanguages][kOrders];
    static const char* const TXT_DUMMY_TUTO[TextTable::kLanguages][kTutoLines];
    static const char* const TXT_COS_TITLE[TextTable::kLanguages][kCostumeOwners][kCostumeSlots];

    /// Bottom menu caption i (0..5).
    [[nodiscard]] static const char* getTextDownMenu(int i);
    /// English title of page i, the same in every language.
    [[nodiscard]] static const char* getTextTitleEnglish(int i);
    /// Local name of title-bar tab i of a page; "" for slots without a tab.
    [[nodiscard]] static const char* getTextMenuLocalName(MainUIDate::MU_STATE page, int i);
    /// English caption of title-bar tab i of a page, the same in every language.
    [[nodiscard]] static const char* getTextMenuEnglisgName(MainUIDate::MU_STATE page, int i);
    /// Popup button i: 0 confirm, 1 cancel.
    [[nodiscard]] static const char* getPopupBtn(int i);
    /// Hub message i (0..4).
    [[nodiscard]] static const char* getMsg(int i);
    /// Caption before a skill (written in Korean only).
    [[nodiscard]] static const char* getSkillNameTitle();
    /// Skill i with its description (written in Korean only).
    [[nodiscard]] static const char* getSkillName(int i);
    /// Description of skill i alone (written in Korean only).
    [[nodiscard]] static const char* getSkillName1(int i);
    /// Label of sort order i (0..12; written in Korean only).
    [[nodiscard]] static const char* getDummyOrder(int i);
    /// Line i (0..21) of the hub tour (written in Korean only).
    [[nodiscard]] static const char* getDummyTuto(int i);
    /// Title of costume k of character id (written in Korean only).
    [[nodiscard]] static const char* getCosTitle(int id, int k);
};
