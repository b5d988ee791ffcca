/*
 * Feeds the battle rules literal inputs and compares the results with tables of expected numbers,
 * without a scene, a save file or random draws. The rules build on one another: a stage selection
 * turns into a stage index, and that index then picks the Nucleus target's stats, so a change to
 * the index formula also moves the later expectations. The loops use non-fatal checks, so one bad
 * row does not hide the rows after it. Table rows are filled by position, which ties them to the
 * field order of their structs.
 */
#include "battle/BattleRules.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The selection is filled in the order main mode, sub-mode, act, stage, rescue counter: {0, 1, 1,
// 10, 0} is main mode 0, sub-mode 1, act 1, stage 10.
struct IndexCase {
    const char* name;
    BattleSelection sel;
    int expected;
};

// Stages count from 1 and indices from 0. The ordinary rows fit act x 10 + stage - 1, so act 3
// stage 7 gives 36, while Nucleus uses 12 per act, so act 1 stage 3 gives 14. Rescue ignores act
// and stage and returns its counter. A result of 450 is moved to 451 whether it was counted or
// computed, and modes outside the known ones give 0.
TEST(BattleRules, StageIndexBySelection)
{
    const IndexCase cases[] = {
        {"tutorial selection", {0, 0, 0, 1, 0}, 0},
        {"Defence Nomal act 3 stage 7", {0, 0, 3, 7, 0}, 36},
        {"Defence Emergency act 1 stage 10", {0, 1, 1, 10, 0}, 19},
        {"Attack Swoop act 2 stage 5", {1, 1, 2, 5, 0}, 24},
        {"Nucleus counts 12 stages per act", {1, 2, 1, 3, 0}, 14},
        {"Rescue takes the rescue counter", {2, 1, 4, 2, 17}, 17},
        {"Rescue counter 450 becomes 451", {2, 0, 0, 1, 450}, 451},
        {"computed 450 becomes 451 too", {0, 0, 45, 1, 0}, 451},
        {"449 stays", {0, 0, 44, 10, 0}, 449},
        {"unknown mode keeps 0", {3, 0, 2, 5, 9}, 0},
        {"sub-mode above 2 keeps 0", {0, 3, 2, 5, 0}, 0},
        {"negative sub-mode keeps 0", {1, -1, 2, 5, 0}, 0},
    };
    for (const IndexCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share the same source line
        // below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleRules::stageIndex(c.sel), c.expected);
    }
}

// The same act lands on different tiers by mode. The rows fit act / 2 for Defence Nomal (3 gives
// 1), act + 1 for Emergency, the act itself for Attack Nomal and act + 2 for Swoop. Nucleus and
// both Rescue areas give 11 whatever act they are passed.
TEST(BattleRules, FormTierByMode)
{
    struct Case {
        const char* name;
        int main, sub, mag, expected;
    };
    const Case cases[] = {
        {"Defence Nomal act 3", 0, 0, 3, 1},     {"Defence Nomal act 0", 0, 0, 0, 0},
        {"Defence Emergency act 3", 0, 1, 3, 4}, {"Defence Nucleus", 0, 2, 1, 11},
        {"Attack Nomal act 4", 1, 0, 4, 4},      {"Attack Swoop act 2", 1, 1, 2, 4},
        {"Attack Nucleus", 1, 2, 0, 11},         {"Rescue", 2, 0, 3, 11},
        {"Rescue spy area", 2, 1, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleRules::formTier(c.main, c.sub, c.mag), c.expected);
    }
}

// The rows fit act / 2 + stage / 3 + 1 in whole-number division: act 5 stage 12 gives 2 + 4 + 1 =
// 7, and act 0 stays at 1 until stage 3.
TEST(BattleRules, ContinueCntFromActAndStage)
{
    struct Case {
        int mag, stage, expected;
    };
    const Case cases[] = {{0, 1, 1}, {0, 2, 1}, {0, 3, 2}, {3, 7, 4}, {2, 10, 5}, {5, 12, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << c.mag << " stage " << c.stage);
        EXPECT_EQ(BattleRules::continueCnt(c.mag, c.stage), c.expected);
    }
}

