// The boss fight: the 3.5-s warning, the boss's entrance and drifting moves,
// its launches, the boss collision pass and missile hits, and the enemy
// formations that come in waves meanwhile.

#include "battle/ShootingGame.hpp"

#include "battle/BattleFormations.hpp"
#include "battle/BossFight.hpp"
#include "battle/ShootingGame_local.hpp"
#include "battle/TeamSkills.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

using battlelocal::takeOut;
using battlelocal::format;
using battlelocal::kMiddle;
using battlelocal::kMiddleBottom;
using battlelocal::kZero;

namespace {

// Used only for the boss's descent. The warning effects reach the same 3.5 s through their own
// literal durations, so a change here has to be matched in warningBlink and initBoss.
constexpr float kWarningSeconds = 3.5f;
// The height the boss comes down to and keeps in later moves; only its x changes after the
// entrance.
constexpr float kBossRestY = 810.0f;
// The fall time is fixed, not the speed: a launch from the rest height covers 810 units in 6.2 s,
// about 131 per second, and one from higher up falls faster.
constexpr float kLaunchSeconds = 6.2f;

/// Alpha 80, 200, 80, 200, 80, 200 in 0.5-s steps, then out in 0.5 s.
engine::ActionPtr warningBlink()
{
    // Seven steps of 0.5 s make 3.5 s. The total matters because initBoss chains callBoss behind
    // this sequence, so it decides when the warning ends.
    return engine::sequence(engine::fadeTo(0.5f, 80), engine::fadeTo(0.5f, 200), engine::fadeTo(0.5f, 80),
                            engine::fadeTo(0.5f, 200), engine::fadeTo(0.5f, 80), engine::fadeTo(0.5f, 200),
                            engine::fadeOut(0.5f));
}

} // namespace

// ---------------------------------------------------------------- the warning

void ShootingGame::initBoss()
{
    bossWarningLayer->setVisible(true);
    warnFlash = GameGraphics::LineToRect(kZero, {battlelocal::kScreenW, battlelocal::kScreenH}, {255, 0, 0, 80});
    bossWarningLayer->addChild(warnFlash, 200);
    warnFlash->run(warningBlink());

    // Each line slides in from one side to x = 0 in 1 s, holds for 2 s and fades in 0.5 s, ending
    // with the blink at 3.5 s.
    static constexpr engine::Vec2 kLineStart[4] = {{540, 20}, {-540, 70}, {-540, 870}, {540, 920}};
    for (int k = 0; k < 4; ++k) {
        warnLine[k] = GameGraphics::LineToRect(kLineStart[k], {540, 10}, {255, 0, 0, 255});
        bossWarningLayer->addChild(warnLine[k], 201);
        warnLine[k]->run(engine::sequence(engine::moveTo(1.0f, {0.0f, kLineStart[k].y}), engine::delay(2.0f),
                                          engine::fadeOut(0.5f)));
    }
    // The banners run in pairs spaced 540 apart, so one follows the other. Each travels 1080 in 3
    // s: the lower pair goes left (540 to -540, 1080 to 0), the upper pair right (-540 to 540,
    // -1080 to 0).
    static constexpr engine::Vec2 kBannerStart[4] = {{540, 35}, {1080, 35}, {-540, 885}, {-1080, 885}};
    static constexpr engine::Vec2 kBannerEnd[4] = {{-540, 35}, {0, 35}, {540, 885}, {0, 885}};
    for (int k = 0; k < 4; ++k) {
        warnBanner[k] = GameGraphics::loadSprite1("shooting/boss_text", kBannerStart[k], true, kZero, 100, false);
        bossWarningLayer->addChild(warnBanner[k], 201);
        warnBanner[k]->run(engine::sequence(engine::moveTo(3.0f, kBannerEnd[k]), engine::fadeOut(0.5f)));
    }
    warnBigText = GameGraphics::loadSprite1("shooting/bossbigtext", {270, 480}, true, kMiddle, 100, false);
    bossWarningLayer->addChild(warnBigText);
    // The big text carries the callback that ends the warning. Removing this node or stopping its
    // actions early would mean callBoss is not reached from here.
    warnBigText->run(engine::sequence(warningBlink(), engine::call([this] { callBoss(); })));
}

