#pragma once
// Texts of the options screen: the gift-code exchange box and its messages,
// the reward texts of redeemed codes, and the help pages.

#include "text/TextTable.hpp"

class MainMenuOptionText {
public:
    MainMenuOptionText() = delete;

    static const char* const TXT_GIFT_TITLE[TextTable::kLanguages];
    static const char* const TXT_GIFT_BTN_OK[TextTable::kLanguages];
    static const char* const TXT_TOUCH_ME[TextTable::kLanguages];
    static const char* const TXT_LINE_MSG[TextTable::kLanguages][128];
    static const char* const TXT_LINE_MSG1[TextTable::kLanguages][512];
    static const char* const TXT_LINE_TITLE[TextTable::kLanguages][128];
    static const char* const TXT_LINE_INFO[TextTable::kLanguages][128];

    /// Title of the exchange box.
    [[nodiscard]] static const char* getGiftTitle();
    /// Caption of its OK button.
    [[nodiscard]] static const char* getGiftBtnOK();
    /// Placeholder of the code field.
    [[nodiscard]] static const char* getTouchMe();
    /// Gift-code message i: 0 already used, 1 enter a code, 35 wrong code (written in Korean only).
    [[nodiscard]] static const char* getLineMsg(int i);
    /// Reward text of code i of the 512-code table (0..19 filled; written in Korean only).
    /// Shown as it stands, never used as a pattern.
    [[nodiscard]] static const char* getLineMsg1(int i);
    /// Title of help page i (0..9).
    [[nodiscard]] static const char* getHelpTitle(int i);
    /// Text of help page i (0..9); shown as it stands, never used as a pattern.
    [[nodiscard]] static const char* getHelpInfo(int i);
};
