/*
 * Computes the numbers of a fight: enemy stats, stage classes, timers, drops and the phase of a
 * frame. Enemy stats pass through ordinaryValues, where baseValues, modeStep, lastStageStep and
 * levelValue rework one set of hp, attack and armor in turn. enemyStats and nucleusTargetStats
 * then override the result for their special cases, and finish narrows it to 32 bits. Nothing is
 * stored here: timers, rolls and flags come from the caller, and stepGun writes its timer back
 * through a reference.
 */
#include "battle/BattleRules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using i64 = std::int64_t;

constexpr i64 kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr i64 kIntMin = std::numeric_limits<std::int32_t>::min();

// Every step saturates: a stored counter or a table level far beyond the
// game's range must give a huge enemy, not a wrapped negative one.
i64 sat(i64 v) { return std::clamp(v, kIntMin, kIntMax); }

// Working values in 64 bits, so that a sum or product can pass the 32-bit range before sat brings
// it back.
struct Values {
    i64 hp, attack, armor;
};

// One mode-step factor of the form x + k (x div d).
i64 plusDiv(i64 x, i64 k, i64 d) { return sat(x + k * (x / d)); }

// Attack sub-mode 0, act index 1, stage 4 gives hp 10 + 4 + 2 + 6 = 22, attack 2 + 2 + 4 = 8 and
// armor 1 + 2 + 0 = 3.
Values baseValues(const BattleSelection& s)
{
    const i64 m = s.main, sub = s.sub, a = s.mag, t = s.stage;
    return {sat(sub + 10 * m + a * (2 * m + 2) + t / 2 + 6), sat((m + 1) + t / 2 + 2 * (sub + a * (m + 1))),
            sat(m + sub + a * (m + 1) + t / 5)};
}

// Reworks v in place for the mode and act; a combination without a branch keeps its base values.
void modeStep(const BattleSelection& s, Values& v)
{
    const i64 a = s.mag;
    if (s.main == BM_RESCUE) {
        const i64 r = s.rescueCnt;
        if (s.sub == 0) {
            // Rescue discards the base values and builds new ones from the rescue counter. A
            // counter of 10 gives hp 10 + 9 + 10 = 29, attack 10 + 4 + 4 = 18 and armor 1 + 0 = 1.
            v = {sat(r + 9 + 2 * (r / 2)), sat(r + 4 + 2 * (r / 5)), sat(r / 10 + 2 * (r / 20))};
        } else if (s.sub == 1) {
            v = {sat(r + 11 + 2 * (r / 2)), sat(r + 7 + 3 * (r / 5)), sat(r / 5 + 2 * (r / 10))};
        }
        return;
    }
    if (s.main == BM_ATTACK) {
        if (s.sub == 0) {
            if (a == 1) {
                // The division truncates, so small values may not grow: hp 22 becomes 22 + 2 x 4 =
                // 30, attack 8 becomes 10 and armor 3 stays 3.
                v = {plusDiv(v.hp, 2, 5), plusDiv(v.attack, 2, 5), plusDiv(v.armor, 2, 5)};
            } else if (a == 2) {
                v = {plusDiv(v.hp, 3, 3), plusDiv(v.attack, 3, 3), plusDiv(v.armor, 3, 3)};
            } else if (a == 3) {
                v = {sat(v.hp * 5), sat(v.attack * 5), sat(v.armor * 5)};
            }
        } else if (s.sub == 2) {
            v = {sat(v.hp * (9 * a + 10)), sat(v.attack * (2 * a + 3)), sat(v.armor * (2 * a + 3))};
        }
        return;
    }
    if (s.main != BM_DEFENCE) {
        return;
    }
    if (s.sub == 0) {
        if (a == 2) {
            v = {plusDiv(v.hp, 1, 10), plusDiv(v.attack, 1, 10), plusDiv(v.armor, 1, 10)};
        } else if (a >= 3) {
            v = {sat(v.hp * 2), plusDiv(v.attack, 1, 4), plusDiv(v.armor, 1, 4)};
        }
    } else if (s.sub == 1) {
        // Act 0 and acts above 4 have no case and keep the base values.
        switch (a) {
        case 1: v = {plusDiv(v.hp, 2, 10), plusDiv(v.attack, 2, 10), plusDiv(v.armor, 4, 10)}; break;
        case 2: v = {plusDiv(v.hp, 3, 5), plusDiv(v.attack, 3, 8), plusDiv(v.armor, 6, 8)}; break;
        case 3: v = {plusDiv(v.hp, 4, 5), plusDiv(v.attack, 4, 8), plusDiv(v.armor, 8, 8)}; break;
        // Act 4 squares its HP on purpose: its enemies are the sponges of the mode.
        case 4: v = {sat(5 * v.hp * (v.hp / 2)), plusDiv(v.attack, 5, 2), plusDiv(v.armor, 10, 2)}; break;
        default: break;
        }
    } else if (s.sub == 2) {
        v = {sat(v.hp * (2 * a + 3)), sat(v.attack + (a + 1) * (v.attack / 2)), sat(v.armor * (a + 2))};
    }
}

