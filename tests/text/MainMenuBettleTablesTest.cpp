// The battle lobby's texts and constants, and the rule that makes the stage titles.

#include "text/MainMenuBettleDate.hpp"
#include "text/MainMenuBettleText.hpp"

#include "text/TextTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using texttest::LanguageScope;

// Pins the battle lobby's tables and texts by reading them through the same static getters the
// screens use. The text getters take no language argument, so a LanguageScope sets the language
// they read before the calls: 0 is Korean, 1 Japanese, 2 English. The date tests need no scope.
// The stage titles are checked twice, first against a few written out by hand and then over the
// grid of sub-modes, acts and stages.
TEST(MainMenuBettleDate, StageListRowsAreStagesPlusSpacer)
{
    // Rows are modes and columns sub-modes. In the first two modes, sub-modes 0 and 1 have one row
    // more than the 10 titled stages, while sub-mode 2 has 13 rows for 13 titles.
    const int expected[4][3] = {{11, 11, 13}, {11, 11, 13}, {6, 6, 6}, {6, 6, 6}};
    for (int mode = 0; mode < 4; ++mode) {
        for (int sub = 0; sub < 3; ++sub) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(sub));
            EXPECT_EQ(MainMenuBettleDate::getSubStateMax(mode, sub), expected[mode][sub]);
        }
    }
    // The key price rule takes the last Emergency and Swoop stage from here.
    EXPECT_EQ(MainMenuBettleDate::getSubStateMax(0, 1) - 1, 10);
    EXPECT_EQ(MainMenuBettleDate::getSubStateMax(1, 1) - 1, 10);
}

TEST(MainMenuBettleDate, ActsWarehousesAndRewardIcons)
{
    EXPECT_EQ(MainMenuBettleDate::getMagStateMax(0, 0), 6);
    EXPECT_EQ(MainMenuBettleDate::getMagStateMax(1, 2), 3);
    EXPECT_EQ(MainMenuBettleDate::getMagStateMax(2, 0), 0);
    for (int i = 0; i < 9; ++i) {
        const TablePoint p = MainMenuBettleDate::getPosMag(i);
        EXPECT_FLOAT_EQ(p.x, 79.0f);
        // The points run downwards in steps of 50, from -38 for the first to -438 for the ninth.
        EXPECT_FLOAT_EQ(p.y, -38.0f - 50.0f * static_cast<float>(i));
    }
    EXPECT_EQ(MainMenuBettleDate::getLvProcureTeamLvAverage(0), 20);
    EXPECT_EQ(MainMenuBettleDate::getLvProcureTeamLvAverage(1), 40);
    EXPECT_EQ(MainMenuBettleDate::getLvProcureTeamLvAverage(2), 80);

    // Handed out by reference into the table.
    EXPECT_EQ(&MainMenuBettleDate::getPosProcureGiftIcon(3), &MainMenuBettleDate::POS_PROCURE_GIFT_ICON[3]);
    EXPECT_FLOAT_EQ(MainMenuBettleDate::getPosProcureGiftIcon(1).x, 190.0f);
    EXPECT_FLOAT_EQ(MainMenuBettleDate::getPosProcureGiftIcon(2).y, 22.0f);

    EXPECT_STREQ(MainMenuBettleDate::getSrcProcureGiftIcon(0), "mainUI/menuTroops/giftIcon/gift0");
    EXPECT_STREQ(MainMenuBettleDate::getSrcProcureGiftIcon(7), "mainUI/menuTroops/giftIcon/gift7");
    // From here the id is no longer part of the path: 8 and 14 borrow pictures of other menus, so
    // a path cannot be built from the number alone.
    EXPECT_STREQ(MainMenuBettleDate::getSrcProcureGiftIcon(8), "mainUI/menuTroops/iconKey");
    EXPECT_STREQ(MainMenuBettleDate::getSrcProcureGiftIcon(14), "mainUI/menuShop/qelIcon0");
}

TEST(MainMenuBettleText, LanguageRowsOfTheLobby)
{
    {
        const LanguageScope english(2);
        for (int w = 0; w < 3; ++w) {
            EXPECT_STREQ(MainMenuBettleText::getTextProcureTitle(w), ".");
        }
        EXPECT_STREQ(MainMenuBettleText::getTextSubMenuLocalName(1, 1), "Swoop");
        // Rows never translated show the Korean ones.
        EXPECT_STREQ(MainMenuBettleText::getMsg(12), MainMenuBettleText::TXT_MSG[0][12]);
        EXPECT_STREQ(MainMenuBettleText::getTextScrollCount(3), MainMenuBettleText::TXT_SCROLL_COUNT[0][3]);
    }
    {
        // The block above has ended its own scope, so the two languages do not overlap.
        const LanguageScope japanese(1);
        EXPECT_STREQ(MainMenuBettleText::getTextProcureTitle(0), MainMenuBettleText::TXT_PROCURE_TITLE[0][0]);
        EXPECT_STREQ(MainMenuBettleText::getTextMag(), "第%d幕");
        // The warehouse rules are Korean in every language.
        EXPECT_STREQ(MainMenuBettleText::getProcureInfo(1), "방어:총력 공격:급습\n빠른완료:%d/%d");
    }
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        // The English name stays the same in the three languages, and a slot without one gives an
        // empty string, not a null pointer.
        EXPECT_STREQ(MainMenuBettleText::getTextSubMenuEnglisgName(2, 2), "");
        EXPECT_STREQ(MainMenuBettleText::getTextSubMenuEnglisgName(0, 1), "Emergency");
    }
}

