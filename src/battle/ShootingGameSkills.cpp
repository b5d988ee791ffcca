// Team skills (the skill buttons, their cool-downs, the 14 skills and their
// presentations) and the two card volleys that skills and items share.

#include "battle/ShootingGame.hpp"

#include "battle/BattleTeam.hpp"
#include "battle/BossFight.hpp"
#include "battle/ShootingGame_local.hpp"
#include "battle/TeamSkills.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "text/ShootingGameText.hpp"

#include "engine/Action.hpp"
#include "engine/Actions.hpp"
#include "engine/Animation.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <vector>

using battlelocal::format;
using battlelocal::kMiddle;
using battlelocal::kZero;

namespace {

// Turns a press on a skill button into its effect and builds the card volleys. A press is matched
// to a team slot, the character's skill row picks an operation, and that operation changes battle
// state directly or starts a timed effect. Timed effects set a flag or value at once and rely on
// an action sequence on a sprite to reset it later. Enemies and cards live in parallel arrays
// indexed by ring entry, where enemy entry 0 doubles as the target while nucleusFlag is set.
// Visual effects are self-removing nodes whose sequences end in a cleanup callback.
constexpr int kCardPictureTag = 3000;
constexpr int kCardCostumeTag = 3001;

// Builds an animation from numbered image files, in the order the numbers are listed. The pattern
// needs exactly one integer placeholder, and the same rect is applied to each frame, so the files
// must share one frame size. For example, {12, 13, 14} with a 0.1 s delay gives three frames.
engine::Animation framesOf(const char* pattern, std::initializer_list<int> numbers, engine::Rect rect, float delay,
                           int loops = 1)
{
    std::vector<engine::Animation::FilePart> parts;
    for (int n : numbers) {
        parts.push_back({format(pattern, n), rect});
    }
    return engine::Animation::fromFiles(parts, delay, loops);
}

} // namespace

// ---------------------------------------------------------------- the buttons

void ShootingGame::pressSkills(engine::Vec2 p)
{
    GameFile* file = GameFile::callFile();
    for (int j = 0; j < 3; ++j) {
        const int id = file->getTeam(teamIdx, j);
        // The order of the tests matters: an empty slot has a negative id, and the button and bar
        // pointers must be known to be set before they are used. A bar above 0 percent is still
        // cooling down, so the press is ignored.
        if (id < 0 || !skillBtn[j] || !skillBtn[j]->isVisible() || !skillBar[j] ||
            !battlelocal::boxInParent(skillBtn[j], skillPanel).contains(p) || skillBar[j]->percent() != 0.0f) {
            continue;
        }
        const int skillIdx = file->getDummyInfo(id).skillIdx;
        runSkill(skillIdx);
        initSkillName(skillIdx);
        // A full bar locks the button, and it unlocks when the countdown reaches exactly 0.
        // Stopping older actions first leaves a single countdown driving the bar.
        skillBar[j]->stopActions();
        skillBar[j]->setPercent(100.0f);
        skillBar[j]->run(engine::progressTo(BattleTeam::skillCooldown(*file, teamIdx, tutoFlag != -1), 0.0f));
        GameSound::PlayFXSound(Sound::Line, false);
        if (resultLayer->isVisible()) {
            return; // the skill ended the battle
        }
    }
}

// Maps the skill's table row to one operation. A negative soundAfter means no extra sound;
// otherwise the sound plays even when the operation found nothing to act on, because the handlers
// report no result.
void ShootingGame::runSkill(int skillIdx)
{
    const SkillRow row = TeamSkills::skill(skillIdx);
    switch (row.op) {
    case SkillOp::Heal:
        funcDummyHPUP();
        funcSkillEffect0();
        break;
    case SkillOp::Nuke: funcDummyHack(); break;
    case SkillOp::SupportFire: funcDummyHorizontal(); break;
    case SkillOp::RapidFire: funcDummyVertical(); break;
    case SkillOp::TargetDamage: funcDummyHackHpDown(); break;
    case SkillOp::TimeDown: funcDummyPlayTimeDown(); break;
    case SkillOp::Shield: funcDummyDiageDown(); break;
    case SkillOp::DamageUp: funcDummyDiageUP(); break;
    case SkillOp::AttackAll:
        for (int k = 0; k < kRingSize; ++k) {
            if (enemyAlive[k]) {
                funcComMissileDamage(k, 0, true);
            }
        }
        // The variant affects just the flame colour, not the damage dealt above.
        funcSkillEffect6(row.variant);
        break;
    case SkillOp::EnemyStop: funcDummyMissailStop(); break;
    case SkillOp::TargetStop: funcDummyHackStop(); break;
    case SkillOp::DropChance: funcDummyGameMoneyUP(); break;
    case SkillOp::None: break;
    }
    if (row.soundAfter >= 0) {
        GameSound::PlayFXSound(row.soundAfter, false);
    }
}

