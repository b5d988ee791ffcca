#pragma once
// Texts of the title screen, one per language (0 Korean, 1 Japanese,
// 2 English). The Japanese and English prompts hold the title text.

#include "text/TextTable.hpp"

class TitleText {
public:
    TitleText() = delete;

    /// UTF-8, as the title screen shows them.
    static const char* const TXT_TITLE_NAME[TextTable::kLanguages];
    static const char* const TXT_TITLE_TOUCH[TextTable::kLanguages];

    /// The same texts in the CP949 code page, kept from the game's first
    /// release; nothing shows them.
    static const char* const TITLE_NAME[TextTable::kLanguages];
    static const char* const TITLE_TOUCH[TextTable::kLanguages];

    /// The title and the blinking prompt for the current language (UTF-8).
    [[nodiscard]] static const char* getTextTitleName();
    [[nodiscard]] static const char* getTextTitleTouch();

    /// The CP949 entries for the current language; nothing calls them.
    [[nodiscard]] static const char* getTitleName();
    [[nodiscard]] static const char* getTitleTouch();
};
