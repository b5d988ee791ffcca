/*
 * Checks the damage arithmetic of a single hit and the HP left after it against values worked out
 * by hand. Two helpers build the inputs, and the tests pass the critical roll in as a number, so
 * no result depends on chance. Damage and armour are tested as separate steps: missileDamage and
 * nukeDamage return a float, and hpAfterHit turns damage and armour into whole HP. The bonus flags
 * are passed by reference and change during a call, so the test of them depends on its call order.
 */
#include "battle/DamageStep.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace {

// With the defaults, a roll of 0 is still a critical but adds nothing, because the critical power
// is 0.
DamageParams params(int power, int critical = 0, float critPower = 0.0f)
{
    DamageParams p;
    p.power = power;
    p.critical = critical;
    p.criticalPower = critPower;
    return p;
}

// Both bonus flags start at 0 and are dropped afterwards, so callers see damage without the
// one-shot bonuses.
float hit(const DamageParams& p, int roll, bool skillHit = false, int element = -1, int property = -1)
{
    std::uint8_t h = 0;
    std::uint8_t v = 0;
    return DamageStep::missileDamage(p, roll, skillHit, h, v, element, property);
}

TEST(DamageStep, CriticalRoll)
{
    struct Case {
        const char* name;
        int critical, roll;
        float expected;
    };
    // A critical needs roll <= chance. It adds 0.1 x 5 x 100 = 50 here, hence 150.
    const Case cases[] = {
        {"critical 0 still hits on a roll of 0", 0, 0, 150.0f},
        {"critical 0 misses on 1", 0, 1, 100.0f},
        {"roll equal to the chance hits", 10, 10, 150.0f},
        {"roll above the chance misses", 10, 11, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(hit(params(100, c.critical, 5.0f), c.roll), c.expected);
    }
}

TEST(DamageStep, SkillHitReplacesPowerAndCritical)
{
    DamageParams p = params(13, 100, 50.0f);
    p.skillMult = 3;
    EXPECT_FLOAT_EQ(hit(p, 0, true), 19.5f); // 0.5 x 3 x 13, the critical is ignored
}

TEST(DamageStep, BonusFlagsAreOneShot)
{
    DamageParams p = params(10, 0, 10.0f);
    p.teamSkill = 50.0f;
    std::uint8_t bonusH = 1;
    std::uint8_t bonusV = 0;
    // Critical support-fire card: (10 + 0.1 x 10 x 10) = 20, then +50 % once.
    EXPECT_FLOAT_EQ(DamageStep::missileDamage(p, 0, false, bonusH, bonusV, -1, -1), 30.0f);
    EXPECT_EQ(bonusH, 0);
    EXPECT_FLOAT_EQ(DamageStep::missileDamage(p, 0, false, bonusH, bonusV, -1, -1), 20.0f);

    bonusH = 1;
    bonusV = 1;
    p.damageUp = true; // the skill stays on: it adds again on every hit
    // Roll 99 misses the critical, so three separate +50 % factors multiply: H, V and damageUp,
    // giving 33.75 rather than 25.
    EXPECT_FLOAT_EQ(DamageStep::missileDamage(p, 99, false, bonusH, bonusV, -1, -1), 10.0f * 1.5f * 1.5f * 1.5f);
    EXPECT_EQ(bonusH, 0);
    EXPECT_EQ(bonusV, 0);
    EXPECT_FLOAT_EQ(DamageStep::missileDamage(p, 99, false, bonusH, bonusV, -1, -1), 15.0f);
}

TEST(DamageStep, Elements)
{
    struct Case {
        const char* name;
        int element, property;
        float addDamage, expected;
    };
    // An advantage adds teamAddDamage percent, a disadvantage takes a fixed 30 % whatever that
    // bonus is, and -1 on either side is neutral.
    const Case cases[] = {
        {"0 beats 2", 0, 2, 20.0f, 120.0f},
        {"1 beats 0", 1, 0, 20.0f, 120.0f},
        {"2 beats 1", 2, 1, 20.0f, 120.0f},
        {"advantage without element bonus", 0, 2, 0.0f, 100.0f},
        {"0 loses to 1", 0, 1, 20.0f, 70.0f},
        {"1 loses to 2", 1, 2, 0.0f, 70.0f},
        {"2 loses to 0", 2, 0, 0.0f, 70.0f},
        {"equal elements", 1, 1, 20.0f, 100.0f},
        {"missile without element", -1, 2, 20.0f, 100.0f},
        {"enemy without element", 0, -1, 20.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageParams p = params(100);
        p.teamAddDamage = c.addDamage;
        EXPECT_FLOAT_EQ(hit(p, 99, false, c.element, c.property), c.expected);
    }
}

TEST(DamageStep, ArmourFloorAndTruncation)
{
    struct Case {
        const char* name;
        int hp;
        float damage;
        int armor, expected;
    };
    // At least 1 HP is taken. The result is truncated, not the damage: 10 - 2.5 = 7.5 gives 7,
    // while truncating 2.5 first would give 8.
    const Case cases[] = {
        {"armour above the damage still takes 1", 10, 3.0f, 50, 9},
        {"armour equal to the damage takes 1", 10, 5.0f, 5, 9},
        {"2.5 is truncated after the subtraction", 10, 2.5f, 0, 7},
        {"fractional damage above 1", 10, 6.6f, 4, 7},
        {"overkill goes below 0", 5, 20.0f, 0, -15},
        {"a NaN damage still takes 1", 10, __builtin_nanf(""), 0, 9},
        {"huge damage saturates", 10, 1.0e30f, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DamageStep::hpAfterHit(c.hp, c.damage, c.armor), c.expected);
    }
}

TEST(DamageStep, NukeSkipsCriticalAndElements)
{
    DamageParams p = params(20, 100, 50.0f);
    p.skillMult = 2;
    p.teamSkill = 25.0f;
    p.damageUp = true;
    // Applying damageUp as well would raise this above 25.
    EXPECT_FLOAT_EQ(DamageStep::nukeDamage(p), 25.0f); // 0.5 x 2 x 20 = 20, +25 %
}

} // namespace
