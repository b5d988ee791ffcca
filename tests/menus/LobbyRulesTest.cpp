/*
 * Checks the lobby arithmetic by calling plain functions with numbers, with no fixture behind
 * them. The table-driven tests walk an array of named cases and put the name into a SCOPED_TRACE,
 * so a failing row identifies itself. The expected values pin down truncation, clamping at zero
 * and saturation at the ends of int. The tests share no state, so their order does not matter.
 */
#include "menus/LobbyRules.hpp"
#include "menus/StageUnitIcon.hpp"

#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <limits>

namespace {

TEST(LobbyRules, NeededWinsFollowTheTeamsProcurementShare)
{
    const struct {
        const char* name;
        int max;
        float obtain;
        int needed;
    } cases[] = {
        {"no team", 120, 0.0f, 120},
        {"large warehouse, members sum 25", 120, 25.0f, 90},
        {"medium warehouse, members sum 12.5", 100, 12.5f, 87},
        {"small share truncates toward zero", 120, 0.5f, 119},
        {"float product just under a whole win", 100, 33.3f, 66},
        {"members 13.1 + 19.7 + 19.7 summed in floats: 56, not 57", 120, 13.1f + 19.7f + 19.7f, 56},
        {"exactly 100 percent", 120, 100.0f, 0},
        {"more than 100 percent never goes negative", 100, 140.0f, 0},
        {"a damaged record's NaN needs nothing", 120, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyRules::neededWins(c.max, c.obtain), c.needed);
    }
}

// The price is the missing wins, tripled for w = 2: (90 - 30) * 3 = 180. A surplus of counted wins
// is held at 0.
TEST(LobbyRules, QuickFinishAndRerollPrices)
{
    const struct {
        const char* name;
        int w;
        int needed;
        int counted;
        int price;
    } cases[] = {
        {"small: the wins missing", 0, 120, 20, 100},
        {"medium: the wins missing", 1, 100, 99, 1},
        {"large: three times the wins missing", 2, 90, 30, 180},
        {"ready: nothing to pay", 2, 90, 90, 0},
        {"counted past needed never pays back", 0, 50, 80, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyRules::quickFinishPrice(c.w, c.needed, c.counted), c.price);
    }
    // An edited save's counter at either end of int.
    EXPECT_EQ(LobbyRules::quickFinishPrice(2, 90, INT_MIN), INT_MAX);
    EXPECT_EQ(LobbyRules::quickFinishPrice(0, 90, INT_MAX), 0);
    // 90 minus INT_MIN does not fit in an int, so the result stops at INT_MAX instead of wrapping.
    EXPECT_EQ(LobbyRules::winsLeft(90, INT_MIN), INT_MAX);
    EXPECT_EQ(LobbyRules::winsLeft(90, INT_MAX), 0);
    EXPECT_EQ(LobbyRules::winsLeft(90, 30), 60);
    // A negative count adds to what is missing: 90 - (-10) = 100.
    EXPECT_EQ(LobbyRules::winsLeft(90, -10), 100);
    EXPECT_EQ(LobbyRules::rerollPrice(0), 5);
    EXPECT_EQ(LobbyRules::rerollPrice(1), 10);
    EXPECT_EQ(LobbyRules::rerollPrice(2), 15);
}

TEST(LobbyRules, RescueRowsOpenWithinTheCycleOfFive)
{
    // Counter 7: third place in the second cycle; rows 1..3 open.
    const bool open7[] = {true, true, true, false, false};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(LobbyRules::rescueRowOpen(7, r), open7[r - 1]);
    }
    // Row r is open when r - 1 is at most the counter modulo 5. A counter of 4 opens row 5, and 5
    // wraps to 0, which closes row 2 again.
    EXPECT_TRUE(LobbyRules::rescueRowOpen(0, 1));
    EXPECT_FALSE(LobbyRules::rescueRowOpen(0, 2));
    EXPECT_TRUE(LobbyRules::rescueRowOpen(4, 5));
    EXPECT_FALSE(LobbyRules::rescueRowOpen(5, 2));
}

// The page is -x / w, truncated and then clamped to the list: 700 / 347 is 2.02, so 2, while 2000
// / 350 is 5.7 and is held at 2 for three pages. An empty list gives 0, not -1.
TEST(LobbyRules, ShownPageStaysInTheList)
{
    const struct {
        const char* name;
        float x;
        float w;
        int pages;
        int page;
    } cases[] = {
        {"resting on page 0", 0, 347, 3, 0},
        {"snapped to -350 k reads as k", -700, 347, 5, 2},
        {"snapped to the last page", -1400, 347, 5, 4},
        {"between pages reads the right-hand one", -360, 350, 3, 1},
        {"dragged right past page 0", 40, 347, 3, 0},
        {"dragged left past the last page", -2000, 350, 3, 2},
        {"empty list", -100, 350, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LobbyRules::shownPage(c.x, c.w, c.pages), c.page);
    }
}

TEST(LobbyRules, ReviewMilestones)
{
    LobbyRules::Milestone m;
    ASSERT_TRUE(LobbyRules::reviewMilestone(2, m));
    EXPECT_EQ(m.mode, 0);
    EXPECT_EQ(m.sub, 0);
    EXPECT_EQ(m.act, 3);
    ASSERT_TRUE(LobbyRules::reviewMilestone(18, m));
    EXPECT_EQ(m.mode, 1);
    EXPECT_EQ(m.sub, 2);
    EXPECT_EQ(m.act, 1);
    // Values without a milestone return false, so the fields of m mean something only after a true
    // result.
    EXPECT_FALSE(LobbyRules::reviewMilestone(9, m));
    EXPECT_FALSE(LobbyRules::reviewMilestone(0, m));
    EXPECT_FALSE(LobbyRules::reviewMilestone(19, m));
}

// 0 is the answer for arguments outside the table, such as a first argument of 3 or a last one of
// -1.
TEST(StageUnitIcon, ReachableRowsAndOutside)
{
    EXPECT_EQ(StageUnitIcon::get(0, 0, 0, 9), 1);
    EXPECT_EQ(StageUnitIcon::get(0, 0, 3, 2), 2);
    EXPECT_EQ(StageUnitIcon::get(0, 1, 1, 9), 6);
    EXPECT_EQ(StageUnitIcon::get(0, 2, 2, 11), 7);
    EXPECT_EQ(StageUnitIcon::get(1, 1, 0, 9), 6);
    EXPECT_EQ(StageUnitIcon::get(2, 1, 0, 4), 6);
    EXPECT_EQ(StageUnitIcon::get(3, 0, 0, 0), 0);
    EXPECT_EQ(StageUnitIcon::get(0, 0, 0, -1), 0);
}

} // namespace