// ---------------------------------------------------------------- the skills

void ShootingGame::funcDummyHPUP()
{
    // The team's summed skill value is passed with 1 added, so a sum of 0 still gives a factor of
    // 1. The HP display is refreshed afterwards because it has to show the new value.
    myHP = TeamSkills::healedHP(myHP, myMaxHP, teamSum(&DummyInfo::skill) + 1.0f);
    refreshHp();
}

void ShootingGame::funcSkillEffect0()
{
    engine::Sprite* sparkle = GameGraphics::loadSprite("shooting/posionEffect/0", kZero, kZero, true, 100, false);
    sparkle->setAnchor(kMiddle);
    sparkle->setScale(2.0f);
    // The sparkle is a child of the gun, so its position is in the gun's own coordinates: half the
    // content size centres it, and it follows the gun when that moves.
    const engine::Size g = gunSprite->contentSize();
    sparkle->setPosition(g.width / 2, g.height / 2);
    gunSprite->addChild(sparkle, 10);
    // 15 frames of 0.04 s over 3 loops last 1.8 s, after which the callback removes the sprite.
    const engine::Animation a =
        framesOf("res/Sprite/shooting/posionEffect/%d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                 {0, 0, 55, 55}, 0.04f, 3);
    sparkle->run(engine::sequence(engine::animate(a), engine::callN([this](engine::Node* n) { delSkillName(n); })));
}

void ShootingGame::funcDummyHack()
{
    runNukeFlash();
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            funcComMissileDamageDummyHack(i);
        }
    }
    // The boss is not part of the enemy ring, so it takes its hit separately, with its own HP and
    // armour in the formula.
    if (bossFlag) {
        damageBoss(BossFight::nukeSkillHit(bossHP, skillMult, myPower, teamSum(&DummyInfo::skill), bossArmor));
    }
    GameSound::PlaySoundEffect(Sound::Hack, false);
}

void ShootingGame::funcDummyHorizontal() { fireVolley(Volley::SupportFireSkill); }
void ShootingGame::funcDummyVertical() { fireVolley(Volley::RapidFireSkill); }

// Damages the target in ring entry 0, then updates both of its bars and the HP text. The HP must
// be stored before the bars are drawn, since they are computed from it. Falling below 1 HP wins
// the battle, which pressSkills notices through the result layer.
void ShootingGame::funcDummyHackHpDown()
{
    engine::Sprite* target = enemyNodeAt(0);
    if (!TeamSkills::targetExists(nucleusFlag != 0, hackSpawned != 0, enemyAlive[0] != 0) || !target) {
        return; // no target yet, or no more
    }
    spawnBlast(target->position(), 3.0f);

    enemyHP[0] = TeamSkills::targetHPAfterSkill(enemyHP[0], enemyMaxHP[0]);
    auto* bar = static_cast<engine::Sprite*>(target->childWithTag(battlelocal::kEnemyBarTag));
    const bool destroyed = enemyHP[0] < 1;
    setTextureWidth(bar, destroyed ? 0.0f : BattleRules::barWidth(50.0f, enemyMaxHP[0], enemyHP[0]), 6.0f);
    setTextureWidth(targetHpBar, BattleRules::barWidth(484.0f, enemyMaxHP[0], enemyHP[0]), 34.0f);
    funcDummyHackHPUpdate();
    if (destroyed) {
        winBattle();
    } else {
        GameSound::PlaySoundEffect(Sound::Boom, false);
    }
}

