// Whole battles through the state switch: every mode starts after its
// selection is stored, runs ready/go, spawns its enemies, fires card
// missiles, destroys enemies and ends (by time-out, or with the Nucleus
// target shot down).

#include "battle/BattleFixture.hpp"

#include "app/SceneSwitch.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "engine/Director.hpp"
#include "engine/Scene.hpp"

#include <string>

namespace battletest {
namespace {

struct RunCase {
    const char* name;
    int main, sub, mag, stage;
};

class BattleRunTest : public BattleTest, public testing::WithParamInterface<RunCase> {};

TEST_P(BattleRunTest, StartsFightsAndEnds)
{
    const RunCase& c = GetParam();
    // A strong aircraft, so the unsteered gun outlasts every stage.
    AirInfo air = file->getAirInfo();
    air.attack = 200.0f;
    air.hp = 100000.0f;
    file->setAirInfo(air);

    engine::Director::start(engine::Scene::make());
    PublicValue::callValue()->setBettleStageInfo(c.main, c.sub, c.mag, c.stage);
    sceneSwitch(GS_SHOOTING, false);
    step(); // the new scene takes over
    auto* g = dynamic_cast<ShootingGame*>(pLayer);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(engine::Director::runningScene(), g->parent());

    step(kFramesToGo - 1);
    ASSERT_TRUE(g->updatesStarted());
    int firstShots = 0;
    int spawned = 0;
    int lastIdx = g->enemyIdx;
    for (int f = 0; f < 63 * 60 && !g->resultLayer->isVisible(); ++f) {
        step();
        if (g->enemyIdx != lastIdx) {
            spawned += (g->enemyIdx - lastIdx + kRingSize) % kRingSize;
            lastIdx = g->enemyIdx;
        }
        if (firstShots == 0 && g->missileIdx > 0) {
            firstShots = f + 1;
        }
    }
    EXPECT_GT(spawned, 0);
    EXPECT_GT(firstShots, 0);
    EXPECT_GT(g->killCnt + (g->nucleusFlag ? 1 : 0), 0);
    EXPECT_TRUE(g->resultLayer->isVisible());
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_FALSE(g->updatesStarted());
    if (!g->nucleusFlag) {
        EXPECT_EQ(g->playTime, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleRunTest,
                         testing::Values(RunCase{"DefenceNomal", 0, 0, 0, 1}, RunCase{"DefenceNomalAct4", 0, 0, 4, 3},
                                         RunCase{"DefenceEmergency", 0, 1, 0, 1},
                                         RunCase{"DefenceNucleus", 0, 2, 0, 1}, RunCase{"AttackNomal", 1, 0, 1, 2},
                                         RunCase{"AttackSwoop", 1, 1, 0, 1}, RunCase{"AttackNucleus", 1, 2, 0, 1},
                                         RunCase{"RescueSuspicious", 2, 0, 0, 1},
                                         RunCase{"RescueSpy", 2, 1, 0, 3}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace battletest