// Three questions about one stage are checked together because they depend on each other. A boss
// stage must not also be won by time-out, and Nucleus answers no to both, as its target has to be
// shot down. The boss comes at stage 10 in the ten-stage modes and at stage 5 in Rescue. Retry
// depends on the mode alone and is offered only in the two Nomal sub-modes.
TEST(BattleRules, HowAStageEndsWhenTheTimerRunsOut)
{
    struct Case {
        const char* name;
        int main, sub, stage;
        bool boss, timeOutWin, retry;
    };
    const Case cases[] = {
        {"Defence Nomal stage 9 wins", 0, 0, 9, false, true, true},
        {"Defence Nomal stage 10 has a boss", 0, 0, 10, true, false, true},
        {"Emergency stage 10 has a boss", 0, 1, 10, true, false, false},
        {"Swoop stage 10 has a boss", 1, 1, 10, true, false, false},
        {"Attack Nomal stage 1 wins", 1, 0, 1, false, true, true},
        {"Nucleus never ends by time", 0, 2, 12, false, false, false},
        {"Nucleus stage 10 is no boss stage", 1, 2, 10, false, false, false},
        {"Rescue stage 4 wins", 2, 0, 4, false, true, false},
        {"Rescue stage 5 has a boss", 2, 1, 5, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleRules::isBossStage(c.main, c.sub, c.stage), c.boss);
        EXPECT_EQ(BattleRules::isTimeOutWinStage(c.main, c.sub, c.stage), c.timeOutWin);
        EXPECT_EQ(BattleRules::offersRetry(c.main, c.sub), c.retry);
    }
}

// Several flags can be true at once, so the order in which they are tested decides the phase. The
// warning beats everything, a visible result beats both the boss fight and the shop, and the boss
// trigger needs a spent timer, a boss stage and no boss fight yet. Swapping two of these tests
// would fail one of the rows.
TEST(BattleRules, FramePhaseFollowsOverlaysAndFlags)
{
    struct Case {
        const char* name;
        bool warning;
        // Seconds left, counting down, so 0 means the time is up and even 0.1 still counts as
        // running.
        float playTime;
        bool bossFlag, bossStage, result, shop;
        FramePhase expected;
    };
    const Case cases[] = {
        {"warning shadows everything", true, 0.0f, true, true, true, true, FramePhase::BossWarning},
        {"timer out on a boss stage", false, 0.0f, false, true, false, false, FramePhase::BossTrigger},
        {"timer out on an ordinary stage", false, 0.0f, false, false, false, false, FramePhase::Normal},
        {"timer running on a boss stage", false, 0.1f, false, true, false, false, FramePhase::Normal},
        {"boss fight", false, 0.0f, true, true, false, false, FramePhase::BossFight},
        {"boss fight over, result up", false, 0.0f, true, true, true, false, FramePhase::ResultPoll},
        {"result over the shop", false, 10.0f, false, false, true, true, FramePhase::ResultPoll},
        {"shop alone", false, 10.0f, false, false, false, true, FramePhase::ShopOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleRules::framePhase(c.warning, c.playTime, c.bossFlag, c.bossStage, c.result, c.shop),
                  c.expected);
    }
}

// In Attack the second argument shortens the fall by half a second per unit: 40 - 20 x 0.5 = 30.
// The floor of 15 s stops large values from making the target drop too fast. Defence stays at 40 s
// whatever the value.
TEST(BattleRules, NucleusTargetFallTime)
{
    EXPECT_FLOAT_EQ(BattleRules::nucleusFallTime(BM_ATTACK, 60), 15.0f); // 40 - 30 = 10, raised to 15
    EXPECT_FLOAT_EQ(BattleRules::nucleusFallTime(BM_ATTACK, 20), 30.0f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusFallTime(BM_ATTACK, 0), 40.0f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusFallTime(BM_DEFENCE, 60), 40.0f);
}

// Shared by the two enemy stat tests below; the level is passed separately because it is not part
// of the selection.
struct EnemyCase {
    const char* name;
    BattleSelection sel;
    int level;
    int hp, attack, armor;
};

