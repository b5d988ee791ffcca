// The shop's and the missions screen's texts and constants.

#include "text/MainMenuFactoryText.hpp"
#include "text/MainMenuMissionDate.hpp"
#include "text/MainMenuMissionText.hpp"
#include "text/MainMenuShopDate.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/MainUIDate.hpp"

#include "text/TextTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using texttest::LanguageScope;

// Pins the shop's, the missions screen's and the aircraft panel's numbers and texts. Ids tie the
// tables together: a package slot or a quest yields an item id, and that id selects the picture,
// the scale and the amount pattern. The tests follow the same path, so an id without a picture
// fails here. Patterns are checked by printing through them or by counting their conversions,
// since a wrong argument list would be undefined behaviour. Text getters depend on the language
// set before the call.
TEST(MainMenuShopDate, QelPacksCreditBasePlusBonus)
{
    // What the battle's currency shop and the purchase codes credit per pack.
    const int credited[10] = {4000, 150000, 1100, 3300, 11100, 22300, 44700, 56000, 78500, 101000};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MainMenuShopDate::getQelBuyGet(i) + MainMenuShopDate::getQelBuyBonus(i), credited[i]);
    }
}

TEST(MainMenuShopText, QelPackLineFromItsPattern)
{
    const LanguageScope korean(0);
    EXPECT_EQ(MainMenuShopDate::getQelBuyGet(4), 11000);
    EXPECT_EQ(MainMenuShopDate::getQelBuyBonus(4), 100);
    char line[64];
    // The numbers go in as ready-made strings with their commas, so the pattern needs two string
    // conversions: 11000 plus a bonus of 100.
    std::snprintf(line, sizeof line, MainMenuShopText::getTextQelGet(4), "11,000", "100");
    EXPECT_STREQ(line, "11,000QEL+100QEL");
    // This pack's line has no bonus part, and its pattern must take a single string. A second
    // conversion here would read an argument that was not passed.
    std::snprintf(line, sizeof line, MainMenuShopText::getTextQelGet(3), "3,300");
    EXPECT_STREQ(line, "3,300QEL");
    EXPECT_STREQ(MainMenuShopText::getTextQelTitle(9), "QEL (특) : ");
    EXPECT_STREQ(MainMenuShopText::getTextQelPirce(1), "99,000원");
}

TEST(MainMenuShopDate, PagesPricesAndExchange)
{
    // Pages 1 and 5 have no cells in this table.
    const int cells[6] = {10, 0, 6, 12, 6, 0};
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(MainMenuShopDate::getTableCellCount(page), cells[page]) << page;
    }
    EXPECT_EQ(MainMenuShopDate::getQelEtcItemPrice(0), 10);
    EXPECT_EQ(MainMenuShopDate::getQelEtcItemPrice(7), 3000);
    EXPECT_EQ(MainMenuShopDate::getEqBuyMoney(0), 100);
    EXPECT_EQ(MainMenuShopDate::getEqBuyMoney(1), 10);
    // Five units of money for every Qel, in every box.
    for (int i = 0; i < 8; ++i) {
        // Ties the two tables together: a changed amount in one needs its partner changed, for
        // example 500 money for 100 Qel.
        EXPECT_EQ(MainMenuShopDate::getExchangeMoney(i), 5 * MainMenuShopDate::getExchangeQel(i)) << i;
    }
    EXPECT_EQ(MainMenuShopDate::getQelDummyPriceNew(), 3000);
    EXPECT_EQ(MainMenuShopDate::getQelEqPriceNew(), 1000);
}

