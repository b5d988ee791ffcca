// Building the shop: the hub's switch to the shop menu (every page, both
// lists, the first package cells) and the first frame after it. Target:
// under 8 ms, so that a menu switch drops no frame.

#include "menus/MainMenuShop.hpp"
#include "menus/MainUI.hpp"

#include "data/GameFile.hpp"
#include "text/MainUIDate.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

namespace {

/// Qel enough for every pack.
void richInQel(GameFile& save) { save.setQel(100000); }

void shopBuild(benchmark::State& state)
{
    MainUI* hub = nullptr;
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("shop-bench"),
                              [&hub] { new bench::BenchApp(bench::hubScene(hub, richInQel)); });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    for (auto _ : state) {
        hub->funcDownMenuBox(MainUIDate::MU_SHOP);
        host.step(); // the first frame with the shop
        if (hub->shop() == nullptr) {
            state.SkipWithError("the shop was not built");
            break;
        }
        benchmark::DoNotOptimize(hub->shop());
        bench::backToLobby(state, *hub, host);
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildShop", shopBuild)->Unit(benchmark::kMillisecond);

} // namespace
