// One collision pass over full rings: 2,048 enemies and 2,048 missiles.
// Target: under 2 ms per pass (the frame is 16.7 ms and the pass runs every
// frame of the fight).

#include "battle/CollisionPass.hpp"
#include "battle/DamageStep.hpp"
#include "engine/Random.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The battle's rings and a damage hook doing what the game does per hit:
// critical roll, damage step, HP update, missile removed, kill on HP 0.
struct BenchRings {
    std::uint8_t enemyAlive[kRingSize];
    CollisionBox enemyBox[kRingSize];
    std::int32_t enemyHP[kRingSize];
    std::int32_t enemyArmor[kRingSize];
    std::uint8_t missileAlive[kRingSize];
    std::uint8_t missileBonusH[kRingSize];
    std::uint8_t missileBonusV[kRingSize];
    std::int32_t missileElement[kRingSize];
    CollisionBox missileBox[kRingSize];
    DamageParams params;
    int kills = 0;

    // Every enemy overlaps every missile: all near the screen's centre.
    void fill(float missileShiftY)
    {
        for (int i = 0; i < kRingSize; ++i) {
            const float x = 200.0f + static_cast<float>(i % 64);
            const float y = 400.0f + static_cast<float>(i / 64);
            enemyAlive[i] = 1;
            enemyBox[i] = {x, y, x + 50.0f, y + 50.0f};
            enemyHP[i] = 40;
            enemyArmor[i] = 1;
            missileAlive[i] = 1;
            missileBonusH[i] = static_cast<std::uint8_t>(i % 2);
            missileBonusV[i] = 0;
            missileElement[i] = i % 3;
            const float mx = 230.0f + static_cast<float>(i % 32);
            const float my = 420.0f + static_cast<float>(i % 16) + missileShiftY;
            missileBox[i] = {mx, my, mx + 35.5f, my + 78.0f};
        }
        params.power = 13;
        params.critical = 10;
        params.criticalPower = 2.0f;
        params.teamSkill = 12.0f;
        params.teamAddDamage = 5.0f;
        kills = 0;
    }

    void gunHit(int i) { enemyAlive[i] = 0; }

    bool missileHit(int i, int j)
    {
        const int roll = static_cast<int>(engine::Random::next() & 127u) % 100;
        const float d = DamageStep::missileDamage(params, roll, false, missileBonusH[j], missileBonusV[j],
                                                  missileElement[j], i % 3);
        enemyHP[i] = DamageStep::hpAfterHit(enemyHP[i], d, enemyArmor[i]);
        missileAlive[j] = 0;
        if (enemyHP[i] <= 0) {
            enemyHP[i] = 0;
            enemyAlive[i] = 0;
            ++kills;
            return true;
        }
        return false;
    }

    CollisionPass::Rings view() const { return {enemyAlive, enemyBox, missileAlive, missileBox}; }
};

void runPass(benchmark::State& state, float missileShiftY)
{
    auto rings = std::make_unique<BenchRings>();
    auto pass = std::make_unique<CollisionPass>();
    const CollisionBox gun[3] = {{255, 100, 285, 200}, {222, 120, 318, 150}, {245, 100, 295, 150}};
    engine::Random::reseed(5489);
    int kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rings->fill(missileShiftY);
        state.ResumeTiming();
        pass->run(rings->view(), gun, 3, *rings);
        kills = rings->kills;
        benchmark::DoNotOptimize(rings->enemyHP);
    }
    state.counters["kills"] = kills;
}

// Every pair overlaps: the missiles are used up by the first enemies.
void collisionFullRings(benchmark::State& state) { runPass(state, 0.0f); }

// Same columns, rows apart: every enemy faces all 2,048 live missiles and
// none hits (the filter's worst case short of a real overlap).
void collisionFullRingsNoHit(benchmark::State& state) { runPass(state, 300.0f); }

[[maybe_unused]] auto* const kFull =
    benchmark::RegisterBenchmark("Battle/CollisionFullRings", collisionFullRings)->Unit(benchmark::kMillisecond);
[[maybe_unused]] auto* const kNoHit = benchmark::RegisterBenchmark("Battle/CollisionFullRingsNoHit",
                                                                   collisionFullRingsNoHit)
                                          ->Unit(benchmark::kMillisecond);

} // namespace
