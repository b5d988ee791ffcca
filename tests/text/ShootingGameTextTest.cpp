// The battle's texts: what each language shows and the training script's shape.

#include "text/ShootingGameText.hpp"

#include "text/TextTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

using texttest::LanguageScope;

// Fixes what the battle's getters return in Korean and English, then walks the training script row
// by row. The tests set the language through a LanguageScope and compare the getter's answer
// either with literal text or with row 0 of the table, the Korean one. Comparing with row 0 shows
// the fallback at work, because an untranslated entry must come out as the Korean text and not as
// an empty string.
TEST(ShootingGameText, EnglishShowsTheKoreanCaptionsMessagesAndSkillNames)
{
    const LanguageScope english(2);
    EXPECT_STREQ(ShootingGameText::getMenuBtnText(0), "계속하기");
    EXPECT_STREQ(ShootingGameText::getMenuBtnText(1), "다시하기");
    EXPECT_STREQ(ShootingGameText::getMenuBtnText(2), "나가기");
    // Never translated: the Korean rows show rather than nothing.
    EXPECT_STREQ(ShootingGameText::getNotQel(), "열쇠가 부족합니다.");
    EXPECT_STREQ(ShootingGameText::getTouch(), "메뉴버튼을 눌러주세요.");
    for (int i = 0; i < ShootingGameText::kSkillCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(ShootingGameText::getSkillName1(i), ShootingGameText::TXT_SKILL2[0][i]);
    }
}

TEST(ShootingGameText, KoreanSkillNamesAreAllThere)
{
    const LanguageScope korean(0);
    for (int i = 0; i < ShootingGameText::kSkillCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STRNE(ShootingGameText::getSkillName1(i), "");
    }
    EXPECT_STREQ(ShootingGameText::getSkillName1(4), "핵파괴!");
    EXPECT_STREQ(ShootingGameText::getSkillName1(13), "부자의 길");
}

TEST(ShootingGameText, GameOverQuestionIgnoresItsArgument)
{
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        const char* pattern = ShootingGameText::getGameOverInfoText(0);
        // A negative and a huge value would run outside any table if the argument were used as an
        // index. The pointers are compared, so the very same pattern must come back.
        for (int argument : {-1, 1, 7, 1000000}) {
            SCOPED_TRACE(argument);
            EXPECT_EQ(ShootingGameText::getGameOverInfoText(argument), pattern);
        }
    }
    const LanguageScope korean(0);
    char line[128];
    // The 3 given to the getter has no effect; the 30 given to snprintf is what gets printed.
    // Hangul takes three bytes a syllable in UTF-8, so the line is 71 bytes and fits the buffer.
    std::snprintf(line, sizeof line, ShootingGameText::getGameOverInfoText(3), 30);
    EXPECT_STREQ(line, "이어하시려면 30QEL이 필요합\n니다. 이어하시겠습니까?");
}

TEST(ShootingGameText, TrainingScriptHasItsStepsAndNothingElse)
{
    const LanguageScope korean(0);
    // Fourteen steps before the battle, the empty row shown while the box
    // closes, then the result screen's lines.
    for (int i = 0; i < ShootingGameText::kTutoLines; ++i) {
        SCOPED_TRACE(i);
        // Rows 0 to 13 and 31 to 34 hold text, 18 in all. Rows 14 to 30 and whatever follows 34
        // must be empty.
        const bool filled = i <= 13 || (i >= 31 && i <= 34);
        EXPECT_EQ(std::string_view(ShootingGameText::getTextTutoreal(i)).empty(), !filled);
    }
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(0), "드디어 오셨군요!\n얼마나 기다렸는지 몰라요.");
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(9), "마지막으로 알려드릴 기능은 터보 버튼이에요.");
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(12),
                 "훈련이니까 전투기의 체력은 줄지 않으니 안심하고 훈련에 임해주세요.");
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(31), "훈련을 마치셨군요!");
    EXPECT_STREQ(ShootingGameText::getTextTutoreal(32), "이제 반짝이는 메뉴 버튼을 눌러보세요!");

    // The guide speaks Korean in every language: its box is never empty.
    for (int language = 1; language < 3; ++language) {
        const LanguageScope other(language);
        for (int i = 0; i < ShootingGameText::kTutoLines; ++i) {
            // Unfilled rows are null in the table while the getter gives "", and EXPECT_STREQ
            // treats those two as different, hence the conversion below.
            const char* korean = ShootingGameText::TXT_TUTO[0][i];
            EXPECT_STREQ(ShootingGameText::getTextTutoreal(i), korean ? korean : "")
                << "language " << language << " row " << i;
        }
    }
}

} // namespace
