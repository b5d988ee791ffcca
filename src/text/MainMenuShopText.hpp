#pragma once
// Texts of the shop: Qel packs, packages, item boxes, equipment draws, amount
// patterns and the shop's messages.

#include "text/TextTable.hpp"

class MainMenuShopText {
public:
    MainMenuShopText() = delete;

    static constexpr int kQelPacks = 10;
    static constexpr int kPackages = 10;
    static constexpr int kItemBoxes = 9;
    static constexpr int kIconIds = 32; //!< package icon ids (18 used)

    static const char* const TXT_QEL_TITLE[TextTable::kLanguages][kQelPacks];
    static const char* const TXT_QEL_PRICE[TextTable::kLanguages][kQelPacks];
    static const char* const TXT_QEL_GET[kQelPacks];
    static const char* const TXT_MSG[TextTable::kLanguages][32];
    static const char* const TXT_ITEM_ETC_TITLE[TextTable::kLanguages][kItemBoxes];
    static const char* const TXT_ITEM_ETC_INFO[TextTable::kLanguages][kItemBoxes];
    static const char* const TXT_PACKAGE_TITLE[TextTable::kLanguages][kPackages];
    static const char* const TXT_PACKAGE_BTN_TEXT[TextTable::kLanguages];
    static const char* const TXT_PACKAGE_BUY_PRICE[TextTable::kLanguages][kPackages];
    static const char* const TXT_DUMMY_CNT[TextTable::kLanguages];
    static const char* const TXT_TITLE_EQ_BUY[TextTable::kLanguages][2];
    static const char* const TXT_INFO_EQ_BUY[TextTable::kLanguages][2];
    static const char* const SRC_PACKAGE_ITEM_EA[TextTable::kLanguages][kIconIds];
    static const char* const TXT_POPUP_TITLE[TextTable::kLanguages][32];
    static const char* const TXT_POPUP_INFO[TextTable::kLanguages][32];
    static const char* const TXT_POPUP_BTN_YES[TextTable::kLanguages];
    static const char* const TXT_POPUP_BTN_NO[TextTable::kLanguages];
    static const char* const TXT_DUMMY_NO[1];
    static const char* const TXT_ITEM_INFO_ATTACK[TextTable::kLanguages];
    static const char* const TXT_ITEM_INF_HP[1];
    static const char* const TXT_MENU_LOCAL_NAME[TextTable::kLanguages][6];
    static const char* const TXT_MENU_ENGLISH_NAME[6];

    /// Title of Qel pack i (0..9).
    [[nodiscard]] static const char* getTextQelTitle(int i);
    /// Price label of Qel pack i in won (written in Korean only).
    [[nodiscard]] static const char* getTextQelPirce(int i);
    /// Amount pattern of Qel pack i: one %s for packs 0..3, two (base, bonus)
    /// for 4..9; both thousands-grouped texts. The same in every language.
    [[nodiscard]] static const char* getTextQelGet(int i);
    /// Shop message i (0..23 in Korean).
    [[nodiscard]] static const char* getMsg(int i);
    /// Title of item box i (0..8).
    [[nodiscard]] static const char* getItemEtcTitle(int i);
    /// Description of item box i (written in Korean only).
    [[nodiscard]] static const char* getItemEtcInfo(int i);
    /// Title of package i (0..9).
    [[nodiscard]] static const char* getPackageTitle(int i);
    /// Caption of the buy button (written in Korean only).
    [[nodiscard]] static const char* getPackageBtnText();
    /// Price label of package i in won.
    [[nodiscard]] static const char* getPackageBuy_Price(int i);
    /// Owned-count pattern, one %d.
    [[nodiscard]] static const char* getDummyCnt();
    /// Title of equipment draw i: 0 ten plus one, 1 one (written in Korean only).
    [[nodiscard]] static const char* getTitleEqBuy(int i);
    /// Description of equipment draw i (written in Korean only).
    [[nodiscard]] static const char* getInfoEqBuy(int i);
    /// Amount pattern of package icon id, one %s.
    [[nodiscard]] static const char* getPackageItemEa(int id);
    /// Purchase popup title i (written in Korean only).
    [[nodiscard]] static const char* getPopupTitle(int i);
    /// Purchase popup text i (written in Korean only).
    [[nodiscard]] static const char* getPopupInfo(int i);
    /// Popup buttons (written in Korean only).
    [[nodiscard]] static const char* getPopupYes();
    [[nodiscard]] static const char* getPopupNo();
    /// Number pattern of a dummy card, one %d; no language.
    [[nodiscard]] static const char* getDummyNo();
    /// Attack pattern of an item card, one %d (written in Korean only).
    [[nodiscard]] static const char* getItemInfoAttack();
    /// HP pattern of an item card, one %d; no language.
    [[nodiscard]] static const char* getItemInfoHP();
    /// Page name i (written in Korean only).
    [[nodiscard]] static const char* getTextMenuLocalName(int i);
    /// English page caption i, the same in every language.
    [[nodiscard]] static const char* getTextMenuEnglisgName(int i);
};
