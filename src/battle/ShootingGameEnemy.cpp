// Enemies: creation into the enemy ring, the fall to the bottom line (which
// costs the player HP), the per-frame collision pass against the gun and the
// missiles, the damage step and the kill (drop, combo, explosion).

#include "battle/ShootingGame.hpp"

#include "battle/DamageStep.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"

#include "engine/Actions.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr engine::Vec2 kMiddleBottom{0.5f, 0.0f};
constexpr int kFallActionTag = 100;
// Tag of the HP bar inside an enemy; afterHit finds the bar by it.
constexpr int kEnemyBarTag = 0;
constexpr float kTopLine = 960.0f;

CollisionBox toBox(const engine::Rect& r) { return {r.minX(), r.minY(), r.maxX(), r.maxY()}; }

// A box no other box meets, for a live entry whose node is gone.
constexpr CollisionBox kNowhere{1.0e30f, 1.0e30f, -1.0e30f, -1.0e30f};

} // namespace

// ---------------------------------------------------------------- creation

void ShootingGame::funcComObject(int kind, float fallTime, float x, int level)
{
    const int i = enemyIdx;
    // The ring never refuses an enemy; what still holds the entry leaves first.
    takeEnemyEntry(i);
    // While nucleusFlag is set and hackSpawned is not, each call creates a target, and this method
    // does not set hackSpawned itself. Later code recognises the target only as entry 0 under
    // nucleusFlag, so it has to be created while enemyIdx is 0.
    const bool target = nucleusFlag && !hackSpawned;
    const EnemyStats stats = target ? BattleRules::nucleusTargetStats(selection(), level, stageIndex)
                                    : BattleRules::enemyStats(selection(), level);
    enemyAlive[i] = 1;
    enemyHP[i] = stats.hp;
    enemyMaxHP[i] = stats.hp;
    enemyAttack[i] = stats.attack;
    enemyArmor[i] = stats.armor;
    enemyFxScale[i] = stats.fxScale;
    enemyProperty[i] = BattleRules::enemyProperty(kind);

    // An x of exactly 0 asks for a random column, counted from 30: a draw of 200 gives x 230. A
    // caller therefore cannot place an enemy at 0 itself.
    if (x == 0.0f) {
        x = 30.0f + static_cast<float>(GameUtil::randomNumber(460));
    }
    char picture[48];
    if (target) {
        std::snprintf(picture, sizeof picture, "shooting/missile/hack0");
    } else {
        std::snprintf(picture, sizeof picture, "shooting/missile/m%d", kind);
    }
    engine::Sprite* enemy = GameGraphics::loadSprite1(picture, {x, kTopLine}, true, kMiddleBottom, 100, false);
    enemy->setFlippedY(true);
    enemy->setScale(target ? BattleRules::nucleusTargetScale(stageIndex) : BattleRules::enemyScale(level));
    // The node's tag is its ring index. removeEndCom and removeComThis get the entry back from it,
    // so the tag must not be changed.
    enemyLayer->addChild(enemy, 0, i);
    // Falls straight down to y 0, and arriving there calls removeEndCom, which charges the player.
    // A negative fallTime is treated as 0. The callback holds this, so the game object must
    // outlive the action.
    engine::ActionPtr fall =
        engine::sequence(engine::moveTo(fallTime > 0.0f ? fallTime : 0.0f, {x, 0.0f}),
                         engine::callN([this](engine::Node* n) { removeEndCom(n); }));
    fall->setTag(kFallActionTag);
    enemy->run(std::move(fall));

    const engine::Size size = enemy->contentSize();
    enemy->addChild(GameGraphics::loadSprite1("shooting/hpbarbg", {size.width / 2, size.height + 5.0f}, true, kMiddle,
                                              100, false));
    engine::Sprite* bar =
        GameGraphics::loadSprite1("shooting/hpbar", {size.width / 2, size.height + 2.0f}, true, {0.0f, 0.0f}, 100, false);
    // The bar is anchored at its left edge and then shifted by half its width to look centred: a
    // 50 wide bar on a 100 wide enemy starts at x 25. With the left edge fixed, damage shortens it
    // from the right.
    bar->setPositionX(size.width / 2 - bar->contentSize().width / 2);
    enemy->addChild(bar, 0, kEnemyBarTag);
    enemyNode[i] = enemy;

    char info[96];
    std::snprintf(info, sizeof info, "Atack = %d\nHP = %d\nArmor = %d", enemyAttack[i], enemyMaxHP[i], enemyArmor[i]);
    // The label shows the numbers of the enemy created last, not of the one being hit.
    infoLabel->setString(info);
    enemyIdx = nextRingIndex(i);
}

