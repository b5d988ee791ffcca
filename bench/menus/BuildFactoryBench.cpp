// Building the factory with full lists (60 pieces of equipment, 30 dummies):
// the hub's switch from the lobby into the factory, both lists shown once
// (their rows built), and the next frame. Target: under 8 ms.

#include "menus/MainMenuFactory.hpp"
#include "menus/MainUI.hpp"

#include "data/DummyInfo.hpp"
#include "data/EquipmentInfo.hpp"
#include "data/GameFile.hpp"
#include "data/StageInformation.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class FactoryBenchApp : public engine::Application {
public:
    bool launched() override
    {
        engine::Director::setView(engine::View::make("bench"));
        engine::Director::view()->setDesignSize(540, 960);
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->setTutoreal(-1);
        for (int id = 0; id < kDummyKinds; ++id) {
            DummyInfo d = StageInformation::makeTemplate(id, 0);
            d.copies = id % 7;
            d.level = 1 + id * 3;
            save->setDummyInfo(id, d);
            save->setDummyInven(id, id);
        }
        for (int e = 0; e < MainMenuFactory::kEquipmentSlots; ++e) {
            EquipmentInfo q = save->getEquipmentInfo(e);
            q.copies = e % 4;
            q.level = e;
            save->setEquipmentInfo(e, q);
            save->setEquipmentInven(e, e);
        }
        save->setTeam(0, 0, 3);
        save->setProcureTeamIdx(0, 0);
        m_hub = MainUI::create();
        engine::Scene* scene = engine::Scene::make();
        scene->addChild(m_hub);
        engine::Director::start(scene);
        return true;
    }
    [[nodiscard]] MainUI* hub() const { return m_hub; }

private:
    MainUI* m_hub = nullptr;
};

void buildFactory(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "factory-bench";
    std::filesystem::create_directories(dir / "save");
    FactoryBenchApp* app = nullptr;
    engine::HeadlessHost host(DUNMARE_PACKAGE_DIR, (dir / "save").string(), [&app] { app = new FactoryBenchApp; });
    host.launch();
    engine::Random::reseed(5489);
    host.step();
    MainUI* hub = app->hub();
    for (auto _ : state) {
        hub->funcDownMenuBox(MainUIDate::MU_FACTORY);
        MainMenuFactory* factory = hub->factory();
        factory->funcTitleMenu(MainMenuFactoryDate::MS_EQUIPMENT);
        factory->funcTitleMenu(MainMenuFactoryDate::MS_DUMMY);
        host.step();
        benchmark::DoNotOptimize(factory);
        state.PauseTiming();
        hub->funcDownMenuBox(MainUIDate::MU_BATTLE);
        host.step(); // the factory is released
        host.clearLog();
        state.ResumeTiming();
    }
}

[[maybe_unused]] auto* const kBuild =
    benchmark::RegisterBenchmark("Menus/BuildFactory", buildFactory)->Unit(benchmark::kMillisecond);

} // namespace
