// Walks every getter of every text class over its whole declared table, in
// all three languages: never null, the entry the language-major layout puts
// there (the table's own pointer, the Korean one where a translation is
// empty, or "" where nothing was filled), valid
// UTF-8, and Japanese and English patterns that take exactly the arguments of
// the Korean one.

#include "text/MainMenuBettleDate.hpp"
#include "text/MainMenuBettleText.hpp"
#include "text/MainMenuFactoryText.hpp"
#include "text/MainMenuMissionText.hpp"
#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainMenuTroopsText.hpp"
#include "text/MainUIDate.hpp"
#include "text/MainUIText.hpp"
#include "text/ShootingGameText.hpp"
#include "text/GiftCodes.hpp"

#include "text/TextTestSupport.hpp"

#include "data/DummyTemplateTable.hpp"
#include "data/StageInformation.hpp"

#include "engine/Utf8.hpp"
#include "engine/backend/FontMetrics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using texttest::conversions;
using texttest::LanguageScope;

// Turns every listed getter into a GetterCase, which pairs the call with a direct look into its
// table, both addressed by one flat index. The builders one, row, grid, cube, plainRow and
// plainGrid derive the index arithmetic from the shape of the table, and allGetters() lists the
// cases. Three tests walk that list, for stored entries, for glyphs and for printf arguments,
// setting the language with a LanguageScope around the calls. The last tests use small tables and
// samples of their own to check the language clamp, the fallback to Korean and the conversion
// scanner. Use tells the argument test which texts to leave out.
enum class Use {
    Pattern, //!< may be used as a printf pattern: conversions must agree across languages
    Plain,   //!< only ever shown as it stands (a '%' in it is a percent sign)
};

// The getter and the table are reached by separate routes, so a getter that reads the wrong row or
// column shows up as a difference between get(i) and entry(language, i).
struct GetterCase {
    std::string name;
    int count;                                   //!< flattened indexes 0..count-1
    std::function<const char*(int)> get;         //!< the getter, at flattened index i
    std::function<const char*(int, int)> entry;  //!< the table's entry for (language, i), may be null
    Use use = Use::Pattern;
};

using Get0 = const char* (*)();
using Get1 = const char* (*)(int);
using Get2 = const char* (*)(int, int);
using Get3 = const char* (*)(int, int, int);

// For a getter without arguments: the count is 1 and the index is ignored. The table is taken as a
// reference to an array, so one with another number of languages does not compile. The lambda
// keeps that reference, so the table has to outlive the case.
GetterCase one(std::string name, Get0 get, const char* const (&table)[TextTable::kLanguages])
{
    return {std::move(name), 1, [get](int) { return get(); }, [&table](int l, int) { return table[l]; }};
}

// N is deduced from the table, so a table that grows is walked to its new end without a change
// here.
template <std::size_t N>
GetterCase row(std::string name, Get1 get, const char* const (&table)[TextTable::kLanguages][N], Use use = Use::Pattern)
{
    return {std::move(name), static_cast<int>(N), get, [&table](int l, int i) { return table[l][i]; }, use};
}

template <std::size_t A, std::size_t B>
GetterCase grid(std::string name, Get2 get, const char* const (&table)[TextTable::kLanguages][A][B])
{
    // The flat index runs along the last dimension first. With B = 4, index 9 is row 9 / 4 = 2,
    // column 9 % 4 = 1. The getter and the table must be given the same split, or they would be
    // compared at different entries.
    return {std::move(name), static_cast<int>(A * B),
            [get](int i) { return get(i / static_cast<int>(B), i % static_cast<int>(B)); },
            [&table](int l, int i) { return table[l][i / B][i % B]; }};
}

