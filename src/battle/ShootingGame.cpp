// The battle layer's construction, its start values and its per-frame step.
//
// The constructor builds everything in a fixed order: values (including the
// player's stats and the wave slots), the 12 layers, the top bar and pause
// nodes, the gun, the ready banners, then either the ready sequence or the
// tutorial, the item and skill buttons, the Nucleus target's bar and the
// popup. After "go" the per-frame step runs until the end of battle; it picks
// its phase from the boss flag and the visible overlays.

#include "battle/ShootingGame.hpp"

#include "battle/WaveSpawner.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"

#include "engine/Actions.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"

#include <cstdio>

// Both box buffers are allocated once at full ring size, so they can hold a box for every entry of
// a ring.
ShootingGame::ShootingGame()
    : collision_(std::make_unique<CollisionPass>()),
      enemyBoxes_(std::make_unique<CollisionBox[]>(kRingSize)),
      missileBoxes_(std::make_unique<CollisionBox[]>(kRingSize))
{
    touchStart[0] = 0.0f;
    touchStart[1] = 0.0f;
    (void)GameFile::callFile(); // the save singleton exists from here on
    // This has to come first: it loads tutoFlag, which initLayer and the branch below read, and
    // fills the battle values.
    initValue();
    initLayer();
    initMenu();
    initSprGun();
    initReady();
    // Zero means the tutorial has still to be played; every other value, -1 included, starts a
    // normal battle.
    if (tutoFlag != 0) {
        runReady();
    } else {
        // The tutorial battle: the guide speaks first and starts the ready sequence itself.
        setTouchEnabled(false);
        createChar(25);
        initTutoBox();
        // Both sprites are dereferenced here, so they must have been built before this branch.
        readySprite->setVisible(false);
        goSprite->setVisible(false);
    }
    initSprItem();
    initSafeLine();
    initPopupBG();
    initPopupBox();
    initPopupBtn();
    infoLabel = GameGraphics::loadLabelTTF("", {540.0f, 200.0f}, 16, {1.0f, 0.0f}, GameGraphics::TTF_BOLD);
    infoLabel->setVisible(false);
    addChild(infoLabel, 9999);
    GameSound::PlayBGSound(Sound::MusicBattle, true);
}

ShootingGame::~ShootingGame() = default;

BattleSelection ShootingGame::selection() const
{
    BattleSelection sel{bettleMain, bettleSub, bettleMag, bettleStage, 0};
    // Only Rescue reads its progress from the save. A negative counter is passed on as 0, and the
    // other modes keep the 0 set above.
    if (bettleMain == BM_RESCUE) {
        const int r = GameFile::callFile()->getRescueStageCnt(bettleSub);
        sel.rescueCnt = r > 0 ? r : 0;
    }
    return sel;
}

// Sets the fight's values in dependency order: the save and the selection give the mode, act and
// stage, from which the continue price, formation tier, stage index and finally the wave slots
// follow. Moving a derived value above the selection block would compute it from the member
// defaults.
void ShootingGame::initValue()
{
    GameFile* file = GameFile::callFile();
    PublicValue* selected = PublicValue::callValue();
    teamIdx = file->getSelectTeam(selected->getBettleMain(), selected->getBettleSub());
    tutoFlag = file->getTutoreal();

    killCnt = 0;
    expTarget = 0.0f;
    expShown = 0.0f;
    moneyShown = 0.0f;
    nucleusFlag = 0;
    hackSpawned = 0;
    shieldFlag = 0;
    damageUpFlag = 0;
    tutoHighlight = nullptr;

    // The tutorial ignores the stored selection for these four values and is fought as Defence
    // Normal, first act, stage 1.
    if (tutoFlag != 0) {
        bettleMain = selected->getBettleMain();
        bettleSub = selected->getBettleSub();
        bettleMag = selected->getBettleMag();
        bettleStage = selected->getBettleStage();
    } else {
        bettleMain = 0;
        bettleSub = 0;
        bettleMag = 0;
        bettleStage = 1;
    }
    continueCnt = BattleRules::continueCnt(bettleMag, bettleStage);
    nucleusFlag = (tutoFlag != 0 && bettleSub == 2) ? 1 : 0;
    boostReady = 0;

    engine::TouchListener* touch = touchListener_ = addTouchListener();
    // The handlers capture this as a raw pointer, so they may only fire while this layer is alive.
    touch->began = [this](const engine::Touch& t) { return onTouchBegan(t); };
    touch->moved = [this](const engine::Touch& t) { onTouchMoved(t); };
    touch->ended = [this](const engine::Touch& t) { onTouchEnded(t); };
    engine::KeyListener* keys = keyListener_ = addKeyListener();
    keys->released = [this](engine::KeyCode code) { onKeyReleased(code); };

    for (int k = 0; k < 8; ++k) {
        rewardKind[k] = -1;
        rewardCnt[k] = 0;
    }
    winFlag = 0;
    comboSprite = nullptr;
    comboLabel = nullptr;
    // The zero-filled arrays are not an empty state: 0 is a valid element and counts as a held
    // drop. The resets write the -1 markers that later tests rely on.
    for (int i = 0; i < kRingSize; ++i) {
        resetEnemyEntry(i);
        resetMissileEntry(i);
        resetDropEntry(i);
    }
    formTier = BattleRules::formTier(bettleMain, bettleSub, bettleMag);
    WaveSpawner::resetTimers(slotTimers);
    initMyState();
    missileIdx = 0;
    enemyIdx = 0;
    formationTimer = 0.0f;
    gunTimer = 0.0f;
    stageIndex = 0;
    combo = 0;
    maxCombo = 0;
    comboSum = 0;
    formationIdx = 0;
    dropIdx = 0;
    // selection() reads the four bettle fields, so they must be set by now. The tutorial uses
    // index 0.
    stageIndex = tutoFlag != 0 ? BattleRules::stageIndex(selection()) : 0;
    if (bettleSub == 2) {
        playTime = 0.1f; // the Nucleus battle has no stage timer to show
    }
    gunY = 100.0f;
    // Needs the final stageIndex, and runs after resetTimers so that clearing the slot timers
    // cannot undo anything it sets.
    initStageCreate(stageIndex);
    bossFlag = 0;
}

