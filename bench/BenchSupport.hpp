#pragma once
// What the benchmarks share: an application on the 540 x 960 design view,
// a fresh save, a running hub over it and the way back to its lobby, and a
// scratch save folder.

#include "engine/Application.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

class GameFile;
class MainUI;

namespace engine {
class HeadlessHost;
class Scene;
}

namespace bench {

/// Sets the design view, then starts the scene `build` makes (an empty one without it).
class BenchApp : public engine::Application {
public:
    explicit BenchApp(std::function<engine::Scene*()> build = {});
    bool launched() override;

private:
    std::function<engine::Scene*()> m_build;
};

/// The game's save, reset to a fresh one with the tutorials done.
GameFile& freshSave();

/// Makes a scene holding a new hub over a fresh save that `edit` changes
/// first; `hub` receives the hub.
std::function<engine::Scene*()> hubScene(MainUI*& hub, std::function<void(GameFile&)> edit = {});

/// Untimed: the hub back on the lobby, one frame for the screen left to be
/// released, and the host's log emptied.
void backToLobby(benchmark::State& state, MainUI& hub, engine::HeadlessHost& host);

/// The scratch save folder `name` under the temporary directory, made if missing.
std::string saveDir(const std::string& name);

} // namespace bench