template <std::size_t A, std::size_t B, std::size_t C>
GetterCase cube(std::string name, Get3 get, const char* const (&table)[TextTable::kLanguages][A][B][C])
{
    // The same idea with three dimensions. With B = 3 and C = 4, index 22 gives 22 / 12 = 1, then
    // 22 / 4 % 3 = 2, then 22 % 4 = 2, and 1 * 12 + 2 * 4 + 2 leads back to 22.
    return {std::move(name), static_cast<int>(A * B * C),
            [get](int i) {
                return get(i / static_cast<int>(B * C), i / static_cast<int>(C) % static_cast<int>(B),
                           i % static_cast<int>(C));
            },
            [&table](int l, int i) { return table[l][i / (B * C)][i / C % B][i % C]; }};
}

// Tables without a language: the same entry whatever the language.
template <std::size_t N>
GetterCase plainRow(std::string name, Get1 get, const char* const (&table)[N])
{
    // The entry ignores the language, so the walk's fallback to language 0 finds the same pointer
    // again and needs no special case for these tables.
    return {std::move(name), static_cast<int>(N), get, [&table](int, int i) { return table[i]; }};
}

template <std::size_t A, std::size_t B>
GetterCase plainGrid(std::string name, Get2 get, const char* const (&table)[A][B])
{
    return {std::move(name), static_cast<int>(A * B),
            [get](int i) { return get(i / static_cast<int>(B), i % static_cast<int>(B)); },
            [&table](int, int i) { return table[i / B][i % B]; }};
}

