#pragma once
// The battle's damage formula, shared by missile hits, skill hits and the
// nuke. Everything runs in single precision in the game's order of steps;
// the caller draws the critical roll (0..99) and applies the result.

#include <cstdint>

/// The attacker's side of a hit: the player's values and the team sums.
struct DamageParams {
    std::int32_t power = 0;       //!< myPower
    std::int32_t critical = 0;    //!< myCritical, percent
    float criticalPower = 0.0f;   //!< myCriticalPower
    std::int32_t skillMult = 1;   //!< skillMult
    float teamSkill = 0.0f;       //!< team sum of the skill percentages
    float teamAddDamage = 0.0f;   //!< team sum of the element damage percentages
    bool damageUp = false;        //!< damage-up skill active
};

class DamageStep {
public:
    DamageStep() = delete;

    /// +1 when element m beats p, -1 when p beats m, 0 otherwise (also for -1).
    [[nodiscard]] static int elementRelation(int missileElement, int enemyProperty);

    /// Damage of one missile or skill hit before armour. A set bonus flag adds
    /// the team's skill percentage once and is cleared here (one-shot).
    [[nodiscard]] static float missileDamage(const DamageParams& p, int roll, bool skillHit, std::uint8_t& bonusH,
                                             std::uint8_t& bonusV, int missileElement, int enemyProperty);

    /// Damage of the nuke's hit before armour: no critical, bonus or element step.
    [[nodiscard]] static float nukeDamage(const DamageParams& p);

    /// HP after a hit: trunc(hp - max(1, damage - armour)), in single precision.
    [[nodiscard]] static std::int32_t hpAfterHit(std::int32_t hp, float damage, std::int32_t armor);
};
