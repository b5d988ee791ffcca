// Drops: the five kinds, their drift and where the gun catches them.

#include "battle/BattleDrops.hpp"

#include "engine/Random.hpp"

#include <gtest/gtest.h>

namespace {

TEST(BattleDrops, Kinds)
{
    struct Case {
        int kind;
        const char* sprite;
        float scale;
        DropEffect effect;
    };
    const Case cases[] = {
        {0, "shooting/itemIcon00", 0.9f, DropEffect::TimeReduction},
        {1, "shooting/itemIcon01", 0.9f, DropEffect::NukeBomb},
        {2, "shooting/itemIcon02", 1.1f, DropEffect::SupportFire},
        {3, "shooting/itemIcon03", 1.1f, DropEffect::RapidFire},
        {4, "shooting/itemIcon04", 0.8f, DropEffect::Heal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(BattleDrops::isKind(c.kind));
        const DropKindRow row = BattleDrops::kind(c.kind);
        EXPECT_STREQ(row.sprite, c.sprite);
        EXPECT_FLOAT_EQ(row.scale, c.scale);
        EXPECT_EQ(row.effect, c.effect);
    }
    EXPECT_FALSE(BattleDrops::isKind(5));
    EXPECT_FALSE(BattleDrops::isKind(-1));
    // A kind outside the table gets the row of kind 0 rather than a read past the end. Callers
    // that must tell the two apart have to ask isKind first.
    EXPECT_STREQ(BattleDrops::kind(9).sprite, "shooting/itemIcon00");
}

// The scripted numbers are used in order: direction, rise, fall. The direction is drawn once and
// gives both legs their sign, so a drop cannot rise to the right and fall to the left.
TEST(BattleDrops, DriftSharesItsDirection)
{
    // U(0, 9) 4 < 5: right; legs 7 and 19.
    engine::Random::script({4, 7, 19});
    DropFlight f = BattleDrops::drawFlight();
    EXPECT_EQ(f.dir, 1);
    EXPECT_FLOAT_EQ(f.riseDx, 7.0f);
    EXPECT_FLOAT_EQ(f.fallDx, 19.0f);
    // 5 is not below 5: left.
    engine::Random::script({5, 0, 3});
    f = BattleDrops::drawFlight();
    EXPECT_EQ(f.dir, -1);
    EXPECT_FLOAT_EQ(f.riseDx, 0.0f);
    EXPECT_FLOAT_EQ(f.fallDx, -3.0f);
    // Nothing left over means the flight drew all three numbers. Fewer draws would shift the
    // random sequence for whatever is drawn next.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

// All boxes start half a width left of the gun: 270 - 72 / 2 = 234. Box 0 keeps the gun's y of
// 100, while boxes 1 and 2 start half a height lower, at 100 - 84 / 2 = 58.
TEST(BattleDrops, PickupBoxesSitLowerThanTheCollisionBoxes)
{
    const PickupOffset b0 = BattleDrops::pickupOffset(0, 270.0f, 100.0f, 72.0f, 84.0f);
    EXPECT_FLOAT_EQ(b0.x, 234.0f);
    EXPECT_FLOAT_EQ(b0.y, 100.0f);
    for (int box = 1; box <= 2; ++box) {
        const PickupOffset b = BattleDrops::pickupOffset(box, 270.0f, 100.0f, 72.0f, 84.0f);
        EXPECT_FLOAT_EQ(b.x, 234.0f);
        EXPECT_FLOAT_EQ(b.y, 58.0f);
    }
}

} // namespace