// The list is kept by hand: a getter that is not entered here is left out of all three walks. A
// getter whose table has an unusual shape is written as a plain GetterCase, as getGameOverInfoText
// is, with its argument fixed at 0.
std::vector<GetterCase> allGetters()
{
    using BT = MainMenuBettleText;
    using FT = MainMenuFactoryText;
    using MT = MainMenuMissionText;
    using OT = MainMenuOptionText;
    using ST = MainMenuShopText;
    using TT = MainMenuTroopsText;
    using UT = MainUIText;
    using GT = ShootingGameText;
    // The cases built from these titles keep references into them after this function has
    // returned. stageTitles() therefore has to hand out an object that lives on; a copy held here
    // would leave those references dangling.
    const auto& titles = BT::stageTitles();
    return {
        // the battle
        row("ShootingGameText::getMenuBtnText", GT::getMenuBtnText, GT::TXT_MENU_BTN),
        {"ShootingGameText::getGameOverInfoText", 1, [](int) { return GT::getGameOverInfoText(0); },
         [](int l, int) { return GT::TXT_GAMEOVER_INFO[l]; }},
        one("ShootingGameText::getNotQel", GT::getNotQel, GT::TXT_NOT_QEL),
        one("ShootingGameText::getTouch", GT::getTouch, GT::TXT_TOUCH),
        row("ShootingGameText::getSkillName1", GT::getSkillName1, GT::TXT_SKILL2),
        row("ShootingGameText::getTextTutoreal", GT::getTextTutoreal, GT::TXT_TUTO),
        // battle lobby
        grid("MainMenuBettleText::getTextSubMenuLocalName", BT::getTextSubMenuLocalName, BT::TXT_SUB_UI_LOCAL_NAME),
        plainGrid("MainMenuBettleText::getTextSubMenuEnglisgName", BT::getTextSubMenuEnglisgName,
                  BT::TXT_SUB_UI_ENGLISH_NAME),
        row("MainMenuBettleText::getTextScrollCount", BT::getTextScrollCount, BT::TXT_SCROLL_COUNT),
        one("MainMenuBettleText::getaStarText", BT::getaStarText, BT::TXT_STAR),
        cube("MainMenuBettleText::getDefenseTitle", BT::getDefenseTitle, titles.TXT_DEFENSE_TITLE),
        cube("MainMenuBettleText::getAttackTitle", BT::getAttackTitle, titles.TXT_ATTACK_TITLE),
        row("MainMenuBettleText::getReTitle", BT::getReTitle, BT::TXT_RE_TITLE),
        one("MainMenuBettleText::getTextMag", BT::getTextMag, BT::TXT_MAG),
        row("MainMenuBettleText::getTextProcureTitle", BT::getTextProcureTitle, BT::TXT_PROCURE_TITLE),
        one("MainMenuBettleText::getTextProcureWinCnt", BT::getTextProcureWinCnt, BT::TXT_PROCURE_WIN_CNT),
        one("MainMenuBettleText::getTextProcureSub", BT::getTextProcureSub, BT::TXT_PROCURE_SUB),
        one("MainMenuBettleText::getProcureTeam", BT::getProcureTeam, BT::TXT_PROCURE_TEAM),
        row("MainMenuBettleText::getTextProcureBtn", BT::getTextProcureBtn, BT::TXT_PROCURE_BTN),
        row("MainMenuBettleText::getTextProcureRefreshBtn", BT::getTextProcureRefreshBtn, BT::TXT_PROCURE_REFRESH_BTN),
        row("MainMenuBettleText::getMsg", BT::getMsg, BT::TXT_MSG),
        row("MainMenuBettleText::getProcureInfo", BT::getProcureInfo, BT::TXT_PROCURE_INFO),
        row("MainMenuBettleText::getProcureIng", BT::getProcureIng, BT::TXT_PROCURE_ING),
        plainRow("MainMenuBettleDate::getSrcProcureGiftIcon", MainMenuBettleDate::getSrcProcureGiftIcon,
                 MainMenuBettleDate::SRC_PROCURE_GIFT_ICON),
        // factory
        row("MainMenuFactoryText::getTextMenuLocalName", FT::getTextMenuLocalName, FT::TXT_MENU_LOCAL_NAME),
        plainRow("MainMenuFactoryText::getTextMenuEnglisgName", FT::getTextMenuEnglisgName, FT::TXT_MENU_ENGLISH_NAME),
        one("MainMenuFactoryText::getAirTitle", FT::getAirTitle, FT::TXT_AIR_TITLE),
        one("MainMenuFactoryText::getAirLv", FT::getAirLv, FT::TXT_AIR_LV),
        row("MainMenuFactoryText::getAirInfo", FT::getAirInfo, FT::TXT_AIR_INFO),
        row("MainMenuFactoryText::getAirUpBtn", FT::getAirUpBtn, FT::TXT_AIR_UP_MENU),
        one("MainMenuFactoryText::getAirBtn", FT::getAirBtn, FT::TXT_AIR_UP_BTN),
        one("MainMenuFactoryText::getDummyTxt", FT::getDummyTxt, FT::TXT_DUMMY),
        row("MainMenuFactoryText::getMsg", FT::getMsg, FT::TXT_MSG),
        one("MainMenuFactoryText::getBou", FT::getBou, FT::TXT_Bou),
        // missions
        plainRow("MainMenuMissionText::getGetItemIcon", MT::getGetItemIcon, MT::SRC_ITEM_ICON),
        row("MainMenuMissionText::getTextNomalQuest", MT::getTextNomalQuest, MT::TXT_NOMAL_QUEST),
        row("MainMenuMissionText::getTextNomalInfoQuest", MT::getTextNomalInfoQuest, MT::TXT_NOMAL_INFO_QUEST),
        row("MainMenuMissionText::getTextRepeatQuest", MT::getTextRepeatQuest, MT::TXT_REPEAT_QUEST),
        row("MainMenuMissionText::getTextRepeatInfoQuest", MT::getTextRepeatInfoQuest, MT::TXT_REPEAT_INFO_QUEST),
        row("MainMenuMissionText::getTextStageQuest", MT::getTextStageQuest, MT::TXT_STAGE_QUEST),
        row("MainMenuMissionText::getTextStageInfoQuest", MT::getTextStageInfoQuest, MT::TXT_STAGE_INFO_QUEST),
        row("MainMenuMissionText::getTextSpecialQuest", MT::getTextSpecialQuest, MT::TXT_SPECIAL_QUEST),
        row("MainMenuMissionText::getTextSpecialInfoQuest", MT::getTextSpecialInfoQuest, MT::TXT_SPECIAL_INFO_QUEST),
        one("MainMenuMissionText::getTextComplete", MT::getTextComplete, MT::TXT_COMPLETE),
        row("MainMenuMissionText::getMsg", MT::getMsg, MT::TXT_MSG),
        row("MainMenuMissionText::getTextPopup", MT::getTextPopup, MT::TXT_MISSION_POPUP),
        row("MainMenuMissionText::getTextMenuLocalName", MT::getTextMenuLocalName, MT::TXT_MENU_LOCAL_NAME),
        plainRow("MainMenuMissionText::getTextMenuEnglisgName", MT::getTextMenuEnglisgName, MT::TXT_MENU_ENGLISH_NAME),
        // shop
        row("MainMenuShopText::getTextQelTitle", ST::getTextQelTitle, ST::TXT_QEL_TITLE),
        row("MainMenuShopText::getTextQelPirce", ST::getTextQelPirce, ST::TXT_QEL_PRICE),
        plainRow("MainMenuShopText::getTextQelGet", ST::getTextQelGet, ST::TXT_QEL_GET),
        row("MainMenuShopText::getMsg", ST::getMsg, ST::TXT_MSG),
        row("MainMenuShopText::getItemEtcTitle", ST::getItemEtcTitle, ST::TXT_ITEM_ETC_TITLE),
        row("MainMenuShopText::getItemEtcInfo", ST::getItemEtcInfo, ST::TXT_ITEM_ETC_INFO),
        row("MainMenuShopText::getPackageTitle", ST::getPackageTitle, ST::TXT_PACKAGE_TITLE),
        one("MainMenuShopText::getPackageBtnText", ST::getPackageBtnText, ST::TXT_PACKAGE_BTN_TEXT),
        row("MainMenuShopText::getPackageBuy_Price", ST::getPackageBuy_Price, ST::TXT_PACKAGE_BUY_PRICE),
        one("MainMenuShopText::getDummyCnt", ST::getDummyCnt, ST::TXT_DUMMY_CNT),
        row("MainMenuShopText::getTitleEqBuy", ST::getTitleEqBuy, ST::TXT_TITLE_EQ_BUY),
        row("MainMenuShopText::getInfoEqBuy", ST::getInfoEqBuy, ST::TXT_INFO_EQ_BUY),
        row("MainMenuShopText::getPackageItemEa", ST::getPackageItemEa, ST::SRC_PACKAGE_ITEM_EA),
        row("MainMenuShopText::getPopupTitle", ST::getPopupTitle, ST::TXT_POPUP_TITLE),
        row("MainMenuShopText::getPopupInfo", ST::getPopupInfo, ST::TXT_POPUP_INFO),
        one("MainMenuShopText::getPopupYes", ST::getPopupYes, ST::TXT_POPUP_BTN_YES),
        one("MainMenuShopText::getPopupNo", ST::getPopupNo, ST::TXT_POPUP_BTN_NO),
        {"MainMenuShopText::getDummyNo", 1, [](int) { return ST::getDummyNo(); },
         [](int, int) { return ST::TXT_DUMMY_NO[0]; }},
        one("MainMenuShopText::getItemInfoAttack", ST::getItemInfoAttack, ST::TXT_ITEM_INFO_ATTACK),
        {"MainMenuShopText::getItemInfoHP", 1, [](int) { return ST::getItemInfoHP(); },
         [](int, int) { return ST::TXT_ITEM_INF_HP[0]; }},
        row("MainMenuShopText::getTextMenuLocalName", ST::getTextMenuLocalName, ST::TXT_MENU_LOCAL_NAME),
        plainRow("MainMenuShopText::getTextMenuEnglisgName", ST::getTextMenuEnglisgName, ST::TXT_MENU_ENGLISH_NAME),
        // troops
        row("MainMenuTroopsText::getTextMenuLocalName", TT::getTextMenuLocalName, TT::TXT_MENU_LOCAL_NAME),
        plainRow("MainMenuTroopsText::getTextMenuEnglisgName", TT::getTextMenuEnglisgName, TT::TXT_MENU_ENGLISH_NAME),
        one("MainMenuTroopsText::getPatoonMenuLocalName", TT::getPatoonMenuLocalName, TT::TXT_PATOON_MENU_LOCAL_NAME),
        one("MainMenuTroopsText::getPatoonMenuEnglishName", TT::getPatoonMenuEnglishName,
            TT::TXT_PATOON_MENU_ENGLISH_NAME),
        row("MainMenuTroopsText::getDormitoryMenuLocalName", TT::getDormitoryMenuLocalName,
            TT::TXT_DORMITORY_MENU_LOCAL_NAME),
        plainRow("MainMenuTroopsText::getDormitoryMenuEnglishName", TT::getDormitoryMenuEnglishName,
                 TT::TXT_DORMITORY_MENU_ENGLISH_NAME),
        row("MainMenuTroopsText::getDomitoryMenuBtn", TT::getDomitoryMenuBtn, TT::TXT_DOMITORY_MENU_BTN),
        row("MainMenuTroopsText::getDummyTeamInfoText", TT::getDummyTeamInfoText, TT::TXT_DUMMY_TEAM_INFO_TEXT),
        plainRow("MainMenuTroopsText::getDummyTeamInfoNumber", TT::getDummyTeamInfoNumber,
                 TT::TXT_DUMMY_TEAM_INFO_NUMBER),
        one("MainMenuTroopsText::getGarageGift", TT::getGarageGift, TT::TXT_GARAGE_GIFT),
        one("MainMenuTroopsText::getGarageItem", TT::getGarageItem, TT::TXT_GARAGE_ITEM),
        one("MainMenuTroopsText::getIng", TT::getIng, TT::TXT_ING),
        one("MainMenuTroopsText::getTeamNumber", TT::getTeamNumber, TT::TXT_TEAM_NUMBER),
        grid("MainMenuTroopsText::getDummyTalk", TT::getDummyTalk, TT::TXT_DUMMY_TALK),
        row("MainMenuTroopsText::getMsg", TT::getMsg, TT::TXT_MSG),
        row("MainMenuTroopsText::getGiftName", TT::getGiftName, TT::TXT_GIFT_NAME),
        row("MainMenuTroopsText::getItemName", TT::getItemName, TT::TXT_ITEM_NAME),
        row("MainMenuTroopsText::getGarageTitle", TT::getGarageTitle, TT::TXT_GARAGE_TITLE),
        // options
        one("MainMenuOptionText::getGiftTitle", OT::getGiftTitle, OT::TXT_GIFT_TITLE),
        one("MainMenuOptionText::getGiftBtnOK", OT::getGiftBtnOK, OT::TXT_GIFT_BTN_OK),
        one("MainMenuOptionText::getTouchMe", OT::getTouchMe, OT::TXT_TOUCH_ME),
        row("MainMenuOptionText::getLineMsg", OT::getLineMsg, OT::TXT_LINE_MSG),
        row("MainMenuOptionText::getLineMsg1", OT::getLineMsg1, OT::TXT_LINE_MSG1),
        row("MainMenuOptionText::getHelpTitle", OT::getHelpTitle, OT::TXT_LINE_TITLE),
        // The help pages go to the popup as they stand; page 9 says "%로".
        row("MainMenuOptionText::getHelpInfo", OT::getHelpInfo, OT::TXT_LINE_INFO, Use::Plain),
        plainRow("MainMenuOptionDate::getCode", MainMenuOptionDate::getCode, giftCodes),
        plainRow("MainMenuOptionDate::getTop20Code", MainMenuOptionDate::getTop20Code,
                 MainMenuOptionDate::TXT_OPTION_TOP10CODE),
        // hub
        row("MainUIText::getTextDownMenu", UT::getTextDownMenu, UT::TXT_MUT_DOWN_MENU),
        plainRow("MainUIText::getTextTitleEnglish", UT::getTextTitleEnglish, UT::TXT_MUT_TITLE_ENGLISH),
        grid("MainUIText::getTextMenuLocalName",
             [](int page, int i) { return UT::getTextMenuLocalName(static_cast<MainUIDate::MU_STATE>(page), i); },
             UT::TXT_MENU_LOCAL_NAME),
        plainGrid("MainUIText::getTextMenuEnglisgName",
                  [](int page, int i) {
                      // The getter takes the page as MU_STATE, so the table's row number is cast
                      // to it. The lambda captures nothing, which is what lets it convert to the
                      // plain function pointer Get2.
                      return UT::getTextMenuEnglisgName(static_cast<MainUIDate::MU_STATE>(page), i);
                  },
                  UT::TXT_MENU_ENGLISH_NAME),
        row("MainUIText::getPopupBtn", UT::getPopupBtn, UT::TXT_POPUP_BTN),
        row("MainUIText::getMsg", UT::getMsg, UT::TXT_MSG),
        one("MainUIText::getSkillNameTitle", UT::getSkillNameTitle, UT::TXT_SKILL_TITLE),
        row("MainUIText::getSkillName", UT::getSkillName, UT::TXT_SKILL),
        row("MainUIText::getSkillName1", UT::getSkillName1, UT::TXT_SKILL1),
        row("MainUIText::getDummyOrder", UT::getDummyOrder, UT::TXT_DUMMY_ORDER),
        row("MainUIText::getDummyTuto", UT::getDummyTuto, UT::TXT_DUMMY_TUTO),
        grid("MainUIText::getCosTitle", UT::getCosTitle, UT::TXT_COS_TITLE),
        plainRow("MainUIDate::getGetItemIcon", MainUIDate::getGetItemIcon, MainUIDate::SRC_PACKAGE_ITEM_ICON),
    };
}

