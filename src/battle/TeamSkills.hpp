#pragma once
// The 14 team skills: which operation each skill index runs, the sound that
// follows it, and the numbers of their effects. S is the team sum of the
// characters' `skill` stat, read from the save at every use.
//
// All arithmetic is single precision in the order the game has always used,
// truncated toward zero where an int results.

#include <cstdint>

/// The operation a skill index runs.
enum class SkillOp : std::uint8_t {
    Heal,          //!< 0: funcDummyHPUP + heal effect
    Nuke,          //!< 1: funcDummyHack
    SupportFire,   //!< 2: funcDummyHorizontal
    RapidFire,     //!< 3: funcDummyVertical
    TargetDamage,  //!< 4: funcDummyHackHpDown (Nucleus target)
    TimeDown,      //!< 5: funcDummyPlayTimeDown
    Shield,        //!< 6: funcDummyDiageDown
    DamageUp,      //!< 7: funcDummyDiageUP
    AttackAll,     //!< 8..10: a skill hit on every live enemy, then the flames
    EnemyStop,     //!< 11: funcDummyMissailStop
    TargetStop,    //!< 12: funcDummyHackStop
    DropChance,    //!< 13: funcDummyGameMoneyUP
    None,          //!< an index outside the table (an edited save): nothing happens
};

/// One row of the skill table.
struct SkillRow {
    SkillOp op;
    int soundAfter; //!< effect sound played after the operation, -1 none
    int variant;    //!< colour of the attack on all (0 fire, 1 water, 2 forest), else -1
};

/// Flame colour of the attack on all, by variant.
struct SkillColor {
    std::uint8_t r, g, b;
};

class TeamSkills {
public:
    TeamSkills() = delete;

    static constexpr int kSkillCount = 14;
    static constexpr float kTimedSeconds = 3.0f; //!< shield, damage up and drop chance last this long

    /// Row of skill index i; an index outside 0..13 runs skill 0.
    [[nodiscard]] static SkillRow skill(int skillIdx);
    [[nodiscard]] static SkillColor flameColor(int variant);

    /// min(max, trunc(hp + factor x 0.1 x max)): the heal skill with factor
    /// S + 1, the heal pickup with healLevel + 1.
    [[nodiscard]] static std::int32_t healedHP(std::int32_t myHP, std::int32_t myMaxHP, float factor);

    /// Time down applies while the stage timer runs and outside the Nucleus sub-mode.
    [[nodiscard]] static bool timeDownApplies(float playTime, int bettleSub);
    /// Seconds time down removes: 0.1 + 0.1 x 0.01 x S, at most 10.
    [[nodiscard]] static float timeDownSeconds(float teamSkill);

    /// Seconds the stop skills hold enemies: 2.5, or min(10, 2.5 + 2.5 x 0.01 x S) for S above 0.
    [[nodiscard]] static float stopSeconds(float teamSkill);

    /// Drop chance in percent while the drop skill runs: trunc(20 + 0.01 x S x 20) for S above 0, else 20.
    [[nodiscard]] static std::int32_t dropChance(float teamSkill);
    /// Drop chance once the drop skill ends (not the value it had before).
    static constexpr std::int32_t kDropChanceBase = 10;

    /// The Nucleus target exists: a Nucleus battle whose target was spawned
    /// and still lives in ring entry 0. The target skills do nothing otherwise.
    [[nodiscard]] static bool targetExists(bool nucleusFlag, bool hackSpawned, bool targetAlive);
    /// The target's HP after the target-damage skill: trunc(hp - 0.1 x max).
    [[nodiscard]] static std::int32_t targetHPAfterSkill(std::int32_t hp, std::int32_t maxHP);
};

// Example: the heal skill.
//   const float s = BattleTeam::sum(*file, teamIdx, &DummyInfo::skill);
//   myHP = TeamSkills::healedHP(myHP, myMaxHP, s + 1.0f);
