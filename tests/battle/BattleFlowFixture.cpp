/*
 * Feeds the battle part of the package manifest to the asset registry when a test is set up, so
 * the pictures have their listed sizes. The touch and key helpers queue input on the host and step
 * one frame to let the game handle it. Winning waits for go, clears the field and lets the timer
 * run out.
 */
#include "battle/BattleFlowFixture.hpp"

#include "app/SceneSwitch.hpp"

#include "engine/Assets.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Node.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace battletest {

namespace {

/// The battle's own section of the package manifest.
std::string battleSection()
{
    std::ifstream in(std::string(DUNMARE_SOURCE_DIR) + "/assets/assets.manifest");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const std::size_t from = text.find("# --- battle, complete");
    if (from == std::string::npos) {
        return {};
    }
    // The last section has no heading after it and then runs to the end of the text.
    const std::size_t to = text.find("\n# ---", from + 1);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

} // namespace

BattleFlowTest::BattleFlowTest()
{
    engine::Assets::parseManifest(battleSection());
}

engine::Vec2 BattleFlowTest::centre(const engine::Node* n)
{
    const engine::Size s = n->contentSize();
    return n->toWorldSpace({s.width / 2, s.height / 2});
}

void BattleFlowTest::tapOn(const engine::Node* n) { tapAt(centre(n)); }

void BattleFlowTest::tapAt(engine::Vec2 p)
{
    host.tap(p);
    step();
}

void BattleFlowTest::backKey()
{
    host.keyPress(engine::KeyCode::Back);
    host.keyRelease(engine::KeyCode::Back);
    step();
}

void BattleFlowTest::winByTimeOut()
{
    runToGo();
    clearField();
    game->playTime = 0.001f;
    step();
}

// Null when the current layer is not a battle.
ShootingGame* BattleFlowTest::current() const { return dynamic_cast<ShootingGame*>(pLayer); }

} // namespace battletest