// Names the failing entry in a trace, for example "MainUIText::getMsg language 1 index 2". The
// index is the flat one, so for a grid it has to be split again by the row length.
std::string where(const GetterCase& c, int language, int i)
{
    return c.name + " language " + std::to_string(language) + " index " + std::to_string(i);
}

// Works out for each entry what the getter should give, from the table alone, and compares
// pointers where there is one to compare.
TEST(TextGetters, EveryEntryOfEveryTableInEveryLanguage)
{
    for (const GetterCase& c : allGetters()) {
        for (int language = 0; language < 3; ++language) {
            const LanguageScope scope(language);
            for (int i = 0; i < c.count; ++i) {
                SCOPED_TRACE(where(c, language, i));
                const char* text = c.get(i);
                // An ASSERT, because the checks below read the characters. It leaves the test at
                // once, so entries after a null one are not looked at.
                ASSERT_NE(text, nullptr);
                const char* stored = c.entry(language, i);
                // Null is tested before the first character is read. Korean has nothing to fall
                // back to, so its own entry stands even when it is empty.
                if (language != 0 && (stored == nullptr || *stored == '\0')) {
                    stored = c.entry(0, i); // an empty translation shows the Korean entry
                }
                // After the fallback, stored is null only when the Korean entry is unfilled. A
                // Korean "" still counts as stored, and the getter must return that very pointer.
                if (stored != nullptr) {
                    // The text pass-through hands out the table's own characters.
                    EXPECT_EQ(text, stored);
                } else {
                    EXPECT_STREQ(text, "");
                }
                EXPECT_TRUE(texttest::validUtf8(text));
                // A "\n" typed as two characters would show on screen.
                EXPECT_EQ(std::string_view(text).find('\\'), std::string_view::npos);
            }
        }
    }
}

