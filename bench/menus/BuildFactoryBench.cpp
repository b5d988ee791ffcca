// Building the factory with full lists (60 pieces of equipment, 30 dummies):
// the hub's switch from the lobby into the factory, both lists shown once
// (their rows built), and the next frame. Target: under 8 ms.

#include "menus/MainMenuFactory.hpp"
#include "menus/MainUI.hpp"

#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/GameFile.hpp"
#include "data/StageInformation.hpp"

#include "bench/BenchSupport.hpp"

#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

namespace {

/// Every character and every piece of equipment in the inventory.
void fillInventory(GameFile& save)
{
    for (int id = 0; id < kDummyKinds; ++id) {
        DummyInfo d = StageInformation::makeTemplate(id, 0);
        d.copies = id % 7;
        d.level = 1 + id * 3;
        save.setDummyInfo(id, d);
        save.setDummyInven(id, id);
    }
    for (int e = 0; e < MainMenuFactory::kEquipmentSlots; ++e) {
        EquipmentInfo q = save.getEquipmentInfo(e);
        q.copies = e % 4;
        q.level = e;
        save.setEquipmentInfo(e, q);
        save.setEquipmentInven(e, e);
    }
    save.setTeam(0, 0, 3);
    save.setProcureTeamIdx(0, 0);
}

void buildFactory(benchmark::State& state)
{
    MainUI* hub = nullptr;
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, bench::saveDir("factory-bench"),
                              [&hub] { new bench::BenchApp(bench::hubScene(hub, fillInventory)); });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    for (auto _ : state) {
        hub->funcDownMenuBox(MainUIDate::MU_FACTORY);
        MainMenuFactory* factory = hub->factory();
        factory->funcTitleMenu(MainMenuFactoryDate::MS_EQUIPMENT);
        factory->funcTitleMenu(MainMenuFactoryDate::MS_DUMMY);
        host.step();
        benchmark::DoNotOptimize(factory);
        bench::backToLobby(state, *hub, host);
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildFactory", buildFactory)->Unit(benchmark::kMillisecond);

} // namespace