void lastStageStep(const BattleSelection& s, Values& v)
{
    const auto all = [&v](i64 k) { v = {sat(v.hp * k), sat(v.attack * k), sat(v.armor * k)}; };
    const auto plusPart = [&v](i64 d) { v = {plusDiv(v.hp, 1, d), plusDiv(v.attack, 1, d), plusDiv(v.armor, 1, d)}; };
    if (s.main == BM_RESCUE) {
        if (s.stage == 5 && (s.sub == 0 || s.sub == 1)) {
            all(s.sub == 0 ? 3 : 4);
        }
        return;
    }
    if (s.main != BM_DEFENCE && s.main != BM_ATTACK) {
        return;
    }
    // Sub-mode 2 gets its raise at stage 12, so its stage 10 enters this branch and leaves
    // unchanged.
    if (s.stage == 10) {
        if ((s.main == BM_ATTACK && s.sub == 0) || (s.main == BM_DEFENCE && (s.sub == 0 || s.sub == 1) && s.mag >= 1)) {
            // A tenth more, truncated: 30 becomes 33, while a value below 10 stays the same.
            plusPart(10);
        }
    } else if (s.stage == 12 && s.sub == 2) {
        if (s.main == BM_ATTACK) {
            if (s.mag == 0) {
                plusPart(2);
            } else {
                v = {sat(v.hp * 6), sat(v.attack * 4), sat(v.armor * 6)};
            }
        } else if (s.mag <= 1) {
            plusPart(2);
        } else {
            all(3);
        }
    }
}

// Growth is gradual up to level 10 and jumps at 11: a value of 30 becomes 30 + 60 = 90 at level 5,
// 150 at level 10 and 30 x 12 = 360 at level 11. Level 0 and below leave it alone.
i64 levelValue(i64 v, int level)
{
    if (level >= 11) {
        return sat(v * (static_cast<i64>(level) + 1));
    }
    if (level >= 1) {
        const float grown = 0.4f * static_cast<float>(level) * static_cast<float>(v);
        return sat(v + BattleRules::truncToInt(grown));
    }
    return v;
}

EnemyStats finish(const Values& v, int level)
{
    EnemyStats out;
    out.hp = static_cast<std::int32_t>(sat(v.hp));
    out.attack = static_cast<std::int32_t>(sat(v.attack));
    out.armor = static_cast<std::int32_t>(sat(v.armor));
    out.fxScale = 0.2f * static_cast<float>(level);
    return out;
}

// The steps can't be swapped freely, because each one truncates what the step before it left.
Values ordinaryValues(const BattleSelection& s, int level)
{
    Values v = baseValues(s);
    modeStep(s, v);
    lastStageStep(s, v);
    v = {levelValue(v.hp, level), levelValue(v.attack, level), levelValue(v.armor, level)};
    return v;
}

} // namespace

int BattleRules::stageIndex(const BattleSelection& sel)
{
    static constexpr int kStagesPerAct[3] = {10, 10, 12};
    int index = 0;
    if (sel.main == BM_DEFENCE || sel.main == BM_ATTACK) {
        if (sel.sub >= 0 && sel.sub <= 2) {
            // Act index 2, stage 3 of sub-mode 2 gives 2 x 12 + 3 - 1 = 26.
            index = static_cast<int>(sat(static_cast<i64>(sel.mag) * kStagesPerAct[sel.sub] + sel.stage - 1));
        }
    } else if (sel.main == BM_RESCUE) {
        index = sel.rescueCnt;
    }
    // Index 450 is never returned; it shares 451 with the index after it.
    return index == 450 ? 451 : index;
}

