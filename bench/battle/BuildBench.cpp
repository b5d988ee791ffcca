// Building the battle layer: the switch into the battle state, from the
// selection to the first frame of the new scene (the old one released).
// Target: under 16 ms, one frame.

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void battleBuild(benchmark::State& state)
{
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("battle-bench"), [] { new bench::BenchApp; });
    host.launch();
    bench::freshSave();
    engine::Random::reseed(5489);
    // Defence Nomal act 5 stage 10: the largest fixed wave table and a boss stage.
    PublicValue::callValue()->setBettleStageInfo(0, 0, 5, 10);
    for (auto _ : state) {
        sceneSwitch(GS_SHOOTING, false);
        host.step(); // the new scene takes over; the old one is released
        benchmark::DoNotOptimize(pLayer);
        host.clearLog();
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Battle/Build", battleBuild)->Unit(benchmark::kMillisecond);

} // namespace
