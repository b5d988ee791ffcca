// Building the battle layer: the switch into the battle state, from the
// selection to the first frame of the new scene (the old one released).
// Target: under 16 ms, one frame.

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

class BuildBenchApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("bench"));
        engine::Director::view()->setDesignSize(540, 960);
        engine::Director::start(engine::Scene::make());
        return true;
    }
};

void battleBuild(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "battle-bench";
    std::filesystem::create_directories(dir / "save");
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, (dir / "save").string(), [] { new BuildBenchApp; });
    host.launch();
    GameFile* file = GameFile::callFile();
    file->resetToDefaults();
    file->setTutoreal(-1);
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