void ShootingGame::funcDummyPlayTimeDown()
{
    if (!TeamSkills::timeDownApplies(playTime, bettleSub)) {
        return;
    }
    // With a reduction of 2.5 s at a playTime of 40.0, the label shows 37.5 and the floating text
    // shows -2.5.
    const float a = TeamSkills::timeDownSeconds(teamSum(&DummyInfo::skill));
    playTime = playTime - a; // the next timer step holds it at 0
    funcSkillEffect5(a);
    timeLabel->setString(format("%.1f", static_cast<double>(playTime)));
    refreshTimeBar();
}

void ShootingGame::funcSkillEffect5(float seconds)
{
    engine::Label* minus = GameGraphics::loadLabelTTF(format("-%.1f", static_cast<double>(seconds)), {270, 936}, 30,
                                                      kMiddle, GameGraphics::TTF_EXTRABOLD);
    minus->setTextColor({255, 0, 0, 255});
    uiLayer->addChild(minus);
    // The text drifts 50 units down while fading to opacity 40, both over 1.6 s. It never fades
    // out fully, so the callback is what makes it disappear.
    minus->run(engine::sequence(engine::spawn(engine::moveBy(1.6f, {0.0f, -50.0f}), engine::fadeTo(1.6f, 40)),
                                engine::callN([this](engine::Node* n) { delSkillName(n); })));
    refreshTimeBar();
}

// Puts an animated shield on the gun and ties shieldFlag to its lifetime. The frame loop and the
// timing sequence run side by side: the sequence raises the flag, waits kTimedSeconds, then clears
// the flag and removes the sprite, which also ends the endless loop. The sprite is returned so
// that a caller can tint it.
engine::Sprite* ShootingGame::shieldSprite()
{
    engine::Sprite* shield = GameGraphics::loadSprite("shooting/sild/0", kZero, kZero, true, 100, false);
    shield->setAnchor(kMiddle);
    shield->setScale(3.0f);
    shield->setOpacity(180);
    const engine::Size g = gunSprite->contentSize();
    shield->setPosition(g.width / 2 + 30.0f, g.height / 2 + 20.0f);
    gunSprite->addChild(shield, 5000);
    shield->run(engine::repeatForever(
        engine::animate(framesOf("res/sprite/shooting/sild/%d.png", {12, 13, 14}, {0, 0, 320, 240}, 0.1f))));
    shield->run(engine::sequence(engine::call([this] { funcDummySilde(); }), engine::delay(TeamSkills::kTimedSeconds),
                                 engine::callN([this](engine::Node* n) { funcRemoveAni(n); })));
    return shield;
}

void ShootingGame::funcDummyDiageDown() { shieldSprite(); }

void ShootingGame::funcDummySilde() { shieldFlag = 1; }

void ShootingGame::funcRemoveAni(engine::Node* node)
{
    // Overlapping shields share the flag: the first to end clears it.
    shieldFlag = 0;
    node->setVisible(false);
    node->removeAllChildren();
    node->removeFromParent();
}

// Raises damageUpFlag for kTimedSeconds. The reset is an action on gunSprite, so code that stops
// that sprite's actions must also clear the flag or it stays set.
void ShootingGame::funcDummyDiageUP()
{
    damageUpFlag = 1;
    funcDummyDiageUP1();
    gunSprite->run(
        engine::sequence(engine::delay(TeamSkills::kTimedSeconds), engine::call([this] { funcDummyDiageUPEnd(); })));
}

// Reuses the shield sprite tinted red, so the damage-up skill also raises shieldFlag for the same
// duration.
void ShootingGame::funcDummyDiageUP1() { shieldSprite()->setColor({255, 0, 0}); }

void ShootingGame::funcDummyDiageUPEnd() { damageUpFlag = 0; }

