// Building the missions screen: the screen with its four lists (the normal
// list filled) and the frame that first shows it, inside a running hub.
// Target: under 8 ms.

#include "menus/MainMenuMission.hpp"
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

class MissionBenchApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("bench"));
        engine::Director::view()->setDesignSize(540, 960);
        GameFile* file = GameFile::callFile();
        file->resetToDefaults();
        file->setTutoreal(-1);
        engine::Scene* scene = engine::Scene::make();
        gHub = scene->addChild(MainUI::create());
        engine::Director::start(scene);
        return true;
    }
};

void buildMission(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "mission-bench";
    std::filesystem::create_directories(dir / "save");
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, (dir / "save").string(), [] { new MissionBenchApp; });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    for (auto _ : state) {
        gHub->funcDownMenuBox(MainUIDate::MU_MISSION); // the lobby goes, the missions screen is built
        host.step();
        benchmark::DoNotOptimize(gHub->mission());
        if (gHub->mission() == nullptr || gHub->mission()->table(0)->shownCells().size() != 5) {
            state.SkipWithError("the missions screen was not built");
            break;
        }
        state.PauseTiming();
        gHub->funcDownMenuBox(MainUIDate::MU_BATTLE);
        host.step();
        host.clearLog();
        state.ResumeTiming();
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildMission", buildMission)->Unit(benchmark::kMillisecond);

} // namespace
