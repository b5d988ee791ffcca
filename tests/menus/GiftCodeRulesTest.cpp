// Gift codes without the screen: what the box keeps of typed text, and every
// answer of OK with the balances, flags and the saved file behind it.

#include "menus/GiftCodeRules.hpp"

#include "menus/MenuTestSupport.hpp"

#include "text/MainMenuOptionDate.hpp"
#include "text/MainMenuOptionText.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using menutest::SaveFixture;

constexpr const char* kUsed = "지급된 코드입니다.";
constexpr const char* kEnterCode = "선물코드를 입력해주세요.";
constexpr const char* kWrongCode = "잘못된 선물코드입니다.";

/// Qel, money and items 8, 10, 11, 13.
struct Balances {
    int qel, money, battleDown, support, rapid, tools;
    bool operator==(const Balances&) const = default;
};

Balances balances(const GameFile& s)
{
    return {s.getQel(), s.getMoney(), s.getItemCnt(8), s.getItemCnt(10), s.getItemCnt(11), s.getItemCnt(13)};
}

Balances gained(const Balances& before, const Balances& after)
{
    return {after.qel - before.qel,     after.money - before.money, after.battleDown - before.battleDown,
            after.support - before.support, after.rapid - before.rapid, after.tools - before.tools};
}

std::string codeA(int i) { return MainMenuOptionDate::getCode(i); }
std::string codeB(int i) { return MainMenuOptionDate::getTop20Code(i); }

TEST(GiftCodeTyping, TheBoxKeepsNineBytesWithoutLineBreaksCutBetweenCharacters)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"V9FPU9NGI\n", "V9FPU9NGI"},             // the Return key's break
        {"V9F\r\nPU9NGI", "V9FPU9NGI"},           // a break in the middle, CR too
        {"\n\r\n", ""},
        {"ABCDEFGHIJK", "ABCDEFGHI"},             // nine bytes at most
        {"가나다라", "가나다"},                    // three Hangul characters fill nine bytes
        {"ABCDEFG가", "ABCDEFG"},                 // never half a character
        {"AB\xEA\xB0\n\x80", "AB가"},             // a break typed inside a character joins it again
        {"AB\xEA\xB0", "AB\xEA\xB0"},             // malformed bytes stay, one byte each
        {"\x80Z", "\x80Z"},
        {"\xFF\xFEV9FPU9NGI", "\xFF\xFEV9FPU9N"},  // and count toward the nine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(GiftCodeRules::cleanTyped(c.typed), c.kept);
    }
}

class GiftCodes : public SaveFixture {
protected:
    /// The flags as a reload of the saved file sees them.
    std::array<int, 3> savedFlags(int a, int b, int c)
    {
        save->resetToDefaults();
        save->loadGame();
        return {save->getGiftCode(a), save->getGiftCode(b), save->getGiftCode(c)};
    }
};

