// Building the missions screen: the screen with its four lists (the normal
// list filled) and the frame that first shows it, inside a running hub.
// Target: under 8 ms.

#include "menus/MainMenuMission.hpp"
#include "menus/MainUI.hpp"

#include "data/GameFile.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

namespace {

void buildMission(benchmark::State& state)
{
    MainUI* hub = nullptr;
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("mission-bench"),
                              [&hub] { new bench::BenchApp(bench::hubScene(hub)); });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    for (auto _ : state) {
        hub->funcDownMenuBox(MainUIDate::MU_MISSION); // the lobby goes, the missions screen is built
        host.step();
        benchmark::DoNotOptimize(hub->mission());
        if (hub->mission() == nullptr || hub->mission()->table(0)->shownCells().size() != 5) {
            state.SkipWithError("the missions screen was not built");
            break;
        }
        bench::backToLobby(state, *hub, host);
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildMission", buildMission)->Unit(benchmark::kMillisecond);

} // namespace