// Every language draws with the three gothic files of the package, so each
// of them must hold every character any table can show.
TEST(TextGetters, EveryCharacterOfEveryTableHasAGlyphInTheGothicFonts)
{
    // Gathers each character once over all texts and languages, so a font is asked about it a
    // single time however often it occurs.
    std::set<char32_t> used;
    const auto add = [&used](std::string_view text) {
        // The loop has no step of its own: next() moves pos past the character it decodes.
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t c = engine::utf8::next(text, pos);
            // Control characters such as the line feed, 0x0A, are not drawn and need no glyph.
            if (c >= 0x20)
                used.insert(c);
        }
    };
    for (const GetterCase& c : allGetters()) {
        for (int language = 0; language < 3; ++language) {
            const LanguageScope scope(language);
            for (int i = 0; i < c.count; ++i)
                add(c.get(i));
        }
    }
    // The template names do not come from the getters listed above, so they are added separately.
    // Only the code points are kept, so the temporary template may go at the end of the statement.
    for (int language = 0; language < 3; ++language)
        for (int id = 0; id < kDummyTemplateCount; ++id)
            add(StageInformation::makeTemplate(id, language).name);
    // With an empty or nearly empty set the font loop would find nothing missing and pass without
    // testing anything. More than 500 different characters shows that the texts really were read.
    ASSERT_GT(used.size(), 500u);
    for (const char* font : {"gothicNomal.ttf", "gothicBold.ttf", "gothicExtraBold.ttf"}) {
        const std::string path = std::string(DUNMARE_PACKAGE_DIR) + "/fonts/" + font;
        // hasGlyph() has two answers: no value when the file cannot be used as a font, otherwise
        // whether the glyph is there. This check comes first because the loop below dereferences
        // the result without asking again.
        ASSERT_TRUE(engine::FontMetrics::hasGlyph(path, U'A').has_value()) << path << " is not a font";
        // Missing characters are collected into one string, so a single failure lists them all, in
        // code point order since the set is sorted.
        std::string missing;
        for (const char32_t c : used)
            if (!*engine::FontMetrics::hasGlyph(path, c))
                engine::utf8::append(missing, c);
        EXPECT_EQ(missing, "") << font << " has no glyph for these";
    }
}