// Slides two mirrored flames in from the screen edges. The left one moves from x -360 to 0; the
// right one is flipped and anchored at its right edge, moving from 900 (540 + 360) to 540. Each
// fades out after the 0.3 s slide and is then removed, ending its endless frame loop.
void ShootingGame::funcSkillEffect6(int variant)
{
    const SkillColor c = TeamSkills::flameColor(variant);
    const engine::Animation a =
        framesOf("res/Sprite/shooting/startEff/%d.png", {0, 1, 2, 3, 4}, {0, 0, 155, 544}, 0.05f);
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* flame = GameGraphics::loadSprite("shooting/startEff/0", kZero, kZero, true, 100, false);
        flame->run(engine::repeatForever(engine::animate(a)));
        flame->setScale(2.8f, 1.8f);
        flame->setColor({c.r, c.g, c.b});
        uiLayer->addChild(flame, -1);
        if (side == 0) {
            flame->setPosition(-360.0f, 0.0f);
        } else {
            flame->setAnchor(battlelocal::kBottomRight);
            flame->setFlippedX(true);
            flame->setPosition(900.0f, 0.0f);
        }
        flame->run(engine::sequence(engine::moveTo(0.3f, {side == 0 ? 0.0f : 540.0f, 0.0f}), engine::fadeOut(0.3f),
                                    engine::callN([this](engine::Node* n) { delSkillName(n); })));
    }
}

// Pauses a falling enemy, then lets it finish the fall in the time it had left. If 2.5 s of a 6 s
// fall have elapsed and the hold is 3 s, it waits 3 s and then takes 3.5 s to reach y 0, where
// removeEndCom runs as the end of the path.
void ShootingGame::holdEnemy(int i, float seconds)
{
    engine::Sprite* enemy = enemyNodeAt(i);
    if (!enemy) {
        return;
    }
    engine::Action* fall = enemy->actionWithTag(battlelocal::kFallActionTag);
    if (!fall) {
        return; // already held by an earlier stop: it keeps that hold
    }
    // The remaining time is read before stopActions, which discards the fall action. The clamp
    // keeps a finished fall from giving a negative duration.
    const float rest = static_cast<float>(std::max(0.0, fall->duration() - fall->elapsed()));
    const float x = enemy->x();
    enemy->stopActions();
    // This sequence is not given the fall tag, which is how a later call recognises an enemy that
    // was already held.
    enemy->run(engine::sequence(engine::delay(seconds), engine::moveTo(rest, {x, 0.0f}),
                                engine::callN([this](engine::Node* n) { removeEndCom(n); })));
}

void ShootingGame::funcDummyMissailStop()
{
    const float t = TeamSkills::stopSeconds(teamSum(&DummyInfo::skill));
    for (int i = 0; i < kRingSize; ++i) {
        // Entry 0 is skipped while it holds the target, which funcDummyHackStop handles; without a
        // target it is an ordinary enemy and is held like the others.
        if (enemyAlive[i] && !(i == 0 && nucleusFlag)) {
            holdEnemy(i, t);
        }
    }
}

void ShootingGame::funcDummyHackStop()
{
    if (nucleusFlag && enemyAlive[0]) {
        holdEnemy(0, TeamSkills::stopSeconds(teamSum(&DummyInfo::skill)));
    }
}

void ShootingGame::funcDummyGameMoneyUP()
{
    // The chance is assigned, not added to, so repeated use does not stack. A timer on the gun
    // later restores the base value.
    myDropChance = TeamSkills::dropChance(teamSum(&DummyInfo::skill));
    gunSprite->run(engine::sequence(engine::delay(TeamSkills::kTimedSeconds),
                                    engine::call([this] { funcDummyGameMoneyUPEnd(); })));
}

void ShootingGame::funcDummyGameMoneyUPEnd() { myDropChance = TeamSkills::kDropChanceBase; }

void ShootingGame::initSkillName(int skillIdx)
{
    engine::Label* banner = GameGraphics::loadLabelTTF(ShootingGameText::getSkillName1(skillIdx), {270, 540}, 80,
                                                       kMiddle, GameGraphics::TTF_EXTRABOLD);
    banner->setTextColor({255, 255, 255, 255});
    banner->enableOutline({0, 0, 0, 255}, 6.0f);
    uiLayer->addChild(banner);
    // The banner shrinks from ten times its size to normal in 0.5 s, fades for another 0.5 s, and
    // is then removed.
    banner->setScale(10.0f);
    banner->run(engine::sequence(engine::scaleTo(0.5f, 1.0f), engine::fadeOut(0.5f),
                                 engine::callN([this](engine::Node* n) { delSkillName(n); })));
}