TEST_F(GiftCodes, EveryAnswerOfOkInTurn)
{
    struct Step {
        std::string typed;
        std::string toast;
        bool emptied;
        bool ready;
        Balances gain;
    };
    const Balances none{0, 0, 0, 0, 0, 0};
    const std::string b0 = codeB(0);
    const Step steps[] = {
        {"", kEnterCode, false, false, none},
        {b0, MainMenuOptionText::getLineMsg1(19), true, true, {7000, 50000, 0, 100, 100, 0}},
        {b0, kEnterCode, false, false, none},                // used: the text stays
        {codeB(2999), kEnterCode, false, false, none},       // one flag for the whole table
        {codeA(19), kUsed, true, false, none},               // and for code 19
        {codeA(508), "", true, false, {44700, 0, 0, 30, 30, 0}},
        {codeA(508), kUsed, true, false, none},
        {codeA(300), "", true, false, none},                 // taken, granting nothing
        {"va2fvlnsz", kWrongCode, false, false, none},       // lower case of code 4
        {"ZZZZZZZZZ", kWrongCode, false, false, none},
        {"\xFF\xFE" + codeA(4), kWrongCode, false, false, none}, // typed bytes are compared as they are
        {codeA(4).substr(0, 8) + "\xFF", kWrongCode, false, false, none},
        {codeA(4), MainMenuOptionText::getLineMsg1(4), true, false, {2000, 0, 0, 20, 20, 0}},
        {codeA(383), kWrongCode, false, false, none},        // eighteen characters: never typable
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        const Balances before = balances(*save);
        const GiftCodeRules::Answer a = GiftCodeRules::redeem(GiftCodeRules::cleanTyped(s.typed));
        EXPECT_EQ(a.toast, s.toast);
        EXPECT_EQ(a.emptyBox, s.emptied);
        EXPECT_EQ(a.readySound, s.ready);
        EXPECT_EQ(gained(before, balances(*save)), s.gain);
        // Every accepted code refreshes the top bar, one that grants nothing too.
        EXPECT_EQ(a.topBar, s.gain != none || s.typed == codeA(300));
    }
    EXPECT_EQ(savedFlags(19, 508, 300), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(save->getGiftCode(4), 1);
    EXPECT_EQ(save->getGiftCode(20), 0);
    EXPECT_EQ(save->getQel(), 7000 + 44700 + 2000) << "the balances were saved with the flags";
}

TEST_F(GiftCodes, CodeNineteenFirstClosesTableB)
{
    EXPECT_EQ(GiftCodeRules::redeem(codeA(19)).toast, std::string(MainMenuOptionText::getLineMsg1(19)));
    EXPECT_EQ(GiftCodeRules::funcTop10Code(codeB(7)), 1);
    EXPECT_EQ(GiftCodeRules::redeem(codeB(7)).toast, std::string(kEnterCode));
    EXPECT_EQ(GiftCodeRules::funcTop10Code("ZZZZZZZZZ"), -1);
}

TEST_F(GiftCodes, EachOfTheFirstTwentyCodesGrantsItsKind)
{
    // qel, money, item 8, item 10, item 11, item 13
    const Balances kinds[20] = {
        {2000, 0, 0, 20, 20, 0},        {4000, 50000, 0, 40, 40, 0}, {2000, 0, 0, 20, 20, 0},
        {6000, 0, 50, 40, 40, 0},       {2000, 0, 0, 20, 20, 0},     {6000, 0, 50, 40, 40, 0},
        {3000, 0, 40, 20, 20, 0},       {4000, 50000, 0, 40, 40, 0}, {20000, 200000, 0, 200, 200, 500},
        {1000, 0, 5, 5, 5, 0},          {1000, 0, 5, 5, 5, 0},       {1000, 0, 5, 5, 5, 0},
        {1000, 0, 5, 5, 5, 0},          {1000, 0, 5, 5, 5, 0},       {1000, 0, 5, 5, 5, 0},
        {1000, 0, 5, 5, 5, 0},          {2000, 20000, 0, 10, 10, 0}, {2000, 20000, 0, 10, 10, 0},
        {1500, 0, 0, 20, 20, 0},        {7000, 50000, 0, 100, 100, 0},
    };
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const Balances before = balances(*save);
        const GiftCodeRules::Answer a = GiftCodeRules::redeem(codeA(i));
        EXPECT_EQ(a.toast, std::string(MainMenuOptionText::getLineMsg1(i)));
        EXPECT_EQ(gained(before, balances(*save)), kinds[i]);
    }
}

TEST_F(GiftCodes, LateCodesGrantQelAndBothFireItems)
{
    const int qel[10] = {4000, 150000, 1100, 3300, 11100, 22300, 44700, 56000, 78500, 101000};
    const int items[10] = {10, 100, 10, 15, 20, 25, 30, 35, 40, 45};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(502 + k);
        const Balances before = balances(*save);
        (void)GiftCodeRules::redeem(codeA(502 + k));
        EXPECT_EQ(gained(before, balances(*save)), (Balances{qel[k], 0, 0, items[k], items[k], 0}));
    }
    EXPECT_EQ(savedFlags(502, 507, 511), (std::array<int, 3>{1, 1, 1}));
}

} // namespace
