/*
 * Derives the player's starting combat values from the aircraft and the team. Each team-based
 * formula first adds one percentage over the present members, then applies that single sum to a
 * base value, so members' bonuses add up instead of compounding. Nothing is cached: compute calls
 * the formulas once and returns a plain value object.
 */
#include "battle/PlayerStats.hpp"

#include "battle/BattleRules.hpp"

namespace {

// Team sums run over the positions in order, in single precision; the order
// of the additions is part of the result.
template <class Field>
float teamSum(const PlayerTeam& team, Field field)
{
    float sum = 0.0f;
    for (const PlayerTeamMember& m : team) {
        if (m.present) {
            sum += field(m);
        }
    }
    return sum;
}

} // namespace

float PlayerStats::raiseByPercent(float p, float sum)
{
    // Scaling the sum first is deliberate; regrouping the product can change the rounding and so
    // the truncated result.
    const float part = 0.01f * sum;
    return p + part * p;
}

std::int32_t PlayerStats::power(const PlayerAircraft& air, const PlayerTeam& team)
{
    const float sum = teamSum(team, [](const PlayerTeamMember& m) {
        return m.equipmentOwned ? m.attack + m.equipmentAttack : m.attack;
    });
    return BattleRules::truncToInt(raiseByPercent(air.attack, sum));
}

std::int32_t PlayerStats::maxHP(const PlayerAircraft& air, const PlayerTeam& team)
{
    const float sum =
        teamSum(team, [](const PlayerTeamMember& m) { return m.equipmentOwned ? m.hp + m.equipmentHP : m.hp; });
    return BattleRules::truncToInt(raiseByPercent(air.hp, sum));
}

float PlayerStats::timeItem(const PlayerTeam& team)
{
    const float sum = teamSum(team, [](const PlayerTeamMember& m) { return m.item; });
    // The base is 0.1 s, so a sum of 50 gives 0.15 s.
    return raiseByPercent(0.1f, sum);
}

float PlayerStats::fireInterval(const PlayerAircraft& air, const PlayerTeam& team)
{
    const float sum = teamSum(team, [](const PlayerTeamMember& m) { return m.attackSpeed; });
    const float part = 0.01f * sum;
    // A bonus shortens the interval: 0.2 s with a sum of 50 gives 0.1 s, while a sum of 100 gives
    // 0 and is raised to the minimum.
    const float interval = air.attackSpeed - part * air.attackSpeed;
    // A NaN from a broken save must not stop the gun for good.
    return interval >= kMinFireInterval ? interval : kMinFireInterval;
}

PlayerStats PlayerStats::compute(const PlayerAircraft& air, const PlayerTeam& team)
{
    PlayerStats s;
    s.myPower = power(air, team);
    s.myHP = s.myMaxHP = maxHP(air, team);
    s.myCritical = BattleRules::truncToInt(air.critChance);
    s.myCriticalPower = air.critPower;
    s.timeItemSec = timeItem(team);
    s.myFireInterval = fireInterval(air, team);
    return s;
}
