// Building the troops screen over a full inventory (30 characters, each in
// the list with its portrait) and running its first frame. Target: under 8 ms.

#include "menus/MainMenuTroops.hpp"
#include "menus/MainUI.hpp"

#include "data/GameFile.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

MainUI* gHub = nullptr;

class TroopsBenchApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("bench"));
        engine::Director::view()->setDesignSize(540, 960);
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->setTutoreal(-1);
        for (int i = 0; i < 30; ++i) {
            save->setDummyInven(i, i);
            DummyInfo d = save->getDummyInfo(i);
            d.level = 1 + i;
            d.property = i % 3;
            d.type = i % 6;
            d.copies = 0;
            save->setDummyInfo(i, d);
        }
        save->setTeam(0, 0, 3);
        save->setTeam(1, 0, 4);
        save->setProcureTeamIdx(0, 1);
        engine::Scene* scene = engine::Scene::make();
        gHub = scene->addChild(MainUI::create());
        engine::Director::start(scene);
        return true;
    }
};

void buildTroops(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "troops-bench";
    std::filesystem::create_directories(dir / "save");
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, (dir / "save").string(), [] { new TroopsBenchApp; });
    host.launch();
    host.step();
    engine::Random::reseed(5489);
    for (auto _ : state) {
        MainMenuTroops* troops = gHub->addChild(engine::make<MainMenuTroops>(gHub));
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