// Ends the warning: hides the layer, takes out the ten nodes initBoss put on it, then sets the
// field moving again.
void ShootingGame::callBoss()
{
    bossWarningLayer->setVisible(false);
    takeOut(warnFlash);
    takeOut(warnBigText);
    for (int k = 0; k < 4; ++k) {
        takeOut(warnLine[k]);
        takeOut(warnBanner[k]);
    }
    // The whole ring is scanned, as live entries can sit in any slot. The node is checked as well
    // as the alive flag, because a live slot may have no node to resume.
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            if (engine::Sprite* n = enemyNodeAt(i)) {
                n->resume();
            }
        }
        if (missileAlive[i]) {
            if (engine::Sprite* n = missileNodeAt(i)) {
                n->resume();
            }
        }
    }
}

// ---------------------------------------------------------------- the boss

void ShootingGame::initBossGun()
{
    const BossNumbers b =
        BossFight::numbers(bettleMain, bettleSub, bettleMag, GameFile::callFile()->getRescueStageCnt(bettleSub));
    // The HP values must be set before initBossHP runs at the end of this method, since its label
    // prints them.
    bossMaxHP = bossHP = b.maxHP;
    bossArmor = b.armor;
    bossTimer = 0.0f;
    bossFireInterval = b.fireInterval;
    bossType = b.bossType;

    const float top = battlelocal::kScreenH + 85.0f;
    bossCore = GameGraphics::loadSprite1(format("shooting/enemy_%d", b.picture), {270, top}, true, kMiddleBottom, 100,
                                         false);
    bossCore->setScale(b.scale);
    enemyLayer->addChild(bossCore, 1025);
    // The relative move ends exactly at kBossRestY, because the start height is subtracted from
    // it. Only then does runGunMove start, so the boss doesn't drift sideways while it comes down.
    bossCore->run(engine::sequence(engine::moveBy(kWarningSeconds, {0.0f, kBossRestY - top}),
                                   engine::callN([this](engine::Node* n) { runGunMove(n); })));

    // Companions: made, never shown, never hit.
    const auto companion = [this](float x, int z, float rotation) {
        engine::Sprite* s = GameGraphics::loadSprite1("shooting/enemy_0", {x, battlelocal::kScreenH + 85.0f}, false,
                                                      kMiddleBottom, 100, false);
        s->setRotation(rotation);
        enemyLayer->addChild(s, z);
        return s;
    };
    bossHull = companion(270.0f, 1024, 180.0f);
    bossHull2 = companion(270.0f, 1024, 180.0f);
    // The wings sit gunOffsetNear to either side of the centre x of 270; runGunMove keeps the same
    // spacing around each new x.
    bossWing[0] = companion(270.0f - gunOffsetNear, 1025, 0.0f);
    bossWing[1] = companion(270.0f + gunOffsetNear, 1025, 0.0f);
    initBossHP();
}

// Swaps the time display for the boss's HP display in the upper part of the screen. Call it after
// bossHP and bossMaxHP are set.
void ShootingGame::initBossHP()
{
    for (engine::Node* n : {static_cast<engine::Node*>(timeBar), static_cast<engine::Node*>(timeBarCursor),
                            static_cast<engine::Node*>(timeIcon), static_cast<engine::Node*>(timeLabel)}) {
        if (n) {
            n->setVisible(false);
        }
    }
    bossHpCursor->setPosition(timeBar->contentSize().width - 8.0f, -4.0f);
    bossHpBar->setVisible(true);
    bossHpIcon = uiLayer->addChild(
        GameGraphics::loadSprite1("shooting/uiUP/uiUpIconHP", {8, 916}, true, kZero, 100, false));
    bossHpLabel = GameGraphics::loadLabelTTF(format("%d/%d", bossHP, bossMaxHP), {270, 936}, 26, kMiddle,
                                             GameGraphics::TTF_BOLD);
    bossHpLabel->setTextColor({255, 255, 255, 255});
    uiLayer->addChild(bossHpLabel);
}

