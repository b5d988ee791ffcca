// Building the troops screen over a full inventory (30 characters, each in
// the list with its portrait) and running its first frame. Target: under 8 ms.

#include "menus/MainMenuTroops.hpp"
#include "menus/MainUI.hpp"

#include "data/GameFile.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

namespace {

/// A full inventory: 30 characters of every property and type, two of them in teams.
void fillInventory(GameFile& save)
{
    for (int i = 0; i < 30; ++i) {
        save.setDummyInven(i, i);
        DummyInfo d = save.getDummyInfo(i);
        d.level = 1 + i;
        d.property = i % 3;
        d.type = i % 6;
        d.copies = 0;
        save.setDummyInfo(i, d);
    }
    save.setTeam(0, 0, 3);
    save.setTeam(1, 0, 4);
    save.setProcureTeamIdx(0, 1);
}

void buildTroops(benchmark::State& state)
{
    MainUI* hub = nullptr;
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("troops-bench"),
                              [&hub] { new bench::BenchApp(bench::hubScene(hub, fillInventory)); });
    host.launch();
    host.step();
    engine::Random::reseed(5489);
    for (auto _ : state) {
        MainMenuTroops* troops = hub->addChild(engine::make<MainMenuTroops>(hub));
        troops->funcTitleMenu(1); // the full list, every row built
        host.step();
        benchmark::DoNotOptimize(troops);
        state.PauseTiming();
        troops->removeFromParent();
        host.step(); // released
        host.clearLog();
        state.ResumeTiming();
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildTroops", buildTroops)->Unit(benchmark::kMillisecond);

} // namespace