// Sub-mode 2 and Rescue have a fixed tier, the others rise with the act: Defence sub-mode 0 stays
// at 0 for acts 0 and 1 and reaches 1 at act 2.
int BattleRules::formTier(int main, int sub, int mag)
{
    if (main == BM_RESCUE) {
        return 11;
    }
    if ((main == BM_DEFENCE || main == BM_ATTACK) && sub == 2) {
        return 11;
    }
    if (main == BM_DEFENCE) {
        if (sub == 0) {
            return mag / 2;
        }
        if (sub == 1) {
            return mag + 1;
        }
    } else if (main == BM_ATTACK) {
        if (sub == 0) {
            return mag;
        }
        if (sub == 1) {
            return 2 * mag;
        }
    }
    return 0;
}

int BattleRules::continueCnt(int mag, int stage) { return stage / 3 + mag / 2 + 1; }

// Shares no stage with isTimeOutWinStage: in Defence and Attack stage 10 is the boss and lower
// stages are won on time, while sub-mode 2 belongs to neither.
bool BattleRules::isBossStage(int main, int sub, int stage)
{
    if (sub != 0 && sub != 1) {
        return false;
    }
    if (main == BM_RESCUE) {
        return stage == 5;
    }
    return (main == BM_DEFENCE || main == BM_ATTACK) && stage == 10;
}

bool BattleRules::isTimeOutWinStage(int main, int sub, int stage)
{
    if (main == BM_RESCUE) {
        return stage <= 4;
    }
    return (main == BM_DEFENCE || main == BM_ATTACK) && (sub == 0 || sub == 1) && stage < 10;
}

bool BattleRules::offersRetry(int main, int sub) { return (main == BM_DEFENCE || main == BM_ATTACK) && sub == 0; }

float BattleRules::nucleusFallTime(int main, int stageIndex)
{
    if (main == BM_ATTACK) {
        // Falls by half a unit per stage index and stops at 15 from index 50 on.
        return std::max(15.0f, 40.0f - 0.5f * static_cast<float>(stageIndex));
    }
    return 40.0f;
}

EnemyStats BattleRules::enemyStats(const BattleSelection& sel, int level)
{
    Values v = ordinaryValues(sel, level);
    if (sel.main == BM_ATTACK && sel.sub == 1) {
        // Swoop enemies ignore the mode and level tables; only the stage counts.
        const i64 t = sel.stage, a = sel.mag;
        v = {sat(t + 10 * a + 30), sat(t + 10 * a), 0};
        // In act index 1 the stage 10 values are hp 50 and attack 20, raised here to 75 and 30,
        // with armor 10. The level still reaches fxScale through finish.
        if (sel.stage == 10) {
            v = {plusDiv(v.hp, 1, 2), plusDiv(v.attack, 1, 2), 10};
        }
    }
    return finish(v, level);
}

EnemyStats BattleRules::nucleusTargetStats(const BattleSelection& sel, int level, int stageIndex)
{
    Values v = ordinaryValues(sel, level);
    const i64 k = stageIndex;
    // The bands replace the ordinary values; indexes 23 and 35 match none of them and keep what
    // ordinaryValues gave.
    if (k <= 10) {
        v = {sat(6000 + 1000 * k), 999999, sat(20 + 2 * k)};
    } else if (k <= 22) {
        v = {sat(8000 + 2000 * k), 999999, sat(30 + 3 * k)};
    } else if (k >= 24 && k != 35) {
        v = {sat(10000 + 3000 * k), 999999, sat(40 + 4 * k)};
    }
    // Runs after the bands, so it raises their result: index 11 has hp 30000 and armor 63, which
    // become 60000 and 63 + 31 = 94.
    if (k == 11 || k == 23 || k == 35) {
        v.hp = sat(v.hp * 2);
        v.armor = plusDiv(v.armor, 1, 2);
    }
    return finish(v, level);
}

float BattleRules::enemyScale(int level)
{
    return level >= 1 ? 0.5f + 0.1f * static_cast<float>(level) : 0.5f;
}

