// Building the shop: the hub's switch to the shop menu (every page, both
// lists, the first package cells) and the first frame after it. Target:
// under 8 ms, so that a menu switch drops no frame.

#include "menus/MainMenuShop.hpp"
#include "menus/MainUI.hpp"

#include "data/GameFile.hpp"
#include "text/MainUIDate.hpp"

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

class ShopBenchApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("bench"));
        engine::Director::view()->setDesignSize(540, 960);
        GameFile* file = GameFile::callFile();
        file->resetToDefaults();
        file->setTutoreal(-1);
        file->setQel(100000);
        engine::Scene* scene = engine::Scene::make();
        gHub = scene->addChild(MainUI::create());
        engine::Director::start(scene);
        return true;
    }
};

void shopBuild(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "shop-bench";
    std::filesystem::create_directories(dir / "save");
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, (dir / "save").string(), [] { new ShopBenchApp; });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    for (auto _ : state) {
        gHub->funcDownMenuBox(MainUIDate::MU_SHOP);
        host.step(); // the first frame with the shop
        if (gHub->shop() == nullptr) {
            state.SkipWithError("the shop was not built");
            break;
        }
        benchmark::DoNotOptimize(gHub->shop());
        state.PauseTiming();
        gHub->funcDownMenuBox(MainUIDate::MU_BATTLE);
        host.step(); // the shop is released
        host.clearLog();
        state.ResumeTiming();
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildShop", shopBuild)->Unit(benchmark::kMillisecond);

} // namespace
