// The troops screen's and the hub's texts: talk lines, costume titles and the
// hub's tables.

#include "text/MainMenuTroopsText.hpp"
#include "text/MainUIDate.hpp"
#include "text/MainUIText.hpp"
#include "text/ShootingGameText.hpp"

#include "text/TextTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace {

using texttest::LanguageScope;

// Holds the troops and hub tables to fixed samples and to each other: gift lines against gift
// names, costume counts against costume titles, the hub's skill list against the battle's banners.
// A test opens a LanguageScope and then calls the text getters, which read the language at the
// moment of the call, so the scope has to stand before the first text is fetched. Languages are
// numbered 0 Korean, 1 Japanese, 2 English. An empty translation gives way to the Korean entry, so
// Korean text can be the right answer under the other two.
TEST(MainMenuTroopsText, WantedGiftLineTakesEveryGiftName)
{
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int id = 0; id < MainMenuTroopsText::kCharacters; ++id) {
            for (int gift = 0; gift < MainMenuTroopsText::kGiftKinds; ++gift) {
                SCOPED_TRACE(std::to_string(language) + ":" + std::to_string(id) + "/" + std::to_string(gift));
                const char* name = MainMenuTroopsText::getGiftName(gift);
                char line[256];
                std::snprintf(line, sizeof line, MainMenuTroopsText::getDummyTalk(id, 5), name);
                EXPECT_NE(std::string_view(line).find(name), std::string_view::npos);
            }
        }
    }
}

TEST(MainMenuTroopsText, TalkLinesOfEveryCharacter)
{
    const LanguageScope korean(0);
    // The set keeps one copy of equal strings, so two characters sharing a greeting leave its size
    // short of 30.
    std::set<std::string> greetings;
    for (int id = 0; id < MainMenuTroopsText::kCharacters; ++id) {
        for (int line = 0; line < MainMenuTroopsText::kTalkLines; ++line) {
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(line));
            const std::string_view text = MainMenuTroopsText::getDummyTalk(id, line);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('%') != std::string_view::npos, line == 5);
        }
        greetings.insert(MainMenuTroopsText::getDummyTalk(id, 0));
    }
    EXPECT_EQ(greetings.size(), 30u) << "every character greets in its own words";
    EXPECT_STREQ(MainMenuTroopsText::getDummyTalk(0, 0), "어디를 치료해 드릴까요?");
    // The Korean particle is written in both its forms, 이(가), because the right one depends on
    // whether the name put in for "%s" ends in a consonant.
    EXPECT_STREQ(MainMenuTroopsText::getDummyTalk(0, 5), "가끔 %s이(가) 갖고 싶을 때가 있어요.");
    EXPECT_STREQ(MainMenuTroopsText::getDummyTalk(0, 6), "어머 감사해요.");
    EXPECT_STREQ(MainMenuTroopsText::getDummyTalk(25, 5), "부탁이 있어요.\n%s을(를) 주실 수 있으세요?");
}

TEST(MainMenuTroopsText, ButtonsStatsAndGarage)
{
    {
        const LanguageScope japanese(1);
        // Costume and gift swap places outside Korean.
        EXPECT_STREQ(MainMenuTroopsText::getDomitoryMenuBtn(2), "ギフト");
        EXPECT_STREQ(MainMenuTroopsText::getDomitoryMenuBtn(3), "코스튬");
        EXPECT_STREQ(MainMenuTroopsText::getPatoonMenuEnglishName(),
                     MainMenuTroopsText::TXT_PATOON_MENU_ENGLISH_NAME[0]);
        EXPECT_STREQ(MainMenuTroopsText::getGarageTitle(1), "アイテム");
    }
    const LanguageScope korean(0);
    EXPECT_STREQ(MainMenuTroopsText::getDomitoryMenuBtn(2), "코스튬");
    EXPECT_STREQ(MainMenuTroopsText::getDomitoryMenuBtn(5), "");
    EXPECT_STREQ(MainMenuTroopsText::getDormitoryMenuEnglishName(1), "Information");
    EXPECT_STREQ(MainMenuTroopsText::getPatoonMenuEnglishName(), "Patoon");
    EXPECT_STREQ(MainMenuTroopsText::getItemName(6), "시간단축");

    // A label and its value go through the screens' "%s : +%.1f".
    for (int k = 0; k < MainMenuTroopsText::kStats; ++k) {
        char value[32];
        std::snprintf(value, sizeof value, MainMenuTroopsText::getDummyTeamInfoNumber(k), 1.25);
        // 1.25 is exact in binary, so one decimal is a tie, and the expected "1.2%" relies on a C
        // library that rounds ties to the even digit. Stats 2 and 5 print two decimals and keep
        // the whole 1.25.
        EXPECT_STREQ(value, (k == 2 || k == 5) ? "1.25%" : "1.2%") << k;
    }
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int k = 0; k < MainMenuTroopsText::kStats; ++k) {
            EXPECT_STRNE(MainMenuTroopsText::getDummyTeamInfoText(k), "") << language << "/" << k;
        }
    }
}

