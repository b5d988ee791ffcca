// Building the battle layer: values taken from the selection and the save,
// the fixed screen parts and the ready/go start.

#include "battle/BattleFixture.hpp"

#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"

#include "engine/Audio.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/TileMap.hpp"

#include <algorithm>
#include <string>

namespace battletest {
namespace {

// Checks what a battle layer holds right after it is built and how the ready/go sequence hands
// over to the per-frame step. A test first writes the save values it needs, then builds the layer
// from a main mode, sub mode, act and stage, and reads the layer's fields directly. That order
// matters, because the save and the selection are read while the layer is being built.
// SelectionCase pairs one selection with the values expected from it; the later tests cover the
// tutorial, the pause menu, the Nucleus bar and the two interface sides.
struct SelectionCase {
    const char* name;
    int main, sub, mag, stage;
    int rescueCnt;
    int stageIndex, formTier, continueCnt;
    float playTime;
    bool nucleus;
};

TEST_F(BattleTest, ValuesFromTheSelection)
{
    // Stage index is act * 10 + stage - 1 in the first two rows (3 * 10 + 7 - 1 = 36) and act * 12
    // + stage - 1 in the two Nucleus rows (1 * 12 + 3 - 1 = 14). The Rescue row takes it from the
    // saved counter instead, so its act and stage have no part in it.
    const SelectionCase cases[] = {
        {"Defence Nomal act 3 stage 7", 0, 0, 3, 7, 0, 36, 1, 4, 60.0f, false},
        {"Attack Swoop act 2 stage 5", 1, 1, 2, 5, 0, 24, 4, 3, 60.0f, false},
        {"Attack Nucleus act 1 stage 3", 1, 2, 1, 3, 0, 14, 11, 2, 0.1f, true},
        {"Defence Nucleus act 0 stage 12", 0, 2, 0, 12, 0, 11, 11, 5, 0.1f, true},
        {"Rescue counter 450 becomes 451", 2, 0, 0, 1, 450, 451, 11, 1, 60.0f, false},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round, also for the rows with 0, so that no counter carries over from an
        // earlier row, and set before the layer is made, which reads it.
        file->setRescueStageCnt(0, c.rescueCnt);
        PublicValue::callValue()->setBettleStageInfo(c.main, c.sub, c.mag, c.stage);
        const ShootingGame* g = engine::make<ShootingGame>();
        EXPECT_EQ(g->stageIndex, c.stageIndex);
        EXPECT_EQ(g->formTier, c.formTier);
        EXPECT_EQ(g->continueCnt, c.continueCnt);
        EXPECT_FLOAT_EQ(g->playTime, c.playTime);
        EXPECT_EQ(g->nucleusFlag, c.nucleus ? 1 : 0);
        EXPECT_EQ(g->bossShotKind, c.main % 3);
        EXPECT_EQ(g->bettleMag, c.mag);
        EXPECT_EQ(g->bettleStage, c.stage);
        // A Nucleus battle has no wave table, so its slots must all stay at kind -1, the value for
        // a slot that is off.
        if (c.nucleus) {
            for (const WaveSlot& slot : g->waveSlots) {
                EXPECT_EQ(slot.kind, -1);
            }
        }
    }
    step(); // the orphans die at the end of the frame
}

TEST_F(BattleTest, StartValuesAndRings)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    EXPECT_EQ(g->myPower, 13); // the fresh save's team
    EXPECT_EQ(g->myHP, 69);
    EXPECT_EQ(g->myMaxHP, 69);
    EXPECT_EQ(g->tutoFlag, -1);
    EXPECT_EQ(g->teamIdx, 0);
    EXPECT_FLOAT_EQ(g->gunY, 100.0f);
    EXPECT_EQ(g->bossFlag, 0);
    EXPECT_EQ(g->missileIdx, 0);
    EXPECT_EQ(g->enemyIdx, 0);
    // Samples every 97th entry rather than the whole ring; an error confined to the entries
    // between would not show here.
    for (int i = 0; i < kRingSize; i += 97) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_EQ(g->dropKind[i], -1);
        EXPECT_EQ(g->missileElement[i], -1);
        EXPECT_EQ(g->missileShooter[i], -1);
        EXPECT_EQ(g->enemyAlive[i], 0);
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(g->rewardKind[k], -1);
        EXPECT_EQ(g->rewardCnt[k], 0);
    }
    // The timers start at 4 s, not 0, so a slot with a period of 10 s spawns for the first time
    // after 6 s and one with a period below 4 s in the first frame.
    for (int k = 0; k < kWaveSlotCount; ++k) {
        EXPECT_FLOAT_EQ(g->slotTimers[k], 4.0f);
    }
    // Defence Nomal act 0 stage 1 has its fixed table: 16 active slots.
    EXPECT_GE(g->waveSlots[0].kind, 0);
    EXPECT_EQ(g->waveSlots[16].kind, -1);
    // The 12 layers, in creation order, and which start hidden.
    const engine::Layer* order[] = {g->enemyLayer,  g->missileLayer, g->itemLayer,        g->uiLayer,
                                    g->skillWarningLayer, g->resultLayer, g->shopLayer,  g->readyLayer,
                                    g->pauseLayer,  g->bossWarningLayer, g->tutoLayer, g->popupLayer};
    // Compares addresses, so a layer created earlier or later than listed fails at its own index
    // and shifts those behind it.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(g->childAt(static_cast<std::size_t>(k)), order[k]) << "layer " << k;
    }
    EXPECT_TRUE(g->enemyLayer->isVisible());
    EXPECT_TRUE(g->readyLayer->isVisible());
    EXPECT_FALSE(g->pauseLayer->isVisible());
    EXPECT_FALSE(g->resultLayer->isVisible());
    EXPECT_FALSE(g->tutoLayer->isVisible());
    EXPECT_FALSE(g->popupLayer->isVisible());
    EXPECT_FALSE(g->infoLabel->isVisible());
    EXPECT_EQ(g->infoLabel->localZOrder(), 9999);
}