TEST(MainMenuShopDate, PackageContentsHaveImagesAndScales)
{
    // Package 3 holds items 5, 15, 14 and 12 in its four slots; the counts below are found by
    // package and slot, not by item id.
    EXPECT_EQ(MainMenuShopDate::getItemIdx(3, 0), 5);
    EXPECT_EQ(MainMenuShopDate::getItemIdx(3, 1), 15);
    EXPECT_EQ(MainMenuShopDate::getItemIdx(3, 2), 14);
    EXPECT_EQ(MainMenuShopDate::getItemIdx(3, 3), 12);
    EXPECT_EQ(MainMenuShopDate::getPackageItemCnt(3, 0), 2500);
    EXPECT_EQ(MainMenuShopDate::getPackageItemCnt(3, 3), 1);
    EXPECT_EQ(MainMenuShopDate::getPackageItemCnt(9, 1), 1000000);

    const LanguageScope english(2);
    for (int p = 0; p < 10; ++p) {
        // The ten packages fill all four slots, so a slot with a count of 0 would fail.
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(j));
            const int id = MainMenuShopDate::getItemIdx(p, j);
            // The id selects rows in the getters below, so the test stops before an id outside 0
            // to 17 is used with them.
            ASSERT_GE(id, 0);
            ASSERT_LE(id, 17);
            EXPECT_STRNE(MainUIDate::getGetItemIcon(id), "");
            EXPECT_GT(MainMenuShopDate::getPackageItemIcon(id), 0.0f);
            EXPECT_STRNE(MainMenuShopText::getPackageItemEa(id), "");
            EXPECT_GT(MainMenuShopDate::getPackageItemCnt(p, j), 0);
        }
    }
    // Ids 18 to 31 are spare rows: they can be read, but give an empty path and a scale of 0.
    for (int id = 18; id < 32; ++id) {
        EXPECT_STREQ(MainUIDate::getGetItemIcon(id), "") << id;
        EXPECT_EQ(MainMenuShopDate::getPackageItemIcon(id), 0.0f) << id;
    }
    EXPECT_STREQ(MainMenuShopText::getPackageItemEa(11), "%sEA");
    EXPECT_STREQ(MainMenuShopText::getPackageTitle(8), "위험한 전장을 위한 도구");
    EXPECT_STREQ(MainMenuShopText::getPackageBuy_Price(9), "10,100원");
}

TEST(MainMenuShopText, MessagesOfTheOtherLanguagesAreShiftedKoreanRows)
{
    // Copies of the Korean rows, taken before the language changes.
    std::string korean[32];
    {
        const LanguageScope scope(0);
        for (int i = 0; i < 32; ++i) {
            korean[i] = MainMenuShopText::getMsg(i);
        }
        EXPECT_EQ(korean[23], "구매에 실패하였습니다.");
        EXPECT_EQ(korean[24], "");
    }
    for (int language = 1; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int i = 0; i < 32; ++i) {
            SCOPED_TRACE(std::to_string(language) + ":" + std::to_string(i));
            // Past the shifted rows nothing was translated: the Korean row shows.
            const std::string expected = i < 10 ? korean[i] : (i < 14 ? korean[i + 1] : korean[i]);
            // Rows 10 to 13 show the Korean row one further on: 10 shows 11 and 13 shows 14. Row
            // 14 shows 14 again, and Korean row 10 is left out, so the same message number can
            // mean another sentence outside Korean.
            EXPECT_EQ(MainMenuShopText::getMsg(i), expected);
        }
    }
}

TEST(MainMenuMissionDate, QuestCountsAndRewards)
{
    EXPECT_EQ(MainMenuMissionDate::getCntMissioin(0), 5);
    EXPECT_EQ(MainMenuMissionDate::getCntMissioin(1), 10);
    EXPECT_EQ(MainMenuMissionDate::getCntMissioin(2), 22);
    // The count for tab 3 is 0 although the reward tables have five rows for it, so this count
    // cannot be used to walk them.
    EXPECT_EQ(MainMenuMissionDate::getCntMissioin(3), 0);
    EXPECT_EQ(MainMenuMissionDate::getItemIcon(2, 9), 10);
    EXPECT_EQ(MainMenuMissionDate::getItemCnt(2, 9), 50000);
    EXPECT_EQ(MainMenuMissionDate::getItemIcon(0, 0), 0);
    EXPECT_EQ(MainMenuMissionDate::getItemCnt(0, 0), 100);
    EXPECT_EQ(MainMenuMissionDate::getItemCnt(3, 4), 1000);
    EXPECT_EQ(MainMenuMissionDate::getNomalQuestCompensation(0, 0), 0);
    EXPECT_EQ(MainMenuMissionDate::getSpecialQuestCompensation(3, 1), 0);

    // Every listed quest (and the five special ones) pays with an icon that has
    // an image and a scale; every other slot reads -1 in both tables.
    const int listed[4] = {5, 10, 22, 5};
    for (int tab = 0; tab < 4; ++tab) {
        for (int q = 0; q < 22; ++q) {
            SCOPED_TRACE(std::to_string(tab) + "/" + std::to_string(q));
            const int icon = MainMenuMissionDate::getItemIcon(tab, q);
            const int amount = MainMenuMissionDate::getItemCnt(tab, q);
            if (q < listed[tab]) {
                // Stops the test before a negative icon is used as an index in the two lookups
                // below.
                ASSERT_GE(icon, 0);
                EXPECT_STRNE(MainMenuMissionText::getGetItemIcon(icon), "");
                EXPECT_GT(MainMenuMissionDate::getItemIconSca(icon), 0.0f);
                EXPECT_GT(amount, 0);
            } else {
                // The marker is -1 because 0 is a real icon: quest 0 of tab 0 pays with it.
                EXPECT_EQ(icon, -1);
                EXPECT_EQ(amount, -1);
            }
        }
    }
    EXPECT_FLOAT_EQ(MainMenuMissionDate::getItemIconSca(14), 0.4f);
    EXPECT_EQ(MainMenuMissionDate::getItemIconSca(18), 0.0f);
    EXPECT_STREQ(MainMenuMissionText::getGetItemIcon(18), "");
}

