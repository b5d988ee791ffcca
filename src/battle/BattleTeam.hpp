#pragma once
// The team taken into battle, read from the save at each use: its three
// positions, the team sums of a character stat (skill, addDamage, ...) and
// the player's stats at battle start. Nothing is cached, so a value the
// battle reads always matches the save.

#include "battle/PlayerStats.hpp"
#include "data/DummyInfo.hpp"

class GameFile;

class BattleTeam {
public:
    BattleTeam() = delete;

    /// Character id at position k (0..2) of team teamIdx, or -1 for an empty
    /// position or an id outside 0..29.
    [[nodiscard]] static int member(const GameFile& file, int teamIdx, int k);

    /// A character stat added over the filled positions, in position order, as a float.
    [[nodiscard]] static float sum(const GameFile& file, int teamIdx, float DummyInfo::*stat);

    /// True when at least one position holds a character.
    [[nodiscard]] static bool hasMember(const GameFile& file, int teamIdx);

    /// The aircraft and the three positions (with their equipment) as the
    /// player-stats computation takes them.
    [[nodiscard]] static PlayerAircraft aircraft(const GameFile& file);
    [[nodiscard]] static PlayerTeam positions(const GameFile& file, int teamIdx);

    /// PlayerStats::compute over the save's aircraft and team.
    [[nodiscard]] static PlayerStats playerStats(const GameFile& file, int teamIdx);

    /// Skill cool-down in seconds: the base of the last filled position (10 s
    /// for a team without characters), cut by the sum of the wait percentages,
    /// halved during the tutorials.
    [[nodiscard]] static float skillCooldown(const GameFile& file, int teamIdx, bool tutorials);
};
