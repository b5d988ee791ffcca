// The per-frame step: its phases, the stage timer, the time-out win, the boss
// trigger, the Nucleus target and the wave slots' clock.

#include "battle/BattleFixture.hpp"

#include <string>

#include "engine/Label.hpp"
#include "engine/Node.hpp"
#include "engine/Sprite.hpp"

namespace battletest {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST_F(BattleTest, TimeOutWinsAtZero)
{
    ShootingGame* g = startBattle(0, 0, 0, 9);
    runToGo();
    clearField();
    g->playTime = 2.5f * kDt;
    step(2);
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_FALSE(g->resultLayer->isVisible());
    step();
    EXPECT_EQ(g->playTime, 0.0f);
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_TRUE(g->resultLayer->isVisible());
    EXPECT_FALSE(g->updatesStarted()); // the end of battle stops the step
    EXPECT_EQ(g->timeLabel->string(), "0.0");
}

struct BossCase {
    const char* name;
    int main, sub, stage;
};

class BossStageTest : public BattleTest, public testing::WithParamInterface<BossCase> {};

TEST_P(BossStageTest, BossPhaseStartsInTheNextFrame)
{
    const BossCase& c = GetParam();
    ShootingGame* g = startBattle(c.main, c.sub, 0, c.stage);
    runToGo();
    clearField();
    // The frame in which the timer reaches 0 still runs the normal spawner.
    g->waveSlots[0] = {0, 5.0f, 0.0f, 100.0f, 0};
    g->playTime = 0.5f * kDt;
    step();
    EXPECT_EQ(g->playTime, 0.0f);
    EXPECT_EQ(g->bossFlag, 0);
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_EQ(g->enemyIdx, 1);
    step();
    EXPECT_EQ(g->bossFlag, 1);
    EXPECT_EQ(g->enemyIdx, 0); // the rings restart at entry 0
    EXPECT_EQ(g->missileIdx, 0);
    EXPECT_TRUE(g->enemyNodeAt(0)->isPaused()); // what flies freezes
    EXPECT_FALSE(g->comboSprite->isVisible());
    EXPECT_TRUE(g->comboSprite->isPaused());
    EXPECT_FALSE(g->resultLayer->isVisible());
    // From now on no wave slot spawns and no slot timer moves.
    const float timer = g->slotTimers[0];
    step(5);
    EXPECT_EQ(g->slotTimers[0], timer);
}

INSTANTIATE_TEST_SUITE_P(BossStages, BossStageTest,
                         testing::Values(BossCase{"DefenceNomal", 0, 0, 10}, BossCase{"Emergency", 0, 1, 10},
                                         BossCase{"AttackNomal", 1, 0, 10}, BossCase{"Swoop", 1, 1, 10},
                                         BossCase{"RescueSuspicious", 2, 0, 5}, BossCase{"RescueSpy", 2, 1, 5}),
                         [](const testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

TEST_F(BattleTest, RescueStagesBeforeTheBossWinAtTimeOut)
{
    ShootingGame* g = startBattle(2, 1, 0, 4);
    runToGo();
    clearField();
    g->playTime = 0.0f;
    step();
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_EQ(g->bossFlag, 0);
}

TEST_F(BattleTest, NucleusSpawnsItsTargetOnceAndNeverEndsByTime)
{
    ShootingGame* g = startBattle(1, 2, 5, 1); // stage index 60
    runToGo();
    ASSERT_EQ(g->hackSpawned, 1);
    ASSERT_EQ(g->enemyAlive[0], 1);
    EXPECT_EQ(g->enemyNodeAt(0)->textureName(), "res/sprite/shooting/missile/hack0.png");
    EXPECT_EQ(g->enemyHP[0], 10000 + 3000 * 60);
    EXPECT_EQ(g->enemyAttack[0], 999999);
    EXPECT_EQ(g->enemyArmor[0], 40 + 4 * 60);
    EXPECT_FLOAT_EQ(g->enemyNodeAt(0)->scale(), 1.5f);
    EXPECT_EQ(g->enemyIdx, 1);
    step(30);
    EXPECT_EQ(g->playTime, 0.0f);
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_EQ(g->bossFlag, 0);
    EXPECT_EQ(g->enemyIdx, 1); // no wave table, no second target
    EXPECT_TRUE(g->updatesStarted());
}

TEST_F(BattleTest, NucleusTargetFallTimeFollowsTheStageIndex)
{
    // Attack Nucleus at stage index 20 falls in 30 s: at 1 s it has come 32 points down.
    ShootingGame* g = startBattle(1, 2, 1, 9);
    ASSERT_EQ(g->stageIndex, 20);
    runToGo();
    step(60);
    EXPECT_NEAR(g->enemyNodeAt(0)->y(), 960.0f - 960.0f / 30.0f, 0.01f);
}

TEST_F(BattleTest, OverlaysHoldTheStep)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    runToGo();
    clearField();
    const float time = g->playTime;
    const float gun = g->gunTimer;
    g->bossWarningLayer->setVisible(true);
    step(10);
    EXPECT_EQ(g->playTime, time);
    EXPECT_EQ(g->gunTimer, gun);
    g->bossWarningLayer->setVisible(false);
    g->shopLayer->setVisible(true);
    step(10);
    EXPECT_EQ(g->playTime, time);
    g->shopLayer->setVisible(false);
    step();
    EXPECT_FLOAT_EQ(g->playTime, time - kDt);
}

TEST_F(BattleTest, OneShotPerFrameWhateverTheInterval)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    runToGo();
    clearField();
    g->myFireInterval = 0.001f;
    const int before = g->missileIdx;
    step(3);
    EXPECT_EQ(g->missileIdx, before + 3);
}

TEST_F(BattleTest, SpawnerTimersStartAtFourAndDropTheRemainder)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    step(kFramesToGo - 1); // the go step; the first update runs in the next frame
    clearField();
    g->waveSlots[0] = {1, 5.0f, 3.0f, 100.0f, 0};  // first frame
    g->waveSlots[1] = {2, 5.0f, 10.0f, 200.0f, 1}; // after 6 s, then every 10 s
    g->waveSlots[3] = {0, 5.0f, 2.0f, 300.0f, 0};  // a gap at slot 2
    g->slotTimers[3] = 1.99f;
    g->waveSlots[2] = {-1, 5.0f, 0.0f, 0.0f, 0};
    g->enemyIdx = 0;
    step();
    // Slots 0 and 3 spawned in slot order; slot 3's 0.0067 s beyond 2.0 are dropped.
    EXPECT_EQ(g->enemyIdx, 2);
    EXPECT_FLOAT_EQ(g->enemyNodeAt(0)->x(), 100.0f);
    EXPECT_FLOAT_EQ(g->enemyNodeAt(1)->x(), 300.0f);
    EXPECT_EQ(g->slotTimers[0], 0.0f);
    EXPECT_EQ(g->slotTimers[3], 0.0f);
    EXPECT_FLOAT_EQ(g->slotTimers[2], 4.0f);
    EXPECT_FLOAT_EQ(g->slotTimers[1], 4.0f + kDt);

    // Slot 1 first spawns after 6 s of normal-phase frames.
    int firstFrame = 0;
    for (int f = 2; f <= 400 && firstFrame == 0; ++f) {
        const int count = g->enemyIdx;
        step();
        for (int e = count; e < g->enemyIdx; ++e) {
            if (g->enemyNodeAt(e) && g->enemyNodeAt(e)->x() == 200.0f) {
                firstFrame = f;
            }
        }
    }
    EXPECT_NEAR(firstFrame, 360, 1);
}

} // namespace
} // namespace battletest
