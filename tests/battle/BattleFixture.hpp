#pragma once
// A battle on the headless host: fresh temporary folders, fixed picture sizes
// (the collision boxes depend on them), a fresh save whose tutorials are done,
// a seeded generator, and helpers to start a battle and reach "go".

#include "battle/ShootingGame.hpp"

#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class GameFile;

namespace battletest {

/// Frames from the battle's first frame to the one whose step first runs the
/// per-frame update: ready (0.2 + 1 + 0.3 s) and go (0.2 + 0.15 s) banners.
constexpr int kFramesToGo = 112;

class BattleTest : public testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;

    /// Stores the selection, builds the battle layer in a new running scene.
    ShootingGame* startBattle(int main, int sub, int mag, int stage);
    /// Steps until the frame in which the per-frame update has run once.
    void runToGo();
    /// Steps n frames.
    void step(int n = 1) { host.step(n); }

    /// Empties both rings and the gun's way: a clean field for a scripted case.
    void clearField();
    /// A live enemy at ring entry i, built by the game, then placed at p.
    engine::Sprite* placeEnemy(int i, engine::Vec2 p, int kind = 0);
    /// A live missile at ring entry j, fired by the game, then placed at p.
    engine::Sprite* placeMissile(int j, engine::Vec2 p);

    std::filesystem::path m_dir;
    engine::HeadlessHost host;
    GameFile* file = nullptr;
    ShootingGame* game = nullptr;
};

} // namespace battletest