// printf trusts its pattern, so a translation that asks for other arguments than the caller passes
// would read the wrong data. The Korean conversions are the measure for the other two languages.
TEST(TextGetters, JapaneseAndEnglishPatternsTakeTheKoreanArguments)
{
    for (const GetterCase& c : allGetters()) {
        // Plain texts are not used as patterns, and a percent sign in them, like the one in "%로",
        // would be read as a broken conversion.
        if (c.use == Use::Plain) {
            continue;
        }
        for (int i = 0; i < c.count; ++i) {
            // Declared outside the block so that the result outlives the Korean scope, which ends
            // before the other languages are set.
            std::vector<std::string> korean;
            {
                const LanguageScope scope(0);
                korean = conversions(c.get(i));
            }
            SCOPED_TRACE(where(c, 0, i));
            // The scanner returns "!" for a "%" that starts no valid conversion. Without this
            // check, the same mistake in all three languages would compare as equal.
            EXPECT_EQ(std::count(korean.begin(), korean.end(), "!"), 0) << "not a valid pattern";
            for (int language = 1; language < 3; ++language) {
                const LanguageScope scope(language);
                const std::string_view text = c.get(i);
                // The getter has already fallen back to Korean, so an empty text here means that
                // Korean is empty too. An untranslated entry comes back as the Korean pattern and
                // matches itself.
                if (text.empty()) {
                    continue; // nothing is printed from an empty row
                }
                SCOPED_TRACE(where(c, language, i));
                // The order counts as well as the number, since arguments are taken by position:
                // "%s %d" gives s, d and does not match "%d %s", which gives d, s.
                EXPECT_EQ(conversions(text), korean) << '"' << text << '"';
            }
        }
    }
}

