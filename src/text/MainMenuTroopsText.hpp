#pragma once
// Texts of the troops screen: page and button captions, the nine character
// stats, the characters' talk lines, gift and item names and the messages.

#include "text/TextTable.hpp"

class MainMenuTroopsText {
public:
    MainMenuTroopsText() = delete;

    static constexpr int kCharacters = 30;
    static constexpr int kTalkLines = 7; //!< 0..1 greetings, 2..4 chat, 5 wanted gift (%s), 6 thanks
    static constexpr int kStats = 9;     //!< the character stats, in record order
    static constexpr int kGiftKinds = 8;

    static const char* const TXT_MENU_LOCAL_NAME[TextTable::kLanguages][3];
    static const char* const TXT_MENU_ENGLISH_NAME[3];
    static const char* const TXT_PATOON_MENU_LOCAL_NAME[TextTable::kLanguages];
    static const char* const TXT_PATOON_MENU_ENGLISH_NAME[TextTable::kLanguages];
    static const char* const TXT_DORMITORY_MENU_LOCAL_NAME[TextTable::kLanguages][5];
    static const char* const TXT_DORMITORY_MENU_ENGLISH_NAME[6];
    static const char* const TXT_DOMITORY_MENU_BTN[TextTable::kLanguages][6];
    static const char* const TXT_DUMMY_TEAM_INFO_TEXT[TextTable::kLanguages][kStats];
    static const char* const TXT_DUMMY_TEAM_INFO_NUMBER[kStats];
    static const char* const TXT_GARAGE_GIFT[TextTable::kLanguages];
    static const char* const TXT_GARAGE_ITEM[TextTable::kLanguages];
    static const char* const TXT_ING[TextTable::kLanguages];
    static const char* const TXT_TEAM_NUMBER[TextTable::kLanguages];
    static const char* const TXT_DUMMY_TALK[TextTable::kLanguages][kCharacters][kTalkLines];
    static const char* const TXT_MSG[TextTable::kLanguages][32];
    static const char* const TXT_GIFT_NAME[TextTable::kLanguages][kGiftKinds];
    static const char* const TXT_ITEM_NAME[TextTable::kLanguages][7];
    static const char* const TXT_GARAGE_TITLE[TextTable::kLanguages][2];

    /// Page name i: 0 organizing, 1 dormitory, 2 garage.
    [[nodiscard]] static const char* getTextMenuLocalName(int i);
    /// English page caption i, the same in every language.
    [[nodiscard]] static const char* getTextMenuEnglisgName(int i);
    /// Caption of the team buttons (written in Korean only).
    [[nodiscard]] static const char* getPatoonMenuLocalName();
    /// English caption of the team buttons (written in the Korean row only).
    [[nodiscard]] static const char* getPatoonMenuEnglishName();
    /// Dormitory menu name i (written in Korean only).
    [[nodiscard]] static const char* getDormitoryMenuLocalName(int i);
    /// English caption of dormitory button i (0..5), the same in every language.
    [[nodiscard]] static const char* getDormitoryMenuEnglishName(int i);
    /// Caption of dormitory button i (0..5).
    [[nodiscard]] static const char* getDomitoryMenuBtn(int i);
    /// Label of stat i (0..8); used as a %s argument, never as a pattern.
    [[nodiscard]] static const char* getDummyTeamInfoText(int i);
    /// Value pattern of stat i, one float and a percent sign; no language.
    [[nodiscard]] static const char* getDummyTeamInfoNumber(int i);
    /// Garage captions (gift Korean only; item Korean and English).
    [[nodiscard]] static const char* getGarageGift();
    [[nodiscard]] static const char* getGarageItem();
    /// Badge of a character in procurement.
    [[nodiscard]] static const char* getIng();
    /// Team number pattern, one %d.
    [[nodiscard]] static const char* getTeamNumber();
    /// Talk line `line` (0..6) of character id (0..29); line 5 holds one %s,
    /// the wanted gift's name.
    [[nodiscard]] static const char* getDummyTalk(int id, int line);
    /// Troops message i (0..10).
    [[nodiscard]] static const char* getMsg(int i);
    /// Name of gift kind 0..7.
    [[nodiscard]] static const char* getGiftName(int kind);
    /// Name of garage item i (0..6, item kinds 8..14; written in Korean only).
    [[nodiscard]] static const char* getItemName(int i);
    /// Garage tab title: 0 gifts, 1 items.
    [[nodiscard]] static const char* getGarageTitle(int i);
};