// One leg of the boss's drift. Each leg ends by calling this method again, so the movement
// sustains itself until the result layer is visible or bossCore is null; after that no new leg
// starts.
void ShootingGame::runGunMove(engine::Node*)
{
    const float x = BossFight::moveX();
    if (resultLayer->isVisible() || !bossCore) {
        return;
    }
    const float seconds = BossFight::moveSeconds(formTier);
    comboSprite->setVisible(true);
    comboLabel->setVisible(true);
    comboSprite->resume();
    comboLabel->resume();
    bossCore->run(engine::sequence(engine::moveTo(seconds, {x, kBossRestY}),
                                   engine::callN([this](engine::Node* n) { runGunMove(n); })));
    const float top = battlelocal::kScreenH;
    // The companions get the same x and duration as the boss but have no callback of their own;
    // the boss's next leg gives them their next move.
    for (engine::Sprite* s : {bossHull, bossHull2}) {
        if (s) {
            s->run(engine::moveTo(seconds, {x, top}));
        }
    }
    if (bossWing[0] && bossWing[1]) {
        bossWing[0]->run(engine::moveTo(seconds, {x - gunOffsetNear, top}));
        bossWing[1]->run(engine::moveTo(seconds, {x + gunOffsetNear, top}));
    }
}

// Launches one shot from the boss. It is entered in the enemy arrays with its own HP, attack and
// armor, so it takes a slot in the same ring as other enemies.
void ShootingGame::scheBossGun()
{
    if (!bossCore) {
        return;
    }
    const int i = enemyIdx;
    // The slot may still hold an older entry when the ring comes round, so it is dealt with before
    // the new values are written.
    takeEnemyEntry(i);
    const LaunchStats s = BossFight::launchStats(bettleMain, bettleSub, bettleMag);
    enemyHP[i] = enemyMaxHP[i] = s.hp;
    enemyAttack[i] = s.attack;
    enemyArmor[i] = s.armor;
    enemyAlive[i] = 1;
    enemyProperty[i] = BattleRules::enemyProperty(bossShotKind);

    engine::Vec2 at = bossCore->position();
    at.x += BossFight::launchOffset(bossType == 4); // picture 4 launches from four columns
    engine::Sprite* shot =
        GameGraphics::loadSprite1(format("shooting/missile/m%d", bossShotKind), at, true, kMiddleBottom, 100, false);
    shot->setScale(0.2f);
    shot->setFlippedY(true);
    // The slot index doubles as the node's tag, which ties the sprite to its array entry.
    enemyLayer->addChild(shot, 0, i);
    // The shot falls straight down, keeping the x it was launched from. If it gets to y = 0,
    // removeEndCom receives it.
    engine::ActionPtr fall = engine::sequence(engine::moveTo(kLaunchSeconds, {at.x, 0.0f}),
                                              engine::callN([this](engine::Node* n) { removeEndCom(n); }));
    // The tag has to be set before the action is moved into run, as the pointer is given up there.
    fall->setTag(battlelocal::kFallActionTag);
    shot->run(std::move(fall));

    const engine::Size size = shot->contentSize();
    shot->addChild(
        GameGraphics::loadSprite1("shooting/hpbarbg", {size.width / 2, size.height + 5.0f}, true, kMiddle, 100, false));
    engine::Sprite* bar =
        GameGraphics::loadSprite1("shooting/hpbar", {size.width / 2, size.height + 2.0f}, true, kZero, 100, false);
    // The bar is anchored at its left edge, so half its width is subtracted to centre it. A change
    // of width then moves only the right end.
    bar->setPositionX(size.width / 2 - bar->contentSize().width / 2);
    shot->addChild(bar, 0, battlelocal::kEnemyBarTag);
    enemyNode[i] = shot;
    infoLabel->setString(
        format("Atack = %d\nHP = %d\nArmor = %d", enemyAttack[i], enemyMaxHP[i], enemyArmor[i]));
    enemyIdx = nextRingIndex(i);
}