void ShootingGame::initLayer()
{
    const auto layer = [this](bool visible) {
        engine::Layer* l = addChild(engine::Layer::make());
        l->setVisible(visible);
        return l;
    };
    enemyLayer = layer(true);
    missileLayer = layer(true);
    itemLayer = layer(true);
    uiLayer = layer(true);
    skillWarningLayer = layer(false);
    resultLayer = layer(false);
    shopLayer = layer(false);
    readyLayer = layer(true);
    pauseLayer = layer(false);
    bossWarningLayer = layer(false);
    // Starts visible for every tutorial value except -1, so also in battles that are not the
    // tutorial.
    tutoLayer = layer(tutoFlag != -1);
    popupLayer = layer(false);
}

// ---------------------------------------------------------------- per-frame step

void ShootingGame::update(float dt)
{
    // Each frame runs exactly one phase. The phase is chosen from playTime as the previous frame
    // left it, because scheTime only runs further down in the normal phase.
    const bool bossStage = BattleRules::isBossStage(bettleMain, bettleSub, bettleStage);
    switch (BattleRules::framePhase(bossWarningLayer->isVisible(), playTime, bossFlag != 0, bossStage,
                                    resultLayer->isVisible(), shopLayer->isVisible())) {
    case FramePhase::BossWarning:
    case FramePhase::ShopOpen:
        return;
    // The switch to the boss takes this whole frame; gun, boss and collision steps can first run
    // in the next one.
    case FramePhase::BossTrigger:
        startBossPhase();
        return;
    case FramePhase::BossFight:
        // The boss phase calls neither scheTime nor funcComObjectDelay, so this path does not run
        // down the stage timer or advance the wave slots.
        if (BattleRules::stepGun(gunTimer, myFireInterval, dt)) {
            scheGun();
        }
        bossTimer += dt;
        // The timer restarts from 0 and drops the excess: with an interval of 1.0 and steps of 0.3
        // the boss fires after 1.2 s, and the extra 0.2 s is not carried over.
        if (bossTimer > bossFireInterval) {
            bossTimer = 0.0f;
            scheBossGun();
        }
        scheBossGunX();
        scheBossCollision();
        comItemGo(dt);
        return;
    case FramePhase::ResultPoll:
        cashFunc();
        return;
    case FramePhase::Normal:
        break;
    }

    if (timeBar && timeBarCursor) {
        // Puts the cursor at the filled end of the bar, shifted 8 to the left: a width of 400 at
        // 50 percent gives x = 192.
        timeBarCursor->setPosition(timeBar->contentSize().width * timeBar->percent() / 100.0f - 8.0f, -4.0f);
    }
    if (BattleRules::stepGun(gunTimer, myFireInterval, dt)) {
        scheGun();
    }
    scheTime(dt);
    // hackSpawned keeps the Nucleus target to a single spawn; without it a new one would be
    // created every frame.
    if (nucleusFlag && !hackSpawned) {
        funcComObject(formTier, BattleRules::nucleusFallTime(bettleMain, stageIndex), 270.0f, 1);
        hackSpawned = 1;
    }
    // Tested after scheTime, so a timer that runs out in this frame wins at once. The return keeps
    // the wave, collision and pickup steps from running on a battle already won.
    if (playTime <= 0.0f && BattleRules::isTimeOutWinStage(bettleMain, bettleSub, bettleStage)) {
        winBattle();
        return;
    }
    funcComObjectDelay(dt);
    scheCollision();
    funcItemEat();
}

