#pragma once
// Texts of the factory: page names, the aircraft's value lines and the
// enhancement and reset messages.

#include "text/TextTable.hpp"

class MainMenuFactoryText {
public:
    MainMenuFactoryText() = delete;

    static const char* const TXT_MENU_LOCAL_NAME[TextTable::kLanguages][4];
    static const char* const TXT_MENU_ENGLISH_NAME[4];
    static const char* const TXT_AIR_TITLE[TextTable::kLanguages];
    static const char* const TXT_AIR_LV[TextTable::kLanguages];
    static const char* const TXT_AIR_INFO[TextTable::kLanguages][5];
    static const char* const TXT_AIR_UP_MENU[TextTable::kLanguages][5];
    static const char* const TXT_AIR_UP_BTN[TextTable::kLanguages];
    static const char* const TXT_DUMMY[TextTable::kLanguages];
    static const char* const TXT_MSG[TextTable::kLanguages][32];
    static const char* const TXT_Bou[TextTable::kLanguages];

    /// Page name i (written in Korean only).
    [[nodiscard]] static const char* getTextMenuLocalName(int i);
    /// English page caption i, the same in every language.
    [[nodiscard]] static const char* getTextMenuEnglisgName(int i);
    /// Caption of the aircraft description (written in Korean only).
    [[nodiscard]] static const char* getAirTitle();
    /// Aircraft level pattern, one %d (written in Korean only).
    [[nodiscard]] static const char* getAirLv();
    /// Pattern of aircraft value i, one float: 0 attack, 1 HP, 2 critical
    /// chance, 3 critical damage, 4 fire rate.
    [[nodiscard]] static const char* getAirInfo(int i);
    /// Name of aircraft value i.
    [[nodiscard]] static const char* getAirUpBtn(int i);
    /// Caption of the enhance button (written in Korean only).
    [[nodiscard]] static const char* getAirBtn();
    /// Copies needed, one %s (written in Korean only).
    [[nodiscard]] static const char* getDummyTxt();
    /// Factory message or popup text i (0..16 used).
    [[nodiscard]] static const char* getMsg(int i);
    /// Prefix of an owned count.
    [[nodiscard]] static const char* getBou();
};