// The boss never hides during the fight, so its alignment step has nothing to do.
void ShootingGame::scheBossGunX() {}

// Collision pass for the boss fight: the ordinary pass first, then every live missile below
// missileTop_ against the boss's box.
void ShootingGame::scheBossCollision()
{
    scheCollision();
    for (int j = 0; j < missileTop_; ++j) {
        // The boss is tested again for each missile, because a hit earlier in the loop can end the
        // battle through winBattle.
        if (!missileAlive[j] || !bossCore || !bossCore->isVisible()) {
            continue;
        }
        const engine::Sprite* missile = missileNodeAt(j);
        if (missile && missile->boundingBox().intersects(bossCore->boundingBox())) {
            attcakBoss(nullptr, j);
        }
    }
}

void ShootingGame::attcakBoss(engine::Sprite*, int j)
{
    const int roll = GameUtil::randomNumber(100);
    // The result is the boss's new HP, not the damage dealt. Several missiles hitting in one pass
    // add up, since each starts from the HP the last one left.
    const std::int32_t hp = BossFight::missileHit(bossHP, myPower, roll, myCritical, myCriticalPower, bossArmor);
    funcMyMissileEffect(j);
    damageBoss(hp);
}

// Takes the HP that remains, not an amount to subtract: passing 450 leaves the boss at 450.
void ShootingGame::damageBoss(std::int32_t hp)
{
    bossHP = hp;
    refreshBossHp();
    // Once the result layer is visible, further hits at zero HP no longer play the win sound or
    // call winBattle.
    if (bossHP <= 0 && !resultLayer->isVisible()) {
        GameSound::PlaySoundEffect(Sound::Win, false);
        winBattle();
    }
}

// ---------------------------------------------------------------- formations

void ShootingGame::comItemGo(float dt)
{
    int pattern = 0;
    // The step keeps its time in formationTimer and fills in pattern; the pattern is used only
    // when it reports that a formation is due.
    if (BattleFormations::step(formationTimer, dt, bossFlag != 0,
                               BattleFormations::interval(bettleMain, bettleSub, bettleMag), pattern)) {
        formationIdx = pattern;
        funcComSkill();
    }
}

// Spawns the formation chosen by formationIdx. Some formations also heal the boss; that part
// writes bossHP directly, so it refreshes the label and bar itself instead of going through
// damageBoss.
void ShootingGame::funcComSkill()
{
    const Formation f = BattleFormations::build(formationIdx, bettleMag, bettleSub, bossShotKind);
    for (const FormationSpawn& e : f.spawns) {
        funcComObject(e.kind, e.fallTime, e.x, e.level);
    }
    if (!f.healsBoss) {
        return;
    }
    bossHP = BossFight::healed(bossHP, bossMaxHP);
    if (bossHpLabel) {
        bossHpLabel->setString(format("%d/%d", bossHP, bossMaxHP));
        // Three nudges of 1 unit right and back, 0.6 s in all. The offsets cancel out, so the
        // label ends where it began.
        bossHpLabel->run(engine::sequence(engine::moveBy(0.1f, {1, 0}), engine::moveBy(0.1f, {-1, 0}),
                                          engine::moveBy(0.1f, {1, 0}), engine::moveBy(0.1f, {-1, 0}),
                                          engine::moveBy(0.1f, {1, 0}), engine::moveBy(0.1f, {-1, 0})));
    }
    setTextureWidth(bossHpBar, BattleRules::barWidth(484.0f, bossMaxHP, bossHP), 34.0f);
    if (bossHpBar && bossHpCursor) {
        // Placed after the resize, because the cursor's x is read from the bar's current width:
        // 484 wide puts it at 476.
        bossHpCursor->setPosition(bossHpBar->contentSize().width - 8.0f, -4.0f);
    }
}

// Removal comes last, as the parent may hold the last reference and the node must not be touched
// afterwards.
void ShootingGame::callItemBox(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}