TEST(TextGetters, LanguageIsClampedAndReadAtEveryCall)
{
    struct Case {
        int stored;
        const char* expected;
    };
    // Values below 0 read as Korean and values above 2 as English, so -5 acts as 0, while 3 and
    // 1000 act as 2. The message differs in each language, so a wrong row cannot pass unnoticed.
    const Case cases[] = {
        {-5, "잠겨있습니다."}, {0, "잠겨있습니다."}, {1, "ロックされています。"},
        {2, "It is locked."},  {3, "It is locked."}, {1000, "It is locked."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const LanguageScope scope(c.stored);
        EXPECT_STREQ(MainMenuBettleText::getMsg(0), c.expected);
    }
    // No caching: a change from the Java side shows on the next call.
    const LanguageScope scope(0);
    EXPECT_STREQ(MainUIText::getTextDownMenu(0), "전투");
    // Sets the language directly while the scope is still open, so nothing but this store lies
    // between the two calls.
    sJniRet.language.store(2);
    EXPECT_STREQ(MainUIText::getTextDownMenu(0), "BATTLE");
}

TEST(TextGetters, EmptyTranslationsShowTheKoreanEntry)
{
    // Each column is one situation: 0 is translated everywhere, 1 is filled in Korean alone, 2 is
    // empty everywhere, 3 is null everywhere. Column 1 has "" in Japanese and null in English, so
    // both kinds of missing translation are tried.
    static const char* const kTable[TextTable::kLanguages][4] = {
        {"한국어", "둘", "", nullptr},
        {"日本語", "", "", nullptr},
        {"English", nullptr, "", nullptr},
    };
    struct Case {
        const char* why;
        int language;
        int i;
        const char* expected;
    };
    const Case cases[] = {
        {"Korean as written", 0, 0, "한국어"},
        {"a Japanese translation", 1, 0, "日本語"},
        {"an English translation", 2, 0, "English"},
        {"an empty Japanese entry", 1, 1, "둘"},
        {"an unfilled English entry", 2, 1, "둘"},
        {"empty in Korean too", 1, 2, ""},
        {"empty in Korean itself", 0, 2, ""},
        {"unfilled everywhere", 2, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LanguageScope scope(c.language);
        // Calls pick() on the local table, so these results do not depend on the wording of the
        // game's own tables.
        EXPECT_STREQ(TextTable::pick(kTable, c.i), c.expected);
    }
    // Through real getters: the training guide, the shop's buy caption, a
    // menu caption that has its own translation, and a Korean-only toast.
    const LanguageScope scope(2);
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(0), ShootingGameText::TXT_TUTO[0][0]);
    // Row 14 has no Korean text either, so the fallback ends in "" and not in null.
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(14), "");
    EXPECT_STREQ(MainMenuShopText::getPackageBtnText(), MainMenuShopText::TXT_PACKAGE_BTN_TEXT[0]);
    EXPECT_STREQ(MainUIText::getTextDownMenu(0), "BATTLE");
    EXPECT_STREQ(ShootingGameText::getNotQel(), "열쇠가 부족합니다.");
}

