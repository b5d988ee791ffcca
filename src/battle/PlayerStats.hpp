#pragma once
// The player's fighting values, computed once at battle start from the
// aircraft and the three team positions. Every formula runs in single
// precision in the order the game has always used (p + (0.01 x sum) x p), so
// the truncated results match the ones players know: aircraft attack 10 with
// a team attack sum of 60 gives 16, not 15.

#include <array>
#include <cstdint>

/// The aircraft values the battle reads (the save's aircraft record).
struct PlayerAircraft {
    float attack = 0.0f;      //!< attack power
    float hp = 0.0f;          //!< maximum HP
    float attackSpeed = 0.0f; //!< seconds between shots
    float critChance = 0.0f;  //!< percent
    float critPower = 0.0f;   //!< a critical hit adds 0.1 x this x the damage
};

/// One team position: its character's percentages and its equipment's.
struct PlayerTeamMember {
    bool present = false;          //!< false for an empty position: it adds nothing
    float attack = 0.0f;           //!< attack bonus, percent
    float hp = 0.0f;               //!< HP bonus, percent
    float attackSpeed = 0.0f;      //!< fire-rate bonus, percent
    float item = 0.0f;             //!< item effect bonus, percent
    bool equipmentOwned = false;   //!< equipment counts only when owned
    float equipmentAttack = 0.0f;  //!< equipment stat 0, percent
    float equipmentHP = 0.0f;      //!< equipment stat 1, percent
};

using PlayerTeam = std::array<PlayerTeamMember, 3>;

class PlayerStats {
public:
    // The values the aircraft and the team decide; the battle's other start
    // values are constants of the battle layer itself.
    std::int32_t myPower = 0;
    std::int32_t myHP = 0;
    std::int32_t myMaxHP = 0;
    std::int32_t myCritical = 0;
    float myCriticalPower = 0.0f;
    float timeItemSec = 0.0f;
    float myFireInterval = 0.0f;

    /// Shortest time between two shots, whatever the fire-rate bonus.
    static constexpr float kMinFireInterval = 0.05f;

    /// All values, in the order the battle has always computed them.
    [[nodiscard]] static PlayerStats compute(const PlayerAircraft& air, const PlayerTeam& team);

    /// Attack power: aircraft attack raised by the team's attack and equipment percentages.
    [[nodiscard]] static std::int32_t power(const PlayerAircraft& air, const PlayerTeam& team);
    /// Maximum HP: aircraft HP raised by the team's HP and equipment percentages.
    [[nodiscard]] static std::int32_t maxHP(const PlayerAircraft& air, const PlayerTeam& team);
    /// Seconds the time item takes off the stage timer.
    [[nodiscard]] static float timeItem(const PlayerTeam& team);
    /// Seconds between shots, never below kMinFireInterval.
    [[nodiscard]] static float fireInterval(const PlayerAircraft& air, const PlayerTeam& team);

    /// p raised by sum percent, as p + (0.01 x sum) x p in single precision.
    [[nodiscard]] static float raiseByPercent(float p, float sum);

    /// The equipment record that belongs to a character: c / 2 + c % 2.
    [[nodiscard]] static constexpr int equipmentIndexOf(int characterId)
    {
        return characterId / 2 + characterId % 2;
    }
};
