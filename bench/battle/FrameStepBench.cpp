// One frame of a typical battle: a Defence Nomal stage half-way through its
// minute, the gun firing on its own and the wave's enemies falling. What it
// costs is the battle's update (spawner, collision, steering, drops) plus the
// engine's actions and draw list for the live nodes.

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFramesToMidBattle = 112 + 30 * 60; // ready and go, then 30 s of play

ShootingGame* midBattle(engine::HeadlessHost& host)
{
    engine::Random::reseed(5489);
    sceneSwitch(GS_SHOOTING, false);
    host.step();
    auto* game = dynamic_cast<ShootingGame*>(pLayer);
    for (int f = 0; f < kFramesToMidBattle; ++f) {
        game->myHP = 1 << 30; // nothing ends the fight early
        host.step();
    }
    host.clearLog();
    return game;
}

void frameStepTypical(benchmark::State& state)
{
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("battle-frame-bench"), [] { new bench::BenchApp; });
    host.launch();
    bench::freshSave();
    PublicValue::callValue()->setBettleStageInfo(0, 0, 2, 5);
    ShootingGame* game = midBattle(host);
    int frames = 0;
    for (auto _ : state) {
        host.step();
        benchmark::DoNotOptimize(game->enemyTop());
        if (++frames == 600) { // 10 s on: start the same half-minute again
            state.PauseTiming();
            game = midBattle(host);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["enemies"] = game->enemyTop();
    state.counters["missiles"] = game->missileTop();
}

[[maybe_unused]] auto* const kFrameStep =
    benchmark::RegisterBenchmark("Battle/FrameStepTypical", frameStepTypical)->Unit(benchmark::kMicrosecond);

} // namespace
