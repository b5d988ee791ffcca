/*
 * Computes battle damage as pure arithmetic with no stored state. A hit's raw damage comes from
 * missileDamage or nukeDamage, and hpAfterHit then turns it into remaining HP. The one side effect
 * is on the two bonus flags passed by reference, so evaluating the same hit twice can give two
 * different results.
 */
#include "battle/DamageStep.hpp"

#include "battle/BattleRules.hpp"

int DamageStep::elementRelation(int missileElement, int enemyProperty)
{
    // Out-of-range values must leave here first, because the modulo below is only meaningful for
    // 0..2.
    if (missileElement < 0 || missileElement > 2 || enemyProperty < 0 || enemyProperty > 2 ||
        missileElement == enemyProperty) {
        return 0;
    }
    // 0 beats 2, 1 beats 0, 2 beats 1.
    return (missileElement + 2) % 3 == enemyProperty ? 1 : -1;
}

float DamageStep::missileDamage(const DamageParams& p, int roll, bool skillHit, std::uint8_t& bonusH,
                                std::uint8_t& bonusV, int missileElement, int enemyProperty)
{
    float d = static_cast<float>(p.power);
    if (BattleRules::chanceHits(roll, p.critical)) {
        d = d + 0.1f * p.criticalPower * d;
    }
    // A skill hit replaces the value, so a critical added above is lost.
    if (skillHit) {
        d = 0.5f * static_cast<float>(p.skillMult) * static_cast<float>(p.power);
    }
    // Steps compound: power 100 with teamSkill 20 gives 120, then 144 with both flags.
    if (bonusH != 0) {
        d = d + d * 0.01f * p.teamSkill;
        bonusH = 0;
    }
    if (bonusV != 0) {
        d = d + d * 0.01f * p.teamSkill;
        bonusV = 0;
    }
    if (p.damageUp) {
        d = d + d * 0.01f * p.teamSkill;
    }
    const int relation = elementRelation(missileElement, enemyProperty);
    if (relation > 0 && p.teamAddDamage > 0.0f) {
        d = d + d * 0.01f * p.teamAddDamage;
    } else if (relation < 0) {
        d = d - 0.3f * d;
    }
    return d;
}

float DamageStep::nukeDamage(const DamageParams& p)
{
    float d = 0.5f * static_cast<float>(p.skillMult) * static_cast<float>(p.power);
    d = d + 0.01f * p.teamSkill * d;
    return d;
}

std::int32_t DamageStep::hpAfterHit(std::int32_t hp, float damage, std::int32_t armor)
{
    float dealt = damage - static_cast<float>(armor);
    // Written negated so that a NaN also becomes 1.
    if (!(dealt >= 1.0f)) {
        dealt = 1.0f; // every hit takes at least 1 HP, whatever the armour
    }
    return BattleRules::truncToInt(static_cast<float>(hp) - dealt);
}
