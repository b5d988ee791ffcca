#pragma once
// Enemy formations of the boss phase: a burst of enemies spawned in one
// frame, or for one pattern a partial heal of the boss, started at a fixed
// interval that shrinks with act, sub-mode and mode. The pattern is drawn
// uniformly from eight each time.
//
// Every pattern first draws r = U(0, 429); patterns 0, 4 and 5 then place
// each enemy at the engine's uniform real draw in [40, 50 + r), one output
// per enemy, in single precision.

#include <vector>

/// One enemy of a formation, in spawn order (funcComObject's arguments).
struct FormationSpawn {
    int kind = 0;
    float fallTime = 0.0f;
    float x = 0.0f;
    int level = 0;
};

/// A formation's content.
struct Formation {
    int pattern = 0;
    bool healsBoss = false;            //!< pattern 6: no enemy, the boss heals
    std::vector<FormationSpawn> spawns; //!< created in this order, in one frame
};

class BattleFormations {
public:
    BattleFormations() = delete;

    static constexpr int kPatterns = 8;
    static constexpr int kHealPattern = 6;

    /// Seconds between formations: 20 - 1.5 x act - 1.5 x sub - 1.2 x mode
    /// in single precision, at least 2.
    [[nodiscard]] static float interval(int main, int sub, int mag);

    /// One frame of the formation clock (comItemGo): the timer always runs;
    /// outside the boss phase nothing starts. When it passes the interval
    /// (strictly) it restarts from 0, draws the pattern U(0, 7) and returns
    /// true with it in pattern.
    static bool step(float& formationTimer, float dt, bool bossFlag, float interval, int& pattern);

    /// The enemies of a pattern (funcComSkill): kind is bossShotKind for
    /// every enemy. Draws r first, for every pattern, then the random columns.
    [[nodiscard]] static Formation build(int pattern, int mag, int sub, int kind);

    /// Enemies of pattern 0, 4 and 5: 5 + 5 x act + 10 x sub.
    [[nodiscard]] static int randomColumnCount(int mag, int sub);
};

// Example: the formation step of the boss phase.
//   int pattern = 0;
//   if (BattleFormations::step(formationTimer, dt, bossFlag, BattleFormations::interval(m, s, a), pattern)) {
//       formationIdx = pattern;
//       const Formation f = BattleFormations::build(formationIdx, bettleMag, bettleSub, bossShotKind);
//       for (const FormationSpawn& e : f.spawns) funcComObject(e.kind, e.fallTime, e.x, e.level);
//       if (f.healsBoss) bossHP = BossFight::healed(bossHP, bossMaxHP);
//   }
