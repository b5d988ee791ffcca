#pragma once
// The boss fight's numbers: the boss's hit points, armour, launch interval
// and picture by mode and act, the enemies it launches, its moves, and what
// a missile, the nuke skill, the bomb item and the heal formation do to its
// hit points. The battle layer builds the nodes and runs the actions.
//
// The tables have 20 rows; an act outside them reads the nearest row.

#include <cstdint>

/// The boss of one battle, set when the warning ends.
struct BossNumbers {
    std::int32_t maxHP = 0;     //!< bossMaxHP = bossHP at the start: 150 x T[act]
    std::int32_t armor = 0;     //!< bossArmor: A[act]
    float fireInterval = 0.0f;  //!< bossFireInterval: b - (act + 1) x f, at least 0.1 s
    std::int32_t bossType = 0;  //!< p, the picture number
    std::int32_t picture = 0;   //!< "shooting/enemy_%d" of p mod 5
    float scale = 1.0f;         //!< 0.8 for p 2 and 4
    bool spreadLaunches = false; //!< p 4 launches from four columns
};

/// One enemy the boss launches (every stat at least 1).
struct LaunchStats {
    std::int32_t hp = 1;
    std::int32_t attack = 1;
    std::int32_t armor = 1;
};

class BossFight {
public:
    BossFight() = delete;

    /// Boss numbers for the selection; rescueCnt is the sub-mode's rescue counter.
    [[nodiscard]] static BossNumbers numbers(int main, int sub, int mag, int rescueCnt);

    /// Launch-table row: min(19, 2 x (main + act + sub)).
    [[nodiscard]] static int launchRow(int main, int sub, int mag);
    [[nodiscard]] static LaunchStats launchStats(int main, int sub, int mag);

    /// Sideways offset of a launch: one of -40, -14, 14, 40 when the launches
    /// spread (one draw), else 0 without a draw.
    [[nodiscard]] static float launchOffset(bool spread);

    /// Target x of the next move, 50..479 (one draw).
    [[nodiscard]] static float moveX();
    /// Seconds of the next move: 1 + U(0, 14 - formTier) (one draw; 1 s when
    /// the range is empty).
    [[nodiscard]] static float moveSeconds(int formTier);

    /// A missile hit: the player's power, raised by the critical bonus when
    /// roll (0..99) is at or below the critical chance, less armour, at least
    /// 1. Returns the new hit points, 0 once below 1.
    [[nodiscard]] static std::int32_t missileHit(std::int32_t bossHP, int myPower, int roll, int myCritical,
                                                 float myCriticalPower, std::int32_t armor);
    /// The nuke skill: skillMult x 0.5 x power, plus the team's skill percent
    /// of it, less armour, at least 1. New hit points, 0 once below 1.
    [[nodiscard]] static std::int32_t nukeSkillHit(std::int32_t bossHP, int skillMult, int myPower, float teamSkill,
                                                   std::int32_t armor);
    /// The bomb item: skillMult x 0.5 x power less armour, at least 1, with no
    /// team bonus. New hit points, 0 once below 1.
    [[nodiscard]] static std::int32_t bombHit(std::int32_t bossHP, int skillMult, int myPower, std::int32_t armor);

    /// The heal formation: a quarter of the maximum (integer division) back,
    /// never above the maximum.
    [[nodiscard]] static std::int32_t healed(std::int32_t bossHP, std::int32_t bossMaxHP);
};

// Example: the boss set-up when the warning ends.
//   const BossNumbers b = BossFight::numbers(bettleMain, bettleSub, bettleMag, file->getRescueStageCnt(bettleSub));
//   bossMaxHP = bossHP = b.maxHP; bossArmor = b.armor; bossFireInterval = b.fireInterval; bossType = b.bossType;
