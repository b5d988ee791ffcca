#pragma once
// Whole battles on the headless host: the battle fixture with the sizes of
// the result, shop, skill, item and boss pictures as the package lists them,
// and helpers that touch a node where the player would.

#include "battle/BattleFixture.hpp"

#include "engine/Vec2.hpp"

namespace engine {
class Node;
}

namespace battletest {

class BattleFlowTest : public BattleTest {
protected:
    BattleFlowTest();

    /// The centre of a node in screen points.
    [[nodiscard]] static engine::Vec2 centre(const engine::Node* n);
    /// A tap on the node's centre, handled in the next frame.
    void tapOn(const engine::Node* n);
    /// A tap at p, handled in the next frame.
    void tapAt(engine::Vec2 p);
    /// The back key, released in the next frame.
    void backKey();
    /// Runs the battle to "go" and then to the end of its stage timer.
    void winByTimeOut();
    /// The battle layer the last scene switch built.
    [[nodiscard]] ShootingGame* current() const;
};

} // namespace battletest
