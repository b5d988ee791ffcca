/*
 * Checks the title screen's texts by language, without a running game. The getters look at
 * sJniRet.language on each call, so a test sets it first and puts it back to 0, Korean, at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/JniRet.hpp"
#include "scenes/TitleText.hpp"

TEST(TitleText, PromptByLanguageWithTheTitleStandingInOutsideKorean)
{
    const struct {
        int language;
        const char* title;
        const char* prompt;
    } rows[] = {
        {0, "은빛 들판", "화면을 터치해 주세요."},
        {1, "은빛 들판", "은빛 들판"},
        {2, "은빛 들판", "은빛 들판"},
        {7, "은빛 들판", "은빛 들판"}, // out of range reads as English
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        sJniRet.language = row.language;
        EXPECT_STREQ(TitleText::getTextTitleName(), row.title);
        EXPECT_STREQ(TitleText::getTextTitleTouch(), row.prompt);
    }
    sJniRet.language = 0;
}

TEST(TitleText, TheCp949TablesHoldTheSameTexts)
{
    sJniRet.language = 0;
    // Four Hangul syllables of two bytes each around a one-byte space, 9 bytes in all.
    EXPECT_EQ(std::string(TitleText::getTitleName()), "\xc0\xba\xba\xfb \xb5\xe9\xc6\xc7");
    EXPECT_EQ(std::string(TitleText::getTitleTouch()).size(), 21u) << "10 Hangul syllables, 2 spaces, a full stop";
    sJniRet.language = 1;
    // Outside Korean the prompt falls back to the title in this table too.
    EXPECT_STREQ(TitleText::getTitleTouch(), TitleText::TITLE_NAME[0]);
    sJniRet.language = 0;
}
