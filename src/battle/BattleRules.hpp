#pragma once
// The battle's rules of numbers that need no node: the stage index and mode
// values taken from the selection, the stage kinds that decide how a battle
// ends, the stats and scale of a new enemy, bar widths and drop choices.
// ShootingGame calls these with its own members; keeping them here lets the
// tables be checked case by case without building a scene.

#include <cstdint>

/// Number of entries of each battle ring (enemies, missiles, drops).
constexpr int kRingSize = 2048;

/// The entry after i; the rings wrap from 2047 to 0.
[[nodiscard]] constexpr int nextRingIndex(int i) { return i >= kRingSize - 1 ? 0 : i + 1; }

/// Battle modes as the selection stores them.
enum BettleMode : int { BM_DEFENCE = 0, BM_ATTACK = 1, BM_RESCUE = 2 };

/// The selected battle: mode, sub-mode, act (from 0), stage (from 1), and the
/// rescue counter of the sub-mode (Rescue battles count stages with it).
struct BattleSelection {
    int main = 0;
    int sub = 0;
    int mag = 0;
    int stage = 1;
    int rescueCnt = 0;
};

/// Hit points, attack and armour of one enemy, with its explosion growth.
struct EnemyStats {
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t armor = 0;
    float fxScale = 0.0f; //!< 0.2 x level
};

/// What the per-frame step does in one frame, decided by the overlays and flags.
enum class FramePhase {
    BossWarning, //!< the warning plays: nothing advances
    BossTrigger, //!< the stage timer ran out on a boss stage: start the boss phase
    BossFight,   //!< gun, boss launches, boss collision, formations
    ResultPoll,  //!< result screen up: only the purchase poll
    ShopOpen,    //!< shop panel without result: nothing
    Normal,      //!< gun, timer, spawner, collision, pickup
};

class BattleRules {
public:
    BattleRules() = delete;

    /// The wave-table index: act x {10, 10, 12}[sub] + stage - 1 for Defence and
    /// Attack, the rescue counter for Rescue, 0 for anything else; 450 becomes 451.
    [[nodiscard]] static int stageIndex(const BattleSelection& sel);

    /// The kind passed for the Nucleus target and the boss's move spread.
    [[nodiscard]] static int formTier(int main, int sub, int mag);

    /// Continue price multiplier at battle start: stage / 3 + act / 2 + 1.
    [[nodiscard]] static int continueCnt(int mag, int stage);

    /// Stages that end in a boss fight once the stage timer runs out.
    [[nodiscard]] static bool isBossStage(int main, int sub, int stage);

    /// Stages won when the stage timer runs out (neither boss nor Nucleus).
    [[nodiscard]] static bool isTimeOutWinStage(int main, int sub, int stage);

    /// Retry is offered in the pause menu only for the Nomal sub-mode of
    /// Defence and Attack.
    [[nodiscard]] static bool offersRetry(int main, int sub);

    /// Fall time of the Nucleus target in seconds.
    [[nodiscard]] static float nucleusFallTime(int main, int stageIndex);

    /// Stats of a new ordinary enemy of the given level (mode, last-stage,
    /// level and Swoop steps). Values saturate instead of overflowing.
    [[nodiscard]] static EnemyStats enemyStats(const BattleSelection& sel, int level);

    /// Stats of the Nucleus target: the ordinary stats replaced by the
    /// stage-index rows (indices 23 and 35 keep them), then the last-act boost.
    [[nodiscard]] static EnemyStats nucleusTargetStats(const BattleSelection& sel, int level, int stageIndex);

    /// Picture scale of an ordinary enemy: 0.5, or 0.5 + 0.1 x level from level 1.
    [[nodiscard]] static float enemyScale(int level);

    /// Picture scale of the Nucleus target: 0.4 + 0.1 x (index / 3), at most 1.5.
    [[nodiscard]] static float nucleusTargetScale(int stageIndex);

    /// Element of an enemy created with a kind: kinds 0..2 name the element,
    /// any other kind (the Nucleus target) has none (-1).
    [[nodiscard]] static int enemyProperty(int kind);

    /// Width of a bar that is `full` points long at maximum: full / max x hp,
    /// 0 when the maximum is 0 or less or hp is not positive.
    [[nodiscard]] static float barWidth(float full, int maxHP, int hp);

    /// A chance of `percent` succeeds for a roll 0..99 at or below it (p + 1 in 100).
    [[nodiscard]] static bool chanceHits(int roll, int percent) { return roll <= percent; }

    /// Drop kind of a kill by the nuke path at a stage index, or -1 when the
    /// kind is drawn (0..4).
    [[nodiscard]] static int nukeDropKind(int stageIndex);

    /// Whether a kill drops an item. Never during the boss phase; the missile
    /// and skill path drops nothing in a Nucleus battle, the nuke path does.
    [[nodiscard]] static bool dropsOnKill(int roll, int dropChance, bool bossPhase, bool nucleusBattle,
                                          bool nukePath);

    /// Damage an enemy deals at the bottom line: its attack, cut by the team's
    /// skill percentage while the shield is up, at least 1.
    [[nodiscard]] static std::int32_t bottomLineDamage(std::int32_t attack, bool shield, float teamSkill);

    /// Skill cool-down in seconds: base x (1 - 0.01 x waitSum), halved during
    /// the tutorials, never negative.
    [[nodiscard]] static float skillCooldown(float base, float waitSum, bool tutorials);

    /// Advances the gun's clock; true when a shot is due. Strictly past the
    /// interval, and the rest of the frame is dropped: one shot per frame at most.
    [[nodiscard]] static bool stepGun(float& gunTimer, float interval, float dt);

    /// The stage timer after a frame: never below 0.
    [[nodiscard]] static float stepStageTimer(float playTime, float dt);

    /// Which phase the per-frame step runs.
    [[nodiscard]] static FramePhase framePhase(bool bossWarningVisible, float playTime, bool bossFlag,
                                               bool bossStage, bool resultVisible, bool shopVisible);

    /// Converts toward zero, saturating at the int range (NaN gives 0).
    [[nodiscard]] static std::int32_t truncToInt(float v);
};