// Shared ending for the effect nodes in this code. It must be the last step of a node's sequence,
// since the node may no longer exist once it is detached from its parent.
void ShootingGame::delSkillName(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}

// ---------------------------------------------------------------- the volleys

void ShootingGame::fireVolley(Volley v)
{
    const CardFlags flags = SweepVolleys::flags(v);
    if (SweepVolleys::isSupportFire(v)) {
        const int n = SweepVolleys::supportFireCount(sweepLevelH);
        for (int k = 0; k < n; ++k) {
            makeCard(SweepVolleys::supportFireCard(k, sweepStep), flags);
        }
    } else {
        engine::Vec2 from{0.0f, 0.0f};
        if (gunSprite->isVisible()) {
            from = muzzleSprite->position();
        }
        const int n = SweepVolleys::rapidFireCount(sweepLevelV);
        for (int e = 0; e < n; ++e) {
            makeCard(SweepVolleys::rapidFireCard(e, from.x, from.y, battlelocal::kScreenH), flags);
        }
    }
    GameSound::PlaySoundEffect(Sound::Attack, false);
}

// Launches one card into the missile ring. The shooter is drawn first, so a team without
// characters leaves the ring untouched. The current entry is then taken over, filled in all its
// parallel arrays, and the index moves on to the next entry.
void ShootingGame::makeCard(const CardFlight& f, CardFlags flags)
{
    GameFile* file = GameFile::callFile();
    const int c = SweepVolleys::drawShooter(*file, teamIdx);
    if (c < 0) {
        return; // a team without characters fires no cards
    }
    const int i = missileIdx;
    takeMissileEntry(i);
    const int element = file->getDummyInfo(c).property;
    // Elements outside 0 to 2 are stored as -1. The background still needs a valid picture number,
    // so a property of 5 is stored as -1 but shown with bg0.
    missileElement[i] = element >= 0 && element <= 2 ? element : -1;
    missileShooter[i] = c;

    engine::Sprite* card = GameGraphics::loadSprite1(format("longIcon/bg%d", std::max(missileElement[i], 0)),
                                                     {f.x, f.y}, true, f.anchorBottomLeft ? kZero : battlelocal::kMiddleBottom,
                                                     100, false);
    card->setScale(SweepVolleys::kCardScale);
    // The ring index is also the node's tag, linking the sprite to its array entry.
    missileLayer->addChild(card, 0, i);
    card->run(engine::sequence(engine::delay(f.delay), engine::moveTo(f.seconds, {f.toX, f.toY}),
                               engine::callN([this](engine::Node* n) { removeUserThis(n); })));
    // Picture and costume use the same rect, offset and scale, so the costume lines up with the
    // character; it is added second at the same depth to lie on top.
    const engine::Rect portrait = portraitRect(c);
    engine::Sprite* picture =
        GameGraphics::loadSprite(format("dummy/b%d_%d", c, 0), portrait, {4, 4}, kZero, true, 100, true);
    picture->setScale(0.5f);
    card->addChild(picture, 0, kCardPictureTag);
    engine::Sprite* costume = GameGraphics::loadSprite(format("cos/cos%d_%d", c, file->geDummyObjectIdx(c)), portrait,
                                                       {4, 4}, kZero, true, 100, true);
    costume->setScale(0.5f);
    card->addChild(costume, 0, kCardCostumeTag);

    missileSweep[i] = flags.sweep ? 1 : 0;
    missileBonusH[i] = flags.bonusH ? 1 : 0;
    missileBonusV[i] = flags.bonusV ? 1 : 0;
    missileKind[i] = 0;
    missileAlive[i] = 1;
    missileNode[i] = card;
    missileIdx = nextRingIndex(i);
}