TEST(TextConversions, ScannerReadsArgumentsNotFormatting)
{
    using V = std::vector<std::string>;
    // Precision is left out of the result: "%.0f" and "%.1f" both take one double, so a
    // translation may show another number of decimals.
    EXPECT_EQ(conversions("공격력 : %.0f"), V{"f"});
    EXPECT_EQ(conversions("공격력 : %.1f%%"), V{"f"});
    // The length modifier stays in the result, because "%lu" and "%u" read arguments of different
    // types.
    EXPECT_EQ(conversions("소비 QEL %lu"), V{"lu"});
    // The inner parentheses are needed: the preprocessor does not group by braces, and the comma
    // between the two strings would split the macro's argument.
    EXPECT_EQ(conversions("%d-%d 의심지역"), (V{"d", "d"}));
    EXPECT_EQ(conversions("%sQEL+%sQEL"), (V{"s", "s"}));
    EXPECT_EQ(conversions("100%%"), V{});
    // A "*" width takes an argument of its own, before the value, so it is listed as a separate
    // entry ahead of the d.
    EXPECT_EQ(conversions("%*d"), (V{"*", "d"}));
    EXPECT_EQ(conversions("수치에 %로"), V{"!"});
    // A "%" with nothing after it is reported as "!" too, so the scanner has to notice the end of
    // the text and not read past it.
    EXPECT_EQ(conversions("끝 %"), V{"!"});
}

} // namespace