TEST_F(BattleTest, TutorialBattle)
{
    // Must come before startBattle: the value 0 is what turns the battle into the tutorial while
    // the layer is being built.
    file->setTutoreal(0);
    PublicValue::callValue()->setBettleStageInfo(1, 2, 4, 7); // ignored by the tutorial
    // The selection differs from the tutorial's 0, 0, 0, 1 in all four values, so one that slipped
    // through would show below; act 4, for instance, would not give a continueCnt of 1.
    ShootingGame* g = startBattle(1, 2, 4, 7);
    EXPECT_EQ(g->bettleMain, 0);
    EXPECT_EQ(g->bettleSub, 0);
    EXPECT_EQ(g->bettleMag, 0);
    EXPECT_EQ(g->bettleStage, 1);
    EXPECT_EQ(g->stageIndex, 0);
    EXPECT_EQ(g->continueCnt, 1);
    EXPECT_EQ(g->nucleusFlag, 0);
    EXPECT_FALSE(g->readySprite->isVisible());
    EXPECT_FALSE(g->goSprite->isVisible());
    EXPECT_TRUE(g->tutoLayer->isVisible());
    // Ten frames past the point where an ordinary battle has started its updates, so a step that
    // is still off is not merely late.
    step(kFramesToGo + 10);
    EXPECT_FALSE(g->updatesStarted()); // the tutorial starts the ready sequence itself
    EXPECT_TRUE(g->readyLayer->isVisible());
}

TEST_F(BattleTest, TutoLayerStaysVisibleWhileTheHubTutorialIsPending)
{
    file->setTutoreal(100);
    ShootingGame* g = startBattle(0, 0, 0, 1);
    EXPECT_TRUE(g->tutoLayer->isVisible());
    EXPECT_EQ(g->tutoLayer->childCount(), 0u);
}

TEST_F(BattleTest, TileMapAndPauseButtons)
{
    ShootingGame* g = startBattle(0, 1, 5, 2);
    EXPECT_EQ(g->mapNode->path(), "res/sprite/shooting/mapList/1.tmx"); // act 5 uses map 1
    EXPECT_EQ(g->mapNode->localZOrder(), -1);
    EXPECT_FLOAT_EQ(g->mapNode->y(), -20.0f);
    // Emergency offers no retry: continue and exit only.
    EXPECT_FALSE(g->pauseBtn[1]->isVisible());
    // Two buttons sit 70 apart and three sit 50 apart, both groups centred on y = 520: (555 + 485)
    // / 2 here and the middle button of the full menu.
    EXPECT_FLOAT_EQ(g->pauseBtn[0]->y(), 555.0f);
    EXPECT_FLOAT_EQ(g->pauseBtn[2]->y(), 485.0f);
    EXPECT_EQ(g->pauseTitle->string(), "PAUSE");
}