// A low level adds to HP only (6 becomes 10 at level 2), while level 11 makes both HP and attack
// 12 times as large: 6 to 72 and 1 to 12. A negative level leaves the stats alone. Stats are whole
// numbers, so the order of additions, multiplications and divisions matters, and these exact
// values pin it down.
TEST(BattleRules, EnemyStatsByModeActStageAndLevel)
{
    const EnemyCase cases[] = {
        {"Defence Nomal act 0 stage 1", {0, 0, 0, 1, 0}, 0, 6, 1, 0},
        {"the same at level 2", {0, 0, 0, 1, 0}, 2, 10, 1, 0},
        {"the same at level 11 multiplies", {0, 0, 0, 1, 0}, 11, 72, 12, 0},
        {"negative level keeps the values", {0, 0, 0, 1, 0}, -3, 6, 1, 0},
        {"Defence Nomal act 0 stage 10: no last-stage step", {0, 0, 0, 10, 0}, 0, 11, 6, 2},
        {"Defence Nomal act 1 stage 10: + tenth", {0, 0, 1, 10, 0}, 0, 14, 8, 3},
        {"Defence Nomal act 2 stage 4", {0, 0, 2, 4, 0}, 0, 13, 7, 2},
        {"Defence Nomal act 3 stage 1", {0, 0, 3, 1, 0}, 0, 24, 8, 3},
        {"Emergency act 1 stage 1", {0, 1, 1, 1, 0}, 0, 9, 5, 2},
        {"Emergency act 1 stage 10", {0, 1, 1, 10, 0}, 0, 17, 13, 4},
        {"Emergency act 2 stage 9", {0, 1, 2, 9, 0}, 0, 24, 14, 4},
        {"Emergency act 4 squares its HP", {0, 1, 4, 1, 0}, 0, 525, 36, 25},
        {"Emergency act 5 keeps the base", {0, 1, 5, 1, 0}, 0, 17, 13, 6},
        {"Defence Nucleus act 1 stage 12", {0, 2, 1, 12, 0}, 0, 120, 37, 22},
        {"Attack Nomal act 0 stage 10: + tenth from act 0", {1, 0, 0, 10, 0}, 0, 23, 7, 3},
        {"Attack Nomal act 2 stage 4", {1, 0, 2, 4, 0}, 0, 50, 24, 8},
        {"Attack Nomal act 3 stage 1", {1, 0, 3, 1, 0}, 0, 140, 70, 35},
        {"Attack Nucleus act 1 stage 12", {1, 2, 1, 12, 0}, 0, 3192, 320, 210},
        {"Attack Swoop act 0 stage 10", {1, 1, 0, 10, 0}, 0, 60, 15, 10},
        {"Swoop ignores the level", {1, 1, 0, 10, 0}, 3, 60, 15, 10},
        {"Swoop act 2 stage 3", {1, 1, 2, 3, 0}, 5, 53, 23, 0},
        {"Rescue area 0, counter 13, stage 5", {2, 0, 0, 5, 13}, 0, 102, 63, 3},
        {"Rescue area 1, counter 13, stage 2", {2, 1, 0, 2, 13}, 0, 36, 26, 4},
    };
    for (const EnemyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EnemyStats s = BattleRules::enemyStats(c.sel, c.level);
        EXPECT_EQ(s.hp, c.hp);
        EXPECT_EQ(s.attack, c.attack);
        EXPECT_EQ(s.armor, c.armor);
        // The effect scale follows the level even where the stats ignore it: Swoop at level 3
        // still gets 0.6, and level -3 gives -0.6 without clamping.
        EXPECT_FLOAT_EQ(s.fxScale, 0.2f * static_cast<float>(c.level));
    }
}

// The target's own rows replace the ordinary stats, and the last stage of each act then gets a
// boost: HP doubled, armor raised by half, attack unchanged. Index 11 therefore ends at 60000 HP
// from 30000. Index 23 has no row, so the boost works on its ordinary enemy values instead, which
// explains its much smaller numbers.
TEST(BattleRules, NucleusTargetStatsByStageIndex)
{
    const EnemyCase cases[] = {
        {"index 0", {0, 2, 0, 1, 0}, 1, 6000, 999999, 20},
        {"index 10", {0, 2, 0, 11, 0}, 1, 16000, 999999, 40},
        {"index 11, last of act 0, doubled", {0, 2, 0, 12, 0}, 1, 60000, 999999, 94},
        {"index 22", {1, 2, 1, 11, 0}, 1, 52000, 999999, 96},
        {"index 23 keeps its ordinary stats, then doubled", {0, 2, 1, 12, 0}, 1, 336, 51, 45},
        {"index 24", {0, 2, 2, 1, 0}, 1, 82000, 999999, 136},
    };
    for (const EnemyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The index is derived from the same selection, as the function takes both and they have
        // to agree.
        const int k = BattleRules::stageIndex(c.sel);
        const EnemyStats s = BattleRules::nucleusTargetStats(c.sel, c.level, k);
        EXPECT_EQ(s.hp, c.hp);
        EXPECT_EQ(s.attack, c.attack);
        EXPECT_EQ(s.armor, c.armor);
    }
    // Index 35 takes no row either: it keeps the ordinary values before the boost.
    const BattleSelection act2last{0, 2, 2, 12, 0};
    // Fatal on purpose: if the index were not 35, the comparisons below would be testing another
    // stage.
    ASSERT_EQ(BattleRules::stageIndex(act2last), 35);
    const EnemyStats plain = BattleRules::enemyStats(act2last, 1);
    const EnemyStats target = BattleRules::nucleusTargetStats(act2last, 1, 35);
    EXPECT_EQ(target.hp, plain.hp * 2);
    EXPECT_EQ(target.attack, plain.attack);
    // Whole-number halving, so an odd armor value gains the rounded-down half: 63 would become 63
    // + 31 = 94.
    EXPECT_EQ(target.armor, plain.armor + plain.armor / 2);
}