TEST(MainMenuMissionText, EveryQuestHasATitleAndAPatternForItsGoal)
{
    // The getters of a tab share one signature, so plain function pointers let the same checks run
    // over the four pairs.
    struct Tab {
        const char* (*title)(int);
        const char* (*info)(int);
        int count;
    };
    const Tab tabs[] = {
        {MainMenuMissionText::getTextNomalQuest, MainMenuMissionText::getTextNomalInfoQuest, 5},
        {MainMenuMissionText::getTextRepeatQuest, MainMenuMissionText::getTextRepeatInfoQuest, 10},
        {MainMenuMissionText::getTextStageQuest, MainMenuMissionText::getTextStageInfoQuest, 22},
        {MainMenuMissionText::getTextSpecialQuest, MainMenuMissionText::getTextSpecialInfoQuest, 4},
    };
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        for (const Tab& tab : tabs) {
            for (int q = 0; q < tab.count; ++q) {
                SCOPED_TRACE(std::to_string(language) + ":" + tab.title(q));
                EXPECT_STRNE(tab.title(q), "");
                EXPECT_STRNE(tab.info(q), "");
                // The screen passes the goal as the only argument.
                EXPECT_LE(texttest::conversions(tab.info(q)).size(), 1u);
                // Titles are shown without arguments, so a conversion in one would have nothing to
                // print.
                EXPECT_TRUE(texttest::conversions(tab.title(q)).empty());
            }
        }
    }
    const LanguageScope korean(0);
    // The conversion fixes the argument's type: the goal has to be passed as an unsigned long.
    EXPECT_STREQ(MainMenuMissionText::getTextRepeatInfoQuest(1), "소비 게임머니 %lu");
    EXPECT_STREQ(MainMenuMissionText::getMsg(1), "미션이 완료되었습니다.보상지급 완료.");
}

TEST(MainMenuFactoryText, AircraftLinesDifferByLanguage)
{
    // The same 12.3 goes through each pattern. In Korean the first two lines drop the fraction,
    // the next two add a percent sign and the last keeps one decimal without it; the other
    // languages print 12.3% in all five.
    const char* korean[5] = {"공격력 : 12", "체력 : 12", "크리확률 : 12.3%", "크리데미지 : 12.3%", "연사속도 : 12.3"};
    const char* other[5] = {"공격력 : 12.3%", "체력 : 12.3%", "크리확률 : 12.3%", "크리데미지 : 12.3%",
                            "연사속도 : 12.3%"};
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::to_string(language) + ":" + std::to_string(i));
            char line[64];
            // The float is passed as a double, so the five patterns must each hold one
            // floating-point conversion.
            std::snprintf(line, sizeof line, MainMenuFactoryText::getAirInfo(i), 12.3f);
            EXPECT_STREQ(line, language == 0 ? korean[i] : other[i]);
        }
    }
    const LanguageScope english(2);
    EXPECT_STREQ(MainMenuFactoryText::getMsg(6), MainMenuFactoryText::getMsg(10));
    // Row 11 has no English text and falls back to the Korean row.
    EXPECT_STREQ(MainMenuFactoryText::getMsg(11), MainMenuFactoryText::TXT_MSG[0][11]);
    EXPECT_STREQ(MainMenuFactoryText::getBou(), "Count:");
}

} // namespace