TEST_F(BattleTest, NomalPauseMenuHasThreeButtons)
{
    ShootingGame* g = startBattle(1, 0, 2, 3);
    EXPECT_EQ(g->mapNode->path(), "res/sprite/shooting/mapList/2.tmx");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(g->pauseBtn[i]->isVisible());
    }
    EXPECT_FLOAT_EQ(g->pauseBtn[0]->y(), 570.0f);
    EXPECT_FLOAT_EQ(g->pauseBtn[1]->y(), 520.0f);
    EXPECT_FLOAT_EQ(g->pauseBtn[2]->y(), 470.0f);
}

TEST_F(BattleTest, NucleusShowsTheTargetBarInsteadOfTheTimer)
{
    ShootingGame* g = startBattle(0, 2, 1, 4);
    // ASSERT, not EXPECT, because the next line dereferences the pointer; a null bar ends the test
    // here.
    ASSERT_NE(g->targetHpBar, nullptr);
    EXPECT_EQ(g->targetHpBar->contentSize().width, 484.0f);
    EXPECT_TRUE(g->targetHpIcon->isVisible());
    EXPECT_FALSE(g->targetHpLabel->isVisible());
    EXPECT_FALSE(g->timeBar->isVisible());
    EXPECT_FALSE(g->timeIcon->isVisible());
    EXPECT_FALSE(g->timeLabel->isVisible());
}

TEST_F(BattleTest, InterfaceSide)
{
    file->setShootingUI(1);
    ShootingGame* g = startBattle(0, 0, 0, 1);
    // The combo parts mirror across a width of 540 (70 becomes 470), while the HP parts shift by
    // 426 (60 to 486, 70 to 496), which keeps the label 10 left of the bar on both sides.
    EXPECT_FLOAT_EQ(g->comboSprite->x(), 470.0f);
    EXPECT_FLOAT_EQ(g->comboLabel->x(), 470.0f);
    EXPECT_TRUE(g->pauseSideArrow->isFlippedX());
    EXPECT_FLOAT_EQ(g->hpLabel->x(), 486.0f);
    EXPECT_FLOAT_EQ(g->hpBarBG->x(), 496.0f);
}

TEST_F(BattleTest, InterfaceSideZeroPutsTheHpBarLeft)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    EXPECT_FLOAT_EQ(g->comboSprite->x(), 70.0f);
    EXPECT_FALSE(g->pauseSideArrow->isFlippedX());
    EXPECT_FLOAT_EQ(g->hpLabel->x(), 60.0f);
    EXPECT_FLOAT_EQ(g->hpBarBG->x(), 70.0f);
    EXPECT_FLOAT_EQ(g->hpBarBG->rotation(), -90.0f);
}

TEST_F(BattleTest, ReadyGoStartsTheFight)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    // Stops one frame short of the go step, so the single step below pins the exact frame of the
    // change.
    step(kFramesToGo - 2);
    EXPECT_TRUE(g->readyLayer->isVisible());
    EXPECT_FALSE(g->updatesStarted());
    step();
    EXPECT_FALSE(g->readyLayer->isVisible()); // the go step
    EXPECT_TRUE(g->updatesStarted());
    // The go step only starts the updates; the stage timer first moves in the frame after it.
    EXPECT_FLOAT_EQ(g->playTime, 60.0f);
    step();
    EXPECT_FLOAT_EQ(g->playTime, 60.0f - 1.0f / 60.0f);
    // The timer is at about 59.98 here, which the label rounds to one decimal, so it still reads
    // 60.0.
    EXPECT_EQ(g->timeLabel->string(), "60.0");

    const auto& record = host.audioRecord();
    // Searches the whole record for a path, so this proves that a sound was played, not when or in
    // which order.
    const auto played = [&](const std::string& path) {
        return std::any_of(record.begin(), record.end(), [&](const engine::AudioCall& c) { return c.path == path; });
    };
    EXPECT_TRUE(played("res/sound/watgame.mp3"));
    EXPECT_TRUE(played("res/sound/ready.mp3"));
    EXPECT_TRUE(played("res/sound/go.mp3"));
}

} // namespace
} // namespace battletest