// Signed overflow is undefined behaviour in C++, and a wrapped value would give an enemy negative
// HP. The largest possible rescue counter together with level 50 pushes HP and attack past the int
// range, so both must stop at INT_MAX; armor only has to stay positive.
TEST(BattleRules, EnemyStatsSaturateInsteadOfWrapping)
{
    const EnemyStats s = BattleRules::enemyStats({2, 1, 0, 5, INT_MAX}, 50);
    EXPECT_EQ(s.hp, INT_MAX);
    EXPECT_EQ(s.attack, INT_MAX);
    EXPECT_GT(s.armor, 0);
}

// Ordinary enemies grow by 0.1 per level from 0.5, and a negative level counts as 0. The target's
// rows fit 0.4 plus 0.1 for every three full indices, capped at 1.5: index 23 has seven steps and
// gives 1.1, while index 60 would reach 2.4.
TEST(BattleRules, EnemyScales)
{
    EXPECT_FLOAT_EQ(BattleRules::enemyScale(0), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::enemyScale(2), 0.7f);
    EXPECT_FLOAT_EQ(BattleRules::enemyScale(-1), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusTargetScale(2), 0.4f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusTargetScale(3), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusTargetScale(23), 1.1f);
    EXPECT_FLOAT_EQ(BattleRules::nucleusTargetScale(60), 1.5f);
}

// Here -1 means no element, and kinds outside the elemental range return it rather than an invalid
// element number.
TEST(BattleRules, EnemyPropertyComesFromTheKind)
{
    EXPECT_EQ(BattleRules::enemyProperty(0), 0);
    EXPECT_EQ(BattleRules::enemyProperty(2), 2);
    EXPECT_EQ(BattleRules::enemyProperty(11), -1); // the Nucleus target has no element
    EXPECT_EQ(BattleRules::enemyProperty(-1), -1);
}

// The arguments are full width, maximum and current value: 50 x 5 / 10 = 25. A maximum of zero or
// less gives an empty bar, and so does a negative current value, so the bar never gets a negative
// width.
TEST(BattleRules, BarWidthNeverDividesByZero)
{
    EXPECT_FLOAT_EQ(BattleRules::barWidth(50.0f, 10, 5), 25.0f);
    EXPECT_FLOAT_EQ(BattleRules::barWidth(110.0f, 69, 69), 110.0f);
    EXPECT_FLOAT_EQ(BattleRules::barWidth(50.0f, 0, 5), 0.0f);
    EXPECT_FLOAT_EQ(BattleRules::barWidth(50.0f, -4, 5), 0.0f);
    EXPECT_FLOAT_EQ(BattleRules::barWidth(50.0f, 10, -3), 0.0f);
}

