/*
 * Checks the table of portrait rectangles against fixed numbers: one window size for every id, no
 * negative origin, and seven sampled origins. A card must then measure half of portrait 0, 134 by
 * 304, so changing the window size also means changing the card size.
 */
#include <gtest/gtest.h>

#include "media/DummyRects.hpp"
#include "media/GameUtil.hpp"

TEST(DummyRects, EveryCharacterHasAFullPortraitWindow)
{
    for (int id = 0; id < kDummyKinds; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(dummyRects[id].size, (engine::Size{268, 608}));
        EXPECT_GE(dummyRects[id].origin.x, 0);
        EXPECT_GE(dummyRects[id].origin.y, 0);
    }
    const struct {
        int id;
        float x, y;
    } rows[] = {{0, 178, 0}, {5, 95, 120}, {6, 50, 130}, {10, 28, 80}, {19, 16, 30}, {25, 108, 0}, {29, 55, 40}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(dummyRects[row.id].origin, (engine::Vec2{row.x, row.y}));
    }
}

TEST(DummyRects, CardsAreHalfAPortraitAndTheScreenIsTheDesignSize)
{
    EXPECT_EQ(cardSize, (engine::Size{dummyRects[0].size.width / 2, dummyRects[0].size.height / 2}));
    EXPECT_EQ(GameUtil::getFullSize(), (engine::Size{540, 960}));
}