// ---------------------------------------------------------------- leaving the ring

void ShootingGame::removeEndCom(engine::Node* enemy)
{
    // Reached both from the end of the fall and from gunHitEnemy, so ramming the gun costs the
    // same as letting the enemy through.
    const int i = enemy->tag();
    if (i < 0 || i >= kRingSize) {
        return;
    }
    const std::int32_t d =
        BattleRules::bottomLineDamage(enemyAttack[i], shieldFlag != 0, shieldFlag ? teamSum(&DummyInfo::skill) : 0.0f);
    // Once the result screen is up the player loses no more HP, though the explosion and the shake
    // still play. During the tutorial, when tutoFlag is not -1, the HP is spared as well.
    if (!resultLayer->isVisible()) {
        if (tutoFlag == -1) {
            myHP -= d;
        }
        if (i == 0 && nucleusFlag) {
            // The Nucleus target got through: the battle is lost at once.
            winFlag = 0;
            // HP is left at 1 and the method returns here, so the HP text, the shake and the combo
            // reset below are skipped.
            myHP = 1;
            funcEndGame(false);
            return;
        }
        if (myHP < 0) {
            myHP = 0;
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", myHP);
    hpLabel->setString(text);
    setTextureWidth(hpBar, BattleRules::barWidth(110.0f, myMaxHP, myHP), 6.0f);
    // The position and the effect scale are read before the node and its entry are released
    // further down.
    spawnExplosion(enemy->position(), 1.0f + enemyFxScale[i]);
    if (myHP <= 0) {
        winFlag = 0;
        funcEndGame(false);
        GameSound::PlaySoundEffect(Sound::Fail, false);
    }
    // The ring may have given this index to a newer enemy since. Only a node that still holds the
    // entry, or finds it empty, may clear it; otherwise the newer enemy would vanish from the
    // collision pass.
    const bool ownEntry = enemyNode[i].get() == enemy || !enemyNode[i];
    for (engine::Layer* layer : {missileLayer, enemyLayer, itemLayer}) {
        // The offsets add up to zero, so each layer ends where it began after seven steps of 0.05
        // s, 0.35 s in all. The three layers move alike, which keeps enemies and missiles lined up
        // for scheCollision.
        layer->run(engine::sequence(engine::moveBy(0.05f, {-5, 0}), engine::moveBy(0.05f, {5, 0}),
                                    engine::moveBy(0.05f, {0, 5}), engine::moveBy(0.05f, {0, -5}),
                                    engine::moveBy(0.05f, {-5, -5}), engine::moveBy(0.05f, {5, 5}),
                                    engine::moveBy(0.05f, {0, 0})));
    }
    // Being hit ends the combo: it is added to the totals before it is cleared, as callCombo does
    // on a timeout.
    maxCombo = std::max(maxCombo, combo);
    comboSum += combo;
    combo = 0;
    comboSprite->setVisible(false);
    comboLabel->setVisible(false);
    // After a loss the node is left in place here, although its entry is still cleared below.
    if (myHP > 0 && enemy->parent()) {
        enemy->setVisible(false);
        enemy->removeFromParent();
    }
    if (ownEntry) {
        resetEnemyEntry(i);
    }
    GameSound::VibratePlay(100);
    GameSound::PlaySoundEffect(Sound::Boom1, false);
}

void ShootingGame::removeComThis(engine::Node* enemy)
{
    const int i = enemy->tag();
    // Counts the kill even if the entry already belongs to a newer enemy.
    killCnt += 1;
    if (i >= 0 && i < kRingSize && (enemyNode[i].get() == enemy || !enemyNode[i])) {
        resetEnemyEntry(i);
    }
    enemy->setVisible(false);
    enemy->removeFromParent();
}

void ShootingGame::removeEffect(engine::Node* effect)
{
    effect->setVisible(false);
    effect->removeFromParent();
}

void ShootingGame::spawnExplosion(engine::Vec2 at, float scale)
{
    engine::Sprite* boom = GameGraphics::loadSprite1("shooting/effect0", at, true, kMiddle, 100, false);
    boom->setScale(0.1f);
    // Enemy explosions go into the missile layer with the enemy's position unchanged, so the two
    // layers have to share one coordinate space.
    missileLayer->addChild(boom);
    // The scaling and the fade run together, so the sprite lives for the longer of the two, 0.3 s,
    // and then removes itself.
    boom->run(engine::sequence(engine::spawn(engine::scaleTo(0.3f, scale), engine::fadeIn(0.2f)),
                               engine::callN([this](engine::Node* n) { removeEffect(n); })));
}

void ShootingGame::spawnBlast(engine::Vec2 at, float scale)
{
    spawnExplosion(at, scale);
    engine::Sprite* ring = GameGraphics::loadSprite1("shooting/effect1", at, true, kMiddle, 0, false);
    // For a scale of 1.0 the ring waits 0.2 s at 0.8, grows to 1.1 and is gone at 0.5 s, after the
    // explosion has already ended.
    ring->setScale(scale - 0.2f);
    missileLayer->addChild(ring);
    ring->run(engine::sequence(engine::delay(0.2f),
                               engine::spawn(engine::scaleTo(0.3f, scale + 0.1f), engine::fadeIn(0.2f)),
                               engine::callN([this](engine::Node* n) { removeEffect(n); })));
}

void ShootingGame::setTextureWidth(engine::Sprite* bar, float width, float height)
{
    if (bar) {
        // Crops the picture instead of scaling it, so the rest of the bar is not squeezed. A null
        // bar is ignored, which lets callers pass the bar of a missing node.
        bar->setTextureRect({0.0f, 0.0f, width, height});
    }
}

// ---------------------------------------------------------------- collision

struct ShootingGame::CollisionHooks {
    ShootingGame& game;

    void gunHit(int enemy) { game.gunHitEnemy(enemy); }

    bool missileHit(int enemy, int missile)
    {
        // Damage comes first because it reads the missile's bonuses and element, which are lost
        // once funcMyMissileEffect releases the entry. The missile is spent whether or not the
        // enemy dies; the return value only tells about the enemy.
        const bool destroyed = game.funcComMissileDamage(enemy, missile, false);
        game.funcMyMissileEffect(missile);
        return destroyed;
    }
};

void ShootingGame::scheCollision()
{
    // Boxes are measured once, before any hit is handled. Dead entries keep their old boxes, so a
    // box means something only together with its alive flag.
    for (int i = 0; i < enemyTop_; ++i) {
        if (enemyAlive[i]) {
            const engine::Sprite* n = enemyNode[i].get();
            enemyBoxes_[i] = n ? toBox(n->boundingBox()) : kNowhere;
        }
    }
    for (int j = 0; j < missileTop_; ++j) {
        if (missileAlive[j]) {
            const engine::Sprite* n = missileNode[j].get();
            missileBoxes_[j] = n ? toBox(n->boundingBox()) : kNowhere;
        }
    }
    // The hit boxes are children of the gun: move them into the layer's space.
    CollisionBox gun[3];
    int gunCount = 0;
    if (gunSprite->isVisible()) {
        // The gun is anchored at the middle of its bottom edge, so its left edge is x minus half
        // its width. With the gun at x 270 and 100 wide, ox is 220, and a hit box from 40 to 60
        // becomes 260 to 280. This holds only while the gun is neither scaled nor rotated.
        const float ox = gunSprite->x() - gunSprite->contentSize().width / 2;
        const float oy = gunSprite->y();
        for (const engine::Sprite* box : gunHitBox) {
            const engine::Rect r = box->boundingBox();
            gun[gunCount++] = {r.minX() + ox, r.minY() + oy, r.maxX() + ox, r.maxY() + oy};
        }
    }
    CollisionHooks hooks{*this};
    // The two upper bounds go in by address and the alive arrays are the game's own, so the pass
    // can see entries that the hooks free while it runs. A hidden gun passes a count of 0.
    collision_->run({enemyAlive, enemyBoxes_.get(), missileAlive, missileBoxes_.get(), &enemyTop_, &missileTop_}, gun,
                    gunCount, hooks);
}

void ShootingGame::gunHitEnemy(int i)
{
    static constexpr engine::Rgb kRed{255, 0, 0};
    static constexpr engine::Rgb kWhite{255, 255, 255};
    // Flashes red three times in 0.6 s and finishes on white, which gives the picture its normal
    // colours back.
    gunSprite->run(engine::sequence(engine::tintTo(0.1f, kRed), engine::tintTo(0.1f, kWhite), engine::tintTo(0.1f, kRed),
                                    engine::tintTo(0.1f, kWhite), engine::tintTo(0.1f, kRed),
                                    engine::tintTo(0.1f, kWhite)));
    if (engine::Sprite* enemy = enemyNode[i].get()) {
        removeEndCom(enemy);
    } else {
        // Without a node there is nothing to blow up, so the entry is freed and the player loses
        // no HP.
        resetEnemyEntry(i);
    }
}

// ---------------------------------------------------------------- damage

bool ShootingGame::funcComMissileDamage(int e, int j, bool skillHit)
{
    if (e < 0 || e >= kRingSize || j < 0 || j >= kRingSize) {
        return false;
    }
    DamageParams p;
    p.power = myPower;
    p.critical = myCritical;
    p.criticalPower = myCriticalPower;
    p.skillMult = skillMult;
    p.teamSkill = teamSum(&DummyInfo::skill);
    p.teamAddDamage = teamSum(&DummyInfo::addDamage);
    p.damageUp = damageUpFlag != 0;
    // One roll per hit, handed to DamageStep so that the damage rules themselves draw no random
    // numbers.
    const int roll = GameUtil::randomNumber(100);
    const float d =
        DamageStep::missileDamage(p, roll, skillHit, missileBonusH[j], missileBonusV[j], missileElement[j], enemyProperty[e]);
    enemyHP[e] = DamageStep::hpAfterHit(enemyHP[e], d, enemyArmor[e]);
    return afterHit(e, false);
}

// Shared end of a missile hit and a nuke hit; returns true when the enemy is gone. The enemy's bar
// is updated first, then a Nucleus win is checked, then killEnemy runs.
bool ShootingGame::afterHit(int e, bool nukePath)
{
    engine::Sprite* enemy = enemyNode[e].get();
    auto* bar = enemy ? static_cast<engine::Sprite*>(enemy->childWithTag(kEnemyBarTag)) : nullptr;
    if (enemyHP[e] > 0) {
        setTextureWidth(bar, BattleRules::barWidth(50.0f, enemyMaxHP[e], enemyHP[e]), 6.0f);
    } else {
        // Clamped before the label is refreshed, so an overkill shows as 0 and not as a negative
        // number.
        enemyHP[e] = 0;
        funcDummyHackHPUpdate();
        if (e == 0 && nucleusFlag) {
            // The Nucleus target is down: the battle is won, nothing else of the hit runs.
            winBattle();
            // Returning here skips killEnemy, so the target gives no drop, no combo step and no
            // kill count.
            return true;
        }
        setTextureWidth(bar, 0.0f, 6.0f);
    }
    if (!nukePath) {
        if (nucleusFlag) {
            setTextureWidth(targetHpBar, BattleRules::barWidth(484.0f, enemyMaxHP[e], enemyHP[e]), 34.0f);
        }
        funcDummyHackHPUpdate();
    }
    if (enemyHP[e] > 0) {
        return false;
    }
    killEnemy(e, nukePath);
    return true;
}

bool ShootingGame::funcComMissileDamageDummyHack(int e)
{
    if (e < 0 || e >= kRingSize) {
        return false;
    }
    // A nuke uses power, skill multiplier and team skill only. There is no roll, critical, missile
    // bonus or element, but the enemy's armor still counts.
    DamageParams p;
    p.power = myPower;
    p.skillMult = skillMult;
    p.teamSkill = teamSum(&DummyInfo::skill);
    enemyHP[e] = DamageStep::hpAfterHit(enemyHP[e], DamageStep::nukeDamage(p), enemyArmor[e]);
    return afterHit(e, true);
}

void ShootingGame::killEnemy(int e, bool nukePath)
{
    engine::Sprite* enemy = enemyNode[e].get();
    const int roll = GameUtil::randomNumber(100);
    // A drop also needs the node, because initEctItem is given the enemy itself. On the nuke path
    // the stage decides the kind, and a negative answer means a random one.
    if (BattleRules::dropsOnKill(roll, myDropChance, bossFlag != 0, bettleSub == 2, nukePath) && enemy) {
        int kind = 0;
        if (nukePath) {
            kind = BattleRules::nukeDropKind(stageIndex);
            if (kind < 0) {
                kind = GameUtil::randomNumber(5);
            }
        } else {
            kind = GameUtil::randomInt(1, 4);
        }
        initEctItem(kind, enemy);
    }
    const int previous = combo;
    combo = previous + 1;
    maxCombo = std::max(maxCombo, combo);
    // The first kill of a run only sets combo to 1; the display starts with the second, when combo
    // becomes 2.
    if (previous >= 1) {
        runComboDisplay();
    }
    if (enemy) {
        spawnExplosion(enemy->position(), 1.0f + enemyFxScale[e]);
    }
    GameSound::PlaySoundEffect(Sound::Boom, false);
    if (enemy) {
        // removeComThis does the counting when there is a node, and the other branch does it by
        // hand, so each kill counts once.
        removeComThis(enemy);
    } else {
        killCnt += 1;
        resetEnemyEntry(e);
    }
}

void ShootingGame::runComboDisplay()
{
    if (combo == 2) {
        comboSprite->setVisible(true);
        comboLabel->setVisible(true);
    }
    comboSprite->setOpacity(255);
    comboLabel->setOpacity(255);
    // Stopping the old sequence also cancels its pending callCombo, so each kill restarts the
    // clock. The run ends 0.5 + 2.0 + 0.5 = 3.0 s after the last kill. Opacity is reset because an
    // earlier fade may have left it at 0.
    comboSprite->stopActions();
    comboLabel->stopActions();
    comboSprite->run(engine::sequence(engine::scaleTo(0.2f, 0.6f), engine::scaleTo(0.1f, 0.5f),
                                      engine::scaleTo(0.1f, 0.6f), engine::scaleTo(0.1f, 0.5f), engine::delay(2.0f),
                                      engine::fadeOut(0.5f)));
    comboLabel->run(engine::sequence(engine::scaleTo(0.2f, 1.1f), engine::scaleTo(0.1f, 1.0f),
                                     engine::scaleTo(0.1f, 1.1f), engine::scaleTo(0.1f, 1.0f), engine::delay(2.0f),
                                     engine::fadeOut(0.5f), engine::call([this] { callCombo(); })));
    char text[16];
    std::snprintf(text, sizeof text, "%d", combo);
    comboLabel->setString(text);
}

void ShootingGame::funcMyMissileEffect(int j)
{
    if (j < 0 || j >= kRingSize) {
        return;
    }
    engine::Sprite* missile = missileNode[j].get();
    if (!missile) {
        resetMissileEntry(j);
        return;
    }
    // Ends the flight, so its final removeUserThis cannot follow the one below.
    missile->stopActions();
    spawnBlast(missile->position(), 1.0f);
    GameSound::PlaySoundEffect(Sound::Boom, false);
    removeUserThis(missile);
}

void ShootingGame::funcDummyHackHPUpdate()
{
    // Applies only to sub-mode 2 and always to entry 0, whichever enemy was hit.
    if (bettleSub != 2 || !enemyAlive[0] || !targetHpBar || !targetHpLabel) {
        return;
    }
    targetHpCursor->setPosition(targetHpBar->contentSize().width - 8.0f, -4.0f);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", enemyHP[0], enemyMaxHP[0]);
    targetHpLabel->setString(text);
    targetHpLabel->setVisible(true);
}

void ShootingGame::callCombo()
{
    maxCombo = std::max(maxCombo, combo);
    // Two runs of 7 and 3 kills leave comboSum at 10 and maxCombo at 7.
    comboSum += combo;
    combo = 0;
}

void ShootingGame::callMyMissileEffect(engine::Node*) {}
