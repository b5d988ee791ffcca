// Team skills: the skill table and the numbers of their effects.

#include "battle/TeamSkills.hpp"

#include <gtest/gtest.h>

namespace {

// Pins the skill table and the formulas behind the effects, all through static functions that take
// plain numbers and return the result. A skill index gives an operation, a sound and a variant;
// the effect functions then turn the skill stat, HP or stage mode into amounts. The expected
// values also fix the caps, the lower bounds and the truncation to whole HP.
TEST(TeamSkills, TableOfOperationsAndSounds)
{
    struct Case {
        int idx;
        SkillOp op;
        int sound;
        int variant;
    };
    const Case cases[] = {
        {0, SkillOp::Heal, 22, -1},        {1, SkillOp::Nuke, -1, -1},
        {2, SkillOp::SupportFire, -1, -1}, {3, SkillOp::RapidFire, -1, -1},
        {4, SkillOp::TargetDamage, -1, -1}, {5, SkillOp::TimeDown, -1, -1},
        {6, SkillOp::Shield, 13, -1},      {7, SkillOp::DamageUp, 13, -1},
        {8, SkillOp::AttackAll, 23, 0},    {9, SkillOp::AttackAll, 23, 1},
        {10, SkillOp::AttackAll, 23, 2},   {11, SkillOp::EnemyStop, -1, -1},
        {12, SkillOp::TargetStop, -1, -1}, {13, SkillOp::DropChance, 0, -1},
        // Outside the table is no skill at all, not the heal of row 0.
        {14, SkillOp::None, -1, -1},       {-1, SkillOp::None, -1, -1},
        {1 << 30, SkillOp::None, -1, -1},  {-(1 << 30), SkillOp::None, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        const SkillRow row = TeamSkills::skill(c.idx);
        EXPECT_EQ(row.op, c.op);
        EXPECT_EQ(row.soundAfter, c.sound);
        EXPECT_EQ(row.variant, c.variant);
    }
    // One channel per variant is checked, the variants being those of the three AttackAll rows.
    EXPECT_EQ(TeamSkills::flameColor(0).g, 190);
    EXPECT_EQ(TeamSkills::flameColor(1).b, 255);
    EXPECT_EQ(TeamSkills::flameColor(2).r, 0);
}

TEST(TeamSkills, EffectsWithAndWithoutTheSkillStat)
{
    struct Case {
        float s;
        int healFrom30;  // of 100
        float timeDown;
        float stop;
        int drop;
    };
    // For a stat s the rows follow 0.1 + s / 1000 for the time-down, 2.5 + s / 40 for the stop and
    // 20 + s / 5 for the drop chance: s = 50 gives 0.15, 3.75 and 30. At -20 the stop and the drop
    // chance keep their base value, but the time-down shrinks to 0.08.
    const Case cases[] = {
        {0.0f, 40, 0.1f, 2.5f, 20},     // the templates' skill stat
        {50.0f, 100, 0.1f + 0.05f, 2.5f + 1.25f, 30},
        {250.0f, 100, 0.1f + 0.25f, 2.5f + 6.25f, 70},
        {500.0f, 100, 0.6f, 10.0f, 120}, // the stop time caps at 10 s
        {-20.0f, 30, 0.1f - 0.02f, 2.5f, 20},   // a heal never lowers HP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        // The heal takes a factor, s + 1, worth 10 % of the maximum per unit: factor 1 lifts 30 to
        // 40, and 51 would pass 100 and is cut there.
        EXPECT_EQ(TeamSkills::healedHP(30, 100, c.s + 1.0f), c.healFrom30);
        EXPECT_FLOAT_EQ(TeamSkills::timeDownSeconds(c.s), c.timeDown);
        EXPECT_FLOAT_EQ(TeamSkills::stopSeconds(c.s), c.stop);
        EXPECT_EQ(TeamSkills::dropChance(c.s), c.drop);
    }
    // Uncapped this would be 1000.1 s; the limit is 10 s.
    EXPECT_FLOAT_EQ(TeamSkills::timeDownSeconds(1e6f), 10.0f);
}

TEST(TeamSkills, HealNeverPassesTheMaximum)
{
    EXPECT_EQ(TeamSkills::healedHP(69, 69, 1.0f), 69);
    EXPECT_EQ(TeamSkills::healedHP(60, 69, 1.0f), 66) << "60 + 6.9 truncated";
    // 1 + 13.8 = 14.8, and the fraction is dropped.
    EXPECT_EQ(TeamSkills::healedHP(1, 69, 2.0f), 14) << "the heal pickup with healLevel 1: 20 %";
}

TEST(TeamSkills, TimeDownAndTargetSkillsNeedTheirMode)
{
    EXPECT_TRUE(TeamSkills::timeDownApplies(12.0f, 0));
    EXPECT_FALSE(TeamSkills::timeDownApplies(0.0f, 0));
    EXPECT_FALSE(TeamSkills::timeDownApplies(0.1f, 2)) << "no stage timer in the Nucleus sub-mode";

    EXPECT_TRUE(TeamSkills::targetExists(true, true, true));
    EXPECT_FALSE(TeamSkills::targetExists(true, false, false)) << "before the target appears";
    EXPECT_FALSE(TeamSkills::targetExists(true, true, false)) << "after it is destroyed";
    EXPECT_FALSE(TeamSkills::targetExists(false, true, true));

    EXPECT_EQ(TeamSkills::targetHPAfterSkill(1000, 1000), 900);
    // The skill takes a tenth of the second argument and does not stop at 0, so callers must
    // expect a negative result: 95 - 100 = -5.
    EXPECT_EQ(TeamSkills::targetHPAfterSkill(95, 1000), -5);
    EXPECT_EQ(TeamSkills::targetHPAfterSkill(500, 333), 466) << "500 - 33.3 truncated";
}

} // namespace