TEST(BattleRules, DropChanceAndNukeDropKinds)
{
    // A chance of p percent succeeds p + 1 times in 100.
    int hits = 0;
    for (int roll = 0; roll < 100; ++roll) {
        hits += BattleRules::chanceHits(roll, 10) ? 1 : 0;
    }
    EXPECT_EQ(hits, 11);
    // The comparison includes the chance itself, so even a chance of 0 succeeds on roll 0.
    EXPECT_TRUE(BattleRules::chanceHits(0, 0));
    EXPECT_FALSE(BattleRules::chanceHits(1, 0));

    // Only certain stage indices drop a nuke, and -1 means none. Index 23 sits between dropping
    // indices yet yields nothing, so the mapping is not a plain range.
    struct Case {
        int stageIndex, kind;
    };
    const Case cases[] = {{21, 4}, {22, 4}, {159, 4}, {27, 3}, {192, 3}, {24, 2}, {187, 2},
                          {38, 1}, {189, 1}, {0, -1}, {23, -1}, {451, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage index " << c.stageIndex);
        EXPECT_EQ(BattleRules::nukeDropKind(c.stageIndex), c.kind);
    }
}

// The boss phase blocks drops first, even for a nuke kill. Nucleus blocks them next, unless a nuke
// made the kill. Only then does the roll count, and a roll equal to the chance succeeds.
TEST(BattleRules, DropsOnKill)
{
    struct Case {
        const char* name;
        int roll, chance;
        bool boss, nucleus, nuke, drops;
    };
    const Case cases[] = {
        {"roll at the chance", 10, 10, false, false, false, true},
        {"roll above the chance", 11, 10, false, false, false, false},
        {"raised chance", 30, 30, false, false, false, true},
        {"no drops in the boss phase", 0, 10, true, false, false, false},
        {"no nuke drops in the boss phase", 0, 10, true, false, true, false},
        {"missile kills in Nucleus drop nothing", 0, 10, false, true, false, false},
        {"nuke kills in Nucleus do drop", 0, 10, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleRules::dropsOnKill(c.roll, c.chance, c.boss, c.nucleus, c.nuke), c.drops);
    }
}

// The percentage counts only when the flag is set: 25 with a 40 % cut loses 10 and leaves 15. The
// result is truncated, then raised to at least 1, so an enemy that gets through always costs
// something, even with 0 attack.
TEST(BattleRules, BottomLineDamage)
{
    EXPECT_EQ(BattleRules::bottomLineDamage(25, false, 40.0f), 25);
    EXPECT_EQ(BattleRules::bottomLineDamage(25, true, 40.0f), 15);
    EXPECT_EQ(BattleRules::bottomLineDamage(25, true, 30.0f), 17); // 17.5 truncated
    EXPECT_EQ(BattleRules::bottomLineDamage(25, true, 100.0f), 1); // at least 1
    EXPECT_EQ(BattleRules::bottomLineDamage(0, false, 0.0f), 1);
}

// The cut is a percentage of the base, and the tutorial halving comes on top: 26 - 50 % = 13, then
// 6.5. A cut of 150 % would give -10 s and is held at 0.
TEST(BattleRules, SkillCooldown)
{
    EXPECT_FLOAT_EQ(BattleRules::skillCooldown(10.0f, 0.0f, false), 10.0f); // no character: 10 s, no cut
    EXPECT_FLOAT_EQ(BattleRules::skillCooldown(26.0f, 50.0f, false), 13.0f);
    EXPECT_FLOAT_EQ(BattleRules::skillCooldown(26.0f, 50.0f, true), 6.5f); // halved in the tutorials
    EXPECT_FLOAT_EQ(BattleRules::skillCooldown(20.0f, 150.0f, false), 0.0f); // never negative
}

TEST(BattleRules, GunAndStageClocks)
{
    // The timer is passed by reference and carries over between calls. 0.25 is exact in binary, so
    // the first call lands precisely on the interval and must not fire; the second reaches 0.5 and
    // does.
    float timer = 0.0f;
    EXPECT_FALSE(BattleRules::stepGun(timer, 0.25f, 0.25f)); // strictly past the interval
    EXPECT_TRUE(BattleRules::stepGun(timer, 0.25f, 0.25f));
    EXPECT_EQ(timer, 0.0f);
    // A frame longer than the interval still fires once, and the rest is dropped.
    EXPECT_TRUE(BattleRules::stepGun(timer, 0.05f, 1.0f));
    EXPECT_EQ(timer, 0.0f);

    EXPECT_FLOAT_EQ(BattleRules::stepStageTimer(60.0f, 0.5f), 59.5f);
    // Must be exactly 0, not slightly below, because the end of a stage is recognised by a timer
    // that has reached 0.
    EXPECT_EQ(BattleRules::stepStageTimer(0.01f, 1.0f / 60.0f), 0.0f);
    EXPECT_EQ(BattleRules::stepStageTimer(0.0f, 1.0f / 60.0f), 0.0f);
}

// Converting a float outside the int range, or NaN, to int is undefined behaviour in C++, so the
// rule has to catch these before the cast. Ordinary values are cut toward zero, so -7.9 becomes -7
// and not -8.
TEST(BattleRules, TruncationSaturates)
{
    EXPECT_EQ(BattleRules::truncToInt(7.9f), 7);
    EXPECT_EQ(BattleRules::truncToInt(-7.9f), -7);
    EXPECT_EQ(BattleRules::truncToInt(3.0e10f), INT_MAX);
    EXPECT_EQ(BattleRules::truncToInt(-3.0e10f), INT_MIN);
    EXPECT_EQ(BattleRules::truncToInt(__builtin_nanf("")), 0);
}

// Slots run from 0 to 2047; the step after the last one reuses slot 0.
TEST(BattleRules, RingIndexWraps)
{
    EXPECT_EQ(nextRingIndex(0), 1);
    EXPECT_EQ(nextRingIndex(2046), 2047);
    EXPECT_EQ(nextRingIndex(2047), 0);
}

} // namespace
