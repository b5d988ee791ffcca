/*
 * Checks the hub's plain arithmetic without a host: the unit price for a popup kind, the count
 * after an arrow tap and the width of the experience fill. Each function gets plain numbers and
 * its result is compared, so no state passes from one test to another.
 */
#include "menus/HubRules.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HubRules, UnitPriceOfTheQuantityKinds)
{
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_DUMMY_BUY), 100);
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_BUY_BETTLE_DOWN), 10);
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_BUY_RESET), 1200);
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_BUY_GIFT), 600);
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_BUY_KEY), 20);
    EXPECT_EQ(HubRules::popupUnitPrice(MainUIDate::PS_REVIEW), 0);
}

TEST(HubRules, QuantityArrowsStepAndWrap)
{
    struct Step {
        const char* name;
        int price;
        int qel;
        int from;
        int dir; //!< 0 down, 1 up
        int to;
    };
    // The top count is the balance divided by the price, capped at 999: 170 / 50 gives 3, 299 /
    // 100 gives 2. Up from the top returns to 1; down from 1 goes to the top, which is 0 when
    // nothing is affordable.
    const Step steps[] = {
        {"50 each, 170 Qel: up 1 -> 2", 50, 170, 1, 1, 2},
        {"50 each, 170 Qel: up 2 -> 3", 50, 170, 2, 1, 3},
        {"50 each, 170 Qel: up 3 wraps to 1", 50, 170, 3, 1, 1},
        {"50 each, 170 Qel: down 1 wraps to 3", 50, 170, 1, 0, 3},
        {"50 each, 170 Qel: down 3 -> 2", 50, 170, 3, 0, 2},
        {"10 each, 100,000 Qel: down 1 wraps to 999", 10, 100000, 1, 0, 999},
        {"10 each, 100,000 Qel: up 999 wraps to 1, never 1000", 10, 100000, 999, 1, 1},
        {"exactly affordable stays", 100, 300, 2, 1, 3},
        {"one unit more than the balance wraps", 100, 299, 2, 1, 1},
        {"not even one affordable: down gives 0", 100, 50, 1, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(HubRules::stepPopupCount(s.from, s.dir, s.price, s.qel), s.to);
    }
}

TEST(HubRules, ExperienceFillStaysInsideTheBar)
{
    // The width is 220 x value / need, clamped to 0..220, so 50 of 100 gives 110; a need of 0
    // gives the full bar.
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(0, 100), 0.0f);
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(50, 100), 110.0f);
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(100, 100), 220.0f);
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(5000, 100), 220.0f);
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(-20, 100), 0.0f);
    EXPECT_FLOAT_EQ(HubRules::expFillWidth(10, 0), 220.0f);
}

} // namespace
