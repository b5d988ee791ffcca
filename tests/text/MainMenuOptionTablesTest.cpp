// The options screen's texts, and the gift codes: their form, that no two
// are alike, and that the committed file is exactly what the tool makes.

#include "text/GiftCodes.hpp"
#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"

#include "text/TextTestSupport.hpp"
#include "tools/giftcodes/GiftCodeGen.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <string>

namespace {

using texttest::LanguageScope;

// Checks the gift codes and the options screen's texts. The codes are looked at from three sides:
// their form and uniqueness through the getters, the committed source file against a fresh run of
// the generator, and the compiled tables against that same run. The generator must therefore give
// the same tables for the same seed, which has a test of its own. The text tests set a language
// first, because the getters read it from shared state.
bool codeForm(const std::string& code, std::size_t length)
{
    if (code.size() != length) {
        return false;
    }
    for (char c : code) {
        // Plain ranges instead of isupper or isdigit keep the answer independent of the locale,
        // and lower case fails.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

TEST(GiftCodes, AllDistinctUpperCaseLettersAndDigits)
{
    std::set<std::string> seen;
    for (int i = 0; i < MainMenuOptionDate::kCodes; ++i) {
        const std::string code = MainMenuOptionDate::getCode(i);
        // The code at index 383 is the one with 18 characters; the others in this table have 9.
        EXPECT_TRUE(codeForm(code, i == 383 ? 18 : 9)) << i << " " << code;
        EXPECT_TRUE(seen.insert(code).second) << "repeated: " << code;
    }
    for (int i = 0; i < MainMenuOptionDate::kSharedCodes; ++i) {
        const std::string code = MainMenuOptionDate::getTop20Code(i);
        EXPECT_TRUE(codeForm(code, 9)) << i << " " << code;
        // The set still holds the first table's codes, so a shared code that equals one of those
        // fails too.
        EXPECT_TRUE(seen.insert(code).second) << "repeated: " << code;
    }
    EXPECT_EQ(seen.size(), 3512u);
    // The getters read the two tables themselves.
    EXPECT_EQ(MainMenuOptionDate::getCode(7), giftCodes[7]);
    EXPECT_EQ(MainMenuOptionDate::getTop20Code(2999), MainMenuOptionDate::TXT_OPTION_TOP10CODE[2999]);
}

TEST(GiftCodes, CommittedFileIsWhatTheToolMakes)
{
    const std::string path = std::string(DUNMARE_SOURCE_DIR) + "/" + giftcodes::kOutput;
    // Binary mode keeps line endings as they are, since the comparison below is byte for byte.
    std::ifstream file(path, std::ios::binary);
    // Stops here if the file cannot be opened; otherwise an empty text would be reported as a
    // difference in content.
    ASSERT_TRUE(file) << path;
    const std::string committed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    const giftcodes::Tables tables = giftcodes::generate(giftcodes::kSeed);
    // The seed goes to both calls, so the rendering must be given the one the tables were made
    // from.
    const std::string generated = giftcodes::render(tables, giftcodes::kSeed);
    EXPECT_EQ(committed, generated) << "regenerate from the source root with: "
                                    << giftcodes::commandLine(giftcodes::kSeed);

    // And the compiled tables are that file.
    for (std::size_t i = 0; i < tables.codes.size(); ++i) {
        // An assertion that stops at the first difference keeps one shifted entry from printing a
        // failure for each entry after it.
        ASSERT_EQ(tables.codes[i], giftCodes[i]) << i;
    }
    for (std::size_t i = 0; i < tables.shared.size(); ++i) {
        ASSERT_EQ(tables.shared[i], MainMenuOptionDate::TXT_OPTION_TOP10CODE[i]) << i;
    }
}

TEST(GiftCodes, ToolDependsOnlyOnItsSeed)
{
    const giftcodes::Tables a = giftcodes::generate(7);
    // Two separate runs must render alike, so nothing such as the clock or state left by the first
    // run may enter the tables.
    EXPECT_EQ(giftcodes::render(a, 7), giftcodes::render(giftcodes::generate(7), 7));
    EXPECT_NE(a.codes, giftcodes::generate(8).codes);
    EXPECT_EQ(a.codes.size(), giftcodes::kCodes);
    EXPECT_EQ(a.shared.size(), giftcodes::kSharedCodes);
}

TEST(MainMenuOptionText, GiftBoxMessagesAndRewardTexts)
{
    {
        const LanguageScope korean(0);
        EXPECT_STREQ(MainMenuOptionText::getLineMsg(0), "지급된 코드입니다.");
        EXPECT_STREQ(MainMenuOptionText::getLineMsg(1), "선물코드를 입력해주세요.");
        EXPECT_STREQ(MainMenuOptionText::getLineMsg(35), "잘못된 선물코드입니다.");
        EXPECT_STREQ(MainMenuOptionText::getLineMsg(2), "");
        for (int i = 0; i < 512; ++i) {
            // Rows 0 to 19 have a reward text and rows 20 to 511 must read as empty.
            EXPECT_EQ(std::string_view(MainMenuOptionText::getLineMsg1(i)).empty(), i >= 20) << i;
        }
        EXPECT_STREQ(MainMenuOptionText::getLineMsg1(19), "TOP 10 : 7,000QEL, 지원사격 100, 연사 100, 게임머니 5만");
        EXPECT_STREQ(MainMenuOptionText::getGiftTitle(), "[교환소]");
    }
    const LanguageScope english(2);
    // This row has no English text and shows the Korean one.
    EXPECT_STREQ(MainMenuOptionText::getLineMsg(35), "잘못된 선물코드입니다.");
    EXPECT_STREQ(MainMenuOptionText::getGiftBtnOK(), "OK");
    EXPECT_STREQ(MainMenuOptionText::getGiftTitle(), "[]");
    EXPECT_STREQ(MainMenuOptionText::getTouchMe(), "touch is here.");
    const TablePoint icon = MainMenuOptionDate::getPosIcon();
    EXPECT_FLOAT_EQ(icon.x, 38.0f);
    EXPECT_FLOAT_EQ(icon.y, 38.0f);
}

TEST(MainMenuOptionText, HelpPagesHaveTitleAndText)
{
    // Filled under Korean and used again below, where the other languages are compared with it.
    std::string titles[10];
    {
        const LanguageScope korean(0);
        for (int i = 0; i < 10; ++i) {
            titles[i] = MainMenuOptionText::getHelpTitle(i);
            EXPECT_FALSE(titles[i].empty()) << i;
            EXPECT_STRNE(MainMenuOptionText::getHelpInfo(i), "") << i;
            EXPECT_STRNE(MainMenuOptionText::getHelpInfo(i), titles[i].c_str()) << i;
        }
        EXPECT_STREQ(MainMenuOptionText::getHelpTitle(10), "");
        // The sentence has a bare percent sign, so it must be shown as it stands and not passed on
        // as a printf pattern.
        EXPECT_STREQ(MainMenuOptionText::getHelpInfo(9), "더미는 비행기의 수치에 %로 적용된다.");
    }
    for (int language = 1; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(MainMenuOptionText::getHelpTitle(i), titles[i]) << language << "/" << i;
            // Outside Korean a page's text is its title again, so the check that the two differ
            // holds for Korean only.
            EXPECT_EQ(MainMenuOptionText::getHelpInfo(i), titles[i]) << language << "/" << i;
        }
    }
}

} // namespace