TEST(MainUIDate, CostumeCountsAndTitlesAgree)
{
    int total = 0;
    for (int id = 0; id < MainUIDate::kCharacters; ++id) {
        total += MainUIDate::getIdxDummyObject(id);
    }
    EXPECT_EQ(total, 215);

    const LanguageScope korean(0);
    int titles = 0;
    for (int id = 0; id < MainUIText::kCostumeOwners; ++id) {
        // The title table may have rows past the last character. Their count is taken as 0, so
        // every slot in them must be empty, and getIdxDummyObject() is not asked about an id
        // outside its range.
        const int count = id < MainUIDate::kCharacters ? MainUIDate::getIdxDummyObject(id) : 0;
        std::set<std::string> distinct;
        for (int k = 0; k < MainUIText::kCostumeSlots; ++k) {
            const std::string title = MainUIText::getCosTitle(id, k);
            // Titles must fill the slots from 0 without a gap: with a count of 3, slots 0 to 2
            // hold text and slot 3 onwards is empty.
            if (k < count) {
                EXPECT_FALSE(title.empty()) << id << "/" << k;
                distinct.insert(title);
                ++titles;
            } else {
                EXPECT_TRUE(title.empty()) << id << "/" << k;
            }
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), count) << "costume titles of " << id << " repeat";
    }
    EXPECT_EQ(titles, 215);

    for (int id = 0; id < MainUIDate::kCharacters; ++id) {
        const bool numbered = id == 19 || id == 20 || id == 27;
        EXPECT_STREQ(MainUIText::getCosTitle(id, 0), numbered ? "평상복1" : "평상복") << id;
    }
    const char* first[7] = {"평상복", "모자가 불편해", "하트로 꾸며", "자유로운 전투", "기모노가 뭐야?", "무더위 속 전투",
                            "공장 입고"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_STREQ(MainUIText::getCosTitle(0, k), first[k]);
    }

    const LanguageScope english(2);
    EXPECT_STREQ(MainUIText::getCosTitle(0, 0), "평상복");
}

TEST(MainUIText, HubTourIsKoreanOnlyAndTwentyTwoLines)
{
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int i = 0; i < MainUIText::kTutoLines; ++i) {
            // Written in Korean alone, shown in every language.
            EXPECT_EQ(std::string_view(MainUIText::getDummyTuto(i)).empty(), i > 21) << language << "/" << i;
            // Reads the table itself, since the getter's fallback hides whether a translation is
            // there. Null and "" both count as empty.
            const char* row = MainUIText::TXT_DUMMY_TUTO[language][i];
            EXPECT_EQ(row == nullptr || *row == '\0', language != 0 || i > 21) << language << "/" << i;
        }
    }
    const LanguageScope korean(0);
    EXPECT_STREQ(MainUIText::getDummyTuto(0), "훈련은 잘 받으셨어요?");
    EXPECT_STREQ(MainUIText::getDummyTuto(2), "첫번째로 보이는 메뉴가 전투 메뉴에요.");
    EXPECT_STREQ(MainUIText::getDummyTuto(21), "그럼 이제 전투를 시작해 볼까요!?!?");
}

TEST(MainUIText, SkillNamesMatchTheBattleBanners)
{
    const LanguageScope korean(0);
    for (int i = 0; i < MainUIText::kSkills; ++i) {
        SCOPED_TRACE(i);
        std::string banner = ShootingGameText::getSkillName1(i);
        if (!banner.empty() && banner.back() == '!') {
            banner.pop_back(); // "핵파괴!" is "핵파괴" in the list
        }
        const std::string_view line = MainUIText::getSkillName(i);
        // The name is what stands before " : ". Without that separator find() gives npos and
        // substr() takes the whole line, which then has to equal the banner by itself.
        EXPECT_EQ(line.substr(0, line.find(" : ")), banner);
        EXPECT_STRNE(MainUIText::getSkillName1(i), "");
    }
    // Unlike the battle's getter of the same name, this one gives the effect of the skill and not
    // its banner.
    EXPECT_STREQ(MainUIText::getSkillName1(0), "HP 회복");
    EXPECT_STREQ(MainUIText::getSkillName1(7), "3초 동안 공격 데미지 증가");
}

TEST(MainUIText, MenusTabsAndPopupButtons)
{
    using MU = MainUIDate::MU_STATE;
    {
        const LanguageScope korean(0);
        EXPECT_STREQ(MainUIText::getTextMenuLocalName(MainUIDate::MU_SHOP, 4), "환전");
        // The fallback runs only from a translation to Korean. This tab is empty in Korean and
        // stays so, though the Japanese row has a caption for it, checked below.
        EXPECT_STREQ(MainUIText::getTextMenuLocalName(MainUIDate::MU_MISSION, 3), "");
        EXPECT_STREQ(MainUIText::getTextMenuLocalName(MainUIDate::MU_OPTION, 0), "");
        EXPECT_STREQ(MainUIText::getPopupBtn(1), "취소");
        EXPECT_STREQ(MainUIText::getMsg(1), "1QEL");
    }
    {
        const LanguageScope japanese(1);
        EXPECT_STREQ(MainUIText::getTextDownMenu(5), "設定");
        EXPECT_STREQ(MainUIText::getTextMenuLocalName(MainUIDate::MU_BATTLE, 2), "구출");
        EXPECT_STREQ(MainUIText::getTextMenuLocalName(MainUIDate::MU_MISSION, 3), "스페셜");
        EXPECT_STREQ(MainUIText::getPopupBtn(0), "YES");
        EXPECT_STREQ(MainUIText::getMsg(1), "1QEL");
        EXPECT_STREQ(MainUIText::getMsg(2), MainUIText::TXT_MSG[0][2]);
    }
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        // These names come from tables without a language, so the same words are expected on each
        // pass.
        EXPECT_STREQ(MainUIText::getTextMenuEnglisgName(static_cast<MU>(3), 4), "EXCHANGE");
        EXPECT_STREQ(MainUIText::getTextMenuEnglisgName(MainUIDate::MU_OPTION, 0), "");
        EXPECT_STREQ(MainUIText::getTextTitleEnglish(2), "FACTORY");
    }
}

} // namespace