TEST(MainMenuBettleText, RescueCounterPrintsTheChanceInEveryLanguage)
{
    const char* expected[] = {"구출 12.5%", "救出 12.5%", "Rescue 12.5%"};
    for (int language = 0; language < 3; ++language) {
        const LanguageScope scope(language);
        char line[64];
        // The float reaches snprintf as a double, so each language's pattern needs one
        // floating-point conversion with one decimal, and a doubled percent sign to print the last
        // character.
        std::snprintf(line, sizeof line, MainMenuBettleText::getTextScrollCount(2), 12.5f);
        EXPECT_STREQ(line, expected[language]);
    }
}

// The titles the rule must give, written out by hand.
TEST(MainMenuBettleText, StageTitlesFollowTheirRule)
{
    const LanguageScope korean(0);
    // Act and stage count from 0 in the call and from 1 in the title; the first word comes from
    // the sub-mode.
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(0, 0, 0), "일반 제1막 1스테이지");
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(0, 1, 0), "일반 제2막 1스테이지");
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(1, 1, 0), "총력 제2막 1스테이지");
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(2, 0, 0), "핵 제1막 1스테이지");
    // Only an act's first stage names its sub-mode.
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(1, 0, 1), "일반 제1막 2스테이지");
    // Act 3 and stage 11 print as 4 and 12, and the first word is that of sub-mode 0 because the
    // stage is not the act's first.
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(2, 3, 11), "일반 제4막 12스테이지");
    // The last two act slots share a number.
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(0, 7, 0), "일반 제8막 1스테이지");
    // Slot 8 would print as 9 by the plain rule but shows 8, as slot 7 does.
    EXPECT_STREQ(MainMenuBettleText::getDefenseTitle(1, 8, 0), "총력 제8막 1스테이지");
    // The Attack list reads the Defence names.
    EXPECT_STREQ(MainMenuBettleText::getAttackTitle(1, 2, 0), "총력 제3막 1스테이지");

    // Titles per sub-mode. The stage loop runs on to 15, so the empty slots behind the last title
    // are checked too: in sub-mode 1 stage 9 has a title and stage 10 has none.
    const int titled[3] = {10, 10, 13};
    for (int sub = 0; sub < 3; ++sub) {
        for (int act = 0; act < 9; ++act) {
            for (int stage = 0; stage < 16; ++stage) {
                SCOPED_TRACE(std::to_string(sub) + "/" + std::to_string(act) + "/" + std::to_string(stage));
                // Kept as a copy, so the second getter call below cannot change it and the
                // comparison is by content.
                const std::string defence = MainMenuBettleText::getDefenseTitle(sub, act, stage);
                EXPECT_EQ(defence.empty(), stage >= titled[sub]);
                EXPECT_EQ(std::string(MainMenuBettleText::getAttackTitle(sub, act, stage)), defence);
            }
        }
    }
}

TEST(MainMenuBettleText, OtherLanguagesOfTheStageTitles)
{
    // The Korean titles are copied out first, because the getters give only the current language's
    // text and the comparison below runs under another one.
    std::string korean[3][9][16];
    {
        const LanguageScope scope(0);
        for (int sub = 0; sub < 3; ++sub)
            for (int act = 0; act < 9; ++act)
                for (int stage = 0; stage < 16; ++stage)
                    korean[sub][act][stage] = MainMenuBettleText::getDefenseTitle(sub, act, stage);
    }
    for (int language = 1; language < 3; ++language) {
        const LanguageScope scope(language);
        for (int sub = 0; sub < 3; ++sub) {
            for (int act = 0; act < 9; ++act) {
                for (int stage = 0; stage < 16; ++stage) {
                    SCOPED_TRACE(std::to_string(language) + ":" + std::to_string(sub) + "/" + std::to_string(act) +
                                 "/" + std::to_string(stage));
                    // Empty slots must match as well. The Attack titles below differ from this:
                    // they fill all 16 stages and ignore sub-mode and act, so sub-mode 0, stage 12
                    // reads as stage 13 of act 1 where the Korean slot is empty.
                    EXPECT_EQ(MainMenuBettleText::getDefenseTitle(sub, act, stage), korean[sub][act][stage]);
                    // Attack: the Korean act-1 titles in every slot.
                    EXPECT_EQ(std::string(MainMenuBettleText::getAttackTitle(sub, act, stage)),
                              "일반 제1막 " + std::to_string(stage + 1) + "스테이지");
                }
            }
        }
    }
}

} // namespace