float BattleRules::nucleusTargetScale(int stageIndex)
{
    if (stageIndex < 3) {
        return 0.4f;
    }
    // Grows by 0.1 every three indexes: 8 gives 0.6, and the cap of 1.5 is reached at 33.
    return std::min(1.5f, 0.4f + 0.1f * static_cast<float>(stageIndex / 3));
}

int BattleRules::enemyProperty(int kind) { return kind >= 0 && kind <= 2 ? kind : -1; }

float BattleRules::barWidth(float full, int maxHP, int hp)
{
    // This test also keeps the division below from meeting a maximum of 0.
    if (maxHP <= 0 || hp <= 0) {
        return 0.0f;
    }
    return full / static_cast<float>(maxHP) * static_cast<float>(hp);
}

int BattleRules::nukeDropKind(int stageIndex)
{
    switch (stageIndex) {
    case 21: case 22: case 159:
        return 4;
    case 27: case 192:
        return 3;
    case 24: case 55: case 66: case 154: case 155: case 156: case 180: case 182: case 183: case 184: case 186:
    case 187:
        return 2;
    case 38: case 68: case 81: case 98: case 120: case 150: case 151: case 152: case 153: case 158: case 161:
    case 181: case 188: case 189:
        return 1;
    default:
        return -1;
    }
}

bool BattleRules::dropsOnKill(int roll, int dropChance, bool bossPhase, bool nucleusBattle, bool nukePath)
{
    // The boss phase rules out a drop whatever the path; nukePath matters only in a nucleus
    // battle.
    if (bossPhase || (nucleusBattle && !nukePath)) {
        return false;
    }
    return chanceHits(roll, dropChance);
}

std::int32_t BattleRules::bottomLineDamage(std::int32_t attack, bool shield, float teamSkill)
{
    std::int32_t d = attack;
    if (shield) {
        // teamSkill is a percentage: 50 turns an attack of 40 into 20. A cut of 100 or more ends
        // at the minimum of 1 below.
        const float cut = 1.0f - 0.01f * teamSkill;
        d = truncToInt(static_cast<float>(d) * cut);
    }
    return d < 1 ? 1 : d;
}

float BattleRules::skillCooldown(float base, float waitSum, bool tutorials)
{
    float d = base * (1.0f - 0.01f * waitSum);
    if (tutorials) {
        d *= 0.5f;
    }
    // A cut of 100 % or more would give a negative duration: the skill is simply ready.
    return d > 0.0f ? d : 0.0f;
}

bool BattleRules::stepGun(float& gunTimer, float interval, float dt)
{
    gunTimer += dt;
    // The timer restarts at 0 and the excess is dropped, so one call fires at most once: 0.4 + 0.3
    // against an interval of 0.5 fires and loses 0.2.
    if (gunTimer > interval) {
        gunTimer = 0.0f;
        return true;
    }
    return false;
}

float BattleRules::stepStageTimer(float playTime, float dt)
{
    const float t = playTime - dt;
    return t < 0.0f ? 0.0f : t;
}

// The order of the tests is the priority, and the first match wins. BossTrigger needs bossFlag
// unset, so it stops being reported once the caller sets the flag. A visible result takes
// precedence over the boss fight and the shop.
FramePhase BattleRules::framePhase(bool bossWarningVisible, float playTime, bool bossFlag, bool bossStage,
                                   bool resultVisible, bool shopVisible)
{
    if (bossWarningVisible) {
        return FramePhase::BossWarning;
    }
    if (playTime <= 0.0f && !bossFlag && bossStage) {
        return FramePhase::BossTrigger;
    }
    if (bossFlag && !resultVisible) {
        return FramePhase::BossFight;
    }
    if (resultVisible) {
        return FramePhase::ResultPoll;
    }
    if (shopVisible) {
        return FramePhase::ShopOpen;
    }
    return FramePhase::Normal;
}

std::int32_t BattleRules::truncToInt(float v)
{
    // NaN is the one value that differs from itself; it has to be caught first, since both range
    // tests below are false for it.
    if (!(v == v)) {
        return 0;
    }
    // Converting a float outside the int range is undefined in C++. The bound is 2^31 because the
    // largest int has no exact float.
    if (v >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(v);
}
