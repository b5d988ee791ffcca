/*
 * Turns the three saved positions of a team into the sums, player stats and cool-down the battle
 * asks for. Lookups go through member first, and its -1 makes the loops skip a position, so
 * character data is read only for ids 0..29. For the player's stats, aircraft and positions each
 * gather one half of the input and PlayerStats::compute joins them.
 */
#include "battle/BattleTeam.hpp"

#include "battle/BattleRules.hpp"
#include "data/GameFile.hpp"

namespace {

constexpr int kCharacterCount = 30;

} // namespace

int BattleTeam::member(const GameFile& file, int teamIdx, int k)
{
    const int c = file.getTeam(teamIdx, k);
    return c >= 0 && c < kCharacterCount ? c : -1;
}

float BattleTeam::sum(const GameFile& file, int teamIdx, float DummyInfo::*stat)
{
    float total = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const int c = member(file, teamIdx, k);
        if (c >= 0) {
            // The caller picks the field by pointer to member, so one loop serves every float
            // stat.
            total += file.getDummyInfo(c).*stat;
        }
    }
    return total;
}

bool BattleTeam::hasMember(const GameFile& file, int teamIdx)
{
    for (int k = 0; k < 3; ++k) {
        if (member(file, teamIdx, k) >= 0) {
            return true;
        }
    }
    return false;
}

PlayerAircraft BattleTeam::aircraft(const GameFile& file)
{
    const AirInfo a = file.getAirInfo();
    return {a.attack, a.hp, a.attackSpeed, a.critChance, a.critPower};
}

PlayerTeam BattleTeam::positions(const GameFile& file, int teamIdx)
{
    // Skipped positions keep their value-initialised entry, and filled ones stay at index k, so a
    // gap does not shift later members.
    PlayerTeam team{};
    for (int k = 0; k < 3; ++k) {
        const int c = member(file, teamIdx, k);
        if (c < 0) {
            continue;
        }
        const DummyInfo d = file.getDummyInfo(c);
        const EquipmentInfo e = file.getEquipmentInfo(PlayerStats::equipmentIndexOf(c));
        PlayerTeamMember& m = team[static_cast<std::size_t>(k)];
        m.present = true;
        m.attack = d.attack;
        m.hp = d.hp;
        m.attackSpeed = d.attackSpeed;
        m.item = d.item;
        // Zero copies still count as owned; only a negative count does not.
        m.equipmentOwned = e.copies >= 0;
        m.equipmentAttack = e.stat[0];
        m.equipmentHP = e.stat[1];
    }
    return team;
}

PlayerStats BattleTeam::playerStats(const GameFile& file, int teamIdx)
{
    return PlayerStats::compute(aircraft(file), positions(file, teamIdx));
}

float BattleTeam::skillCooldown(const GameFile& file, int teamIdx, bool tutorials)
{
    float base = 10.0f;
    float waitSum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const int c = member(file, teamIdx, k);
        if (c < 0) {
            continue;
        }
        const DummyInfo d = file.getDummyInfo(c);
        // The base is overwritten while the waits add up: bases 8 then 12 with waits 5 and 10 give
        // 12 x (1 - 0.15) = 10.2 s.
        base = d.skillWait1;
        waitSum += d.skillWait;
    }
    return BattleRules::skillCooldown(base, waitSum, tutorials);
}