// Sets bossFlag, hides the combo display, builds the boss and pauses the enemies and missiles
// still in flight. The combo nodes are used without a null test, and initValue leaves them null,
// so they must have been built before this runs.
void ShootingGame::startBossPhase()
{
    bossFlag = 1;
    comboSprite->setVisible(false);
    comboLabel->setVisible(false);
    comboSprite->pause();
    comboLabel->pause();
    // The rings restart at entry 0; what is still flying keeps its entry.
    enemyIdx = 0;
    missileIdx = 0;
    initBoss();
    initBossGun();
    // Walks the whole ring because the restarted indices say nothing about which entries are in
    // use. An alive entry may have lost its node, hence the second test.
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            if (engine::Sprite* n = enemyNodeAt(i)) {
                n->pause();
            }
        }
        if (missileAlive[i]) {
            if (engine::Sprite* n = missileNodeAt(i)) {
                n->pause();
            }
        }
    }
}

void ShootingGame::scheTime(float dt)
{
    // The label follows the value just stepped, shown with one decimal.
    playTime = BattleRules::stepStageTimer(playTime, dt);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(playTime));
    timeLabel->setString(text);
}

void ShootingGame::scheMagazine() {}

// ---------------------------------------------------------------- ring entries

engine::Sprite* ShootingGame::enemyNodeAt(int i) const { return enemyNode[i].get(); }
engine::Sprite* ShootingGame::missileNodeAt(int i) const { return missileNode[i].get(); }
engine::Sprite* ShootingGame::dropNodeAt(int i) const { return dropNode[i].get(); }

// The alive byte and the handle must be cleared before lowerMark, whose test reads both; otherwise
// this entry would still hold the mark up. With entries 2, 4 and 7 held the mark is 8: freeing 4
// leaves it at 8, and freeing 7 then lowers it to 3.
void ShootingGame::resetEnemyEntry(int i)
{
    enemyAlive[i] = 0;
    enemyHP[i] = 0;
    enemyMaxHP[i] = 0;
    enemyAttack[i] = 0;
    enemyArmor[i] = 0;
    enemyFxScale[i] = 0.0f;
    enemyProperty[i] = -1;
    enemyNode[i].reset();
    lowerMark(enemyTop_, [this](int k) { return enemyAlive[k] || enemyNode[k]; });
}

void ShootingGame::resetMissileEntry(int i)
{
    missileAlive[i] = 0;
    missileSweep[i] = 0;
    missileKind[i] = 0;
    missileBonusH[i] = 0;
    missileBonusV[i] = 0;
    missileElement[i] = -1;
    missileShooter[i] = -1;
    missileNode[i].reset();
    // A missile that is no longer alive but still has its node keeps the mark up until the node is
    // gone too.
    lowerMark(missileTop_, [this](int k) { return missileAlive[k] || missileNode[k]; });
}

void ShootingGame::resetDropEntry(int i)
{
    // Kind 0 counts as a held item in the test below, so an empty entry needs -1.
    dropKind[i] = -1;
    dropNode[i].reset();
    lowerMark(dropTop_, [this](int k) { return dropKind[k] >= 0 || dropNode[k]; });
}

void ShootingGame::takeEnemyEntry(int i)
{
    // Retiring comes before the reset, which clears the handle; in the other order the old node
    // would stay in the tree with no way to reach it from here.
    retire(enemyNode[i]);
    resetEnemyEntry(i);
    // Raised after the reset, since that may just have lowered the mark past this still empty
    // entry. Taking entry 10 makes the mark at least 11. The caller should fill the entry before
    // another reset of this ring can lower the mark again.
    enemyTop_ = std::max(enemyTop_, i + 1);
}

void ShootingGame::takeMissileEntry(int i)
{
    retire(missileNode[i]);
    resetMissileEntry(i);
    missileTop_ = std::max(missileTop_, i + 1);
}

void ShootingGame::takeDropEntry(int i)
{
    retire(dropNode[i]);
    resetDropEntry(i);
    dropTop_ = std::max(dropTop_, i + 1);
}

void ShootingGame::retire(engine::NodeRef<engine::Sprite>& handle)
{
    // A handle whose node is already gone gives null, and a node without a parent has nothing to
    // be removed from; in both cases only the handle is cleared.
    if (engine::Sprite* old = handle.get(); old && old->parent()) {
        old->setVisible(false);
        old->removeFromParent();
    }
    handle.reset();
}
