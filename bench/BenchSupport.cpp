/*
 * Connects a headless host to the scene a benchmark wants. The builder from hubScene is handed to
 * BenchApp, which runs it in launched(), so the caller's hub pointer is set only once the host has
 * launched. The save is reset inside that builder, just before the hub is created over it.
 */
#include "bench/BenchSupport.hpp"

#include "data/GameFile.hpp"
#include "menus/MainUI.hpp"
#include "text/MainUIDate.hpp"

#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <filesystem>
#include <utility>

namespace bench {

BenchApp::BenchApp(std::function<engine::Scene*()> build) : m_build(std::move(build)) {}

bool BenchApp::launched()
{
    engine::Director::setView(engine::View::make("bench"));
    engine::Director::view()->setDesignSize(540, 960);
    engine::Director::start(m_build ? m_build() : engine::Scene::make());
    return true;
}

GameFile& freshSave()
{
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->setTutoreal(-1);
    return *save;
}

std::function<engine::Scene*()> hubScene(MainUI*& hub, std::function<void(GameFile&)> edit)
{
    // Captures hub by reference, so the caller's pointer must outlive the builder.
    return [&hub, edit = std::move(edit)] {
        GameFile& save = freshSave();
        if (edit) {
            edit(save);
        }
        engine::Scene* scene = engine::Scene::make();
        hub = scene->addChild(MainUI::create());
        return scene;
    };
}

void backToLobby(benchmark::State& state, MainUI& hub, engine::HeadlessHost& host)
{
    state.PauseTiming();
    hub.funcDownMenuBox(MainUIDate::MU_BATTLE);
    // Runs while timing is paused, so the teardown is not charged to the next iteration.
    host.step();
    host.clearLog();
    state.ResumeTiming();
}

std::string saveDir(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / name / "save";
    std::filesystem::create_directories(dir);
    return dir.string();
}

} // namespace bench
