// The player: fighting values at battle start, the gun and its HP bar, the
// card missiles it fires on its own, and the boost (charges 10 s, then halves
// the time between shots for 5 s).

#include "battle/ShootingGame.hpp"

#include "battle/BattleTeam.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameUtil.hpp"

#include "engine/Actions.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <cstdio>
#include <string>

namespace {

constexpr engine::Vec2 kZero{0.0f, 0.0f};
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr engine::Vec2 kMiddleBottom{0.5f, 0.0f};
// These tags mark a card's child sprites; removeUserThis looks them up to take the children off
// before the card goes.
constexpr int kCardPictureTag = 3000;
constexpr int kCardCostumeTag = 3001;
constexpr int kDamageUpBadgeTag = 100;
// The flight time is fixed, so a card's speed depends on the distance from its start to y 960.
constexpr float kFlightSeconds = 1.4f;

// The format must take exactly two ints; a result longer than 63 characters is cut off.
std::string format2(const char* format, int a, int b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

// ---------------------------------------------------------------- player stats

void ShootingGame::initMyState()
{
    // Copies the start values once. Later changes such as the boost act on these members, and
    // calling this again would overwrite them.
    const PlayerStats s = BattleTeam::playerStats(*GameFile::callFile(), teamIdx);
    myPower = s.myPower;
    myHP = s.myHP;
    myMaxHP = s.myMaxHP;
    myCritical = s.myCritical;
    myCriticalPower = s.myCriticalPower;
    timeItemSec = s.timeItemSec;
    myFireInterval = s.myFireInterval;
}

void ShootingGame::initMyPower()
{
    const GameFile& file = *GameFile::callFile();
    myPower = PlayerStats::power(BattleTeam::aircraft(file), BattleTeam::positions(file, teamIdx));
}

void ShootingGame::initMyHP()
{
    const GameFile& file = *GameFile::callFile();
    // Recalculates the maximum and also refills the player to it.
    myHP = myMaxHP = PlayerStats::maxHP(BattleTeam::aircraft(file), BattleTeam::positions(file, teamIdx));
}

void ShootingGame::initItemTimeUp()
{
    timeItemSec = PlayerStats::timeItem(BattleTeam::positions(*GameFile::callFile(), teamIdx));
}

// Kept for completeness: each repeats one start value, and nothing calls them.
void ShootingGame::initMyArmor() {}
void ShootingGame::initMyCritical() { myCritical = BattleRules::truncToInt(GameFile::callFile()->getAirInfo().critChance); }
void ShootingGame::initMyCriticalPower() { myCriticalPower = GameFile::callFile()->getAirInfo().critPower; }
void ShootingGame::initMyPlayTime() { playTime = 60.0f; }
void ShootingGame::initComPowerDown() {}
void ShootingGame::initComMaxHpDown() {}
void ShootingGame::initComArmorDown() {}
void ShootingGame::initItemHackUp() { skillMult = 1; }
void ShootingGame::initItemHorizontalUp() { sweepLevelH = 1; }
void ShootingGame::initItemVerticalUp() { sweepLevelV = 1; }
void ShootingGame::initItemHpUp() { healLevel = 1; }

float ShootingGame::teamSum(float DummyInfo::*stat) const
{
    // The caller picks the stat by member pointer, for example &DummyInfo::skill. The sum is taken
    // anew on each call, so it follows the current team.
    return BattleTeam::sum(*GameFile::callFile(), teamIdx, stat);
}

// ---------------------------------------------------------------- the gun

void ShootingGame::initSprGun()
{
    // myHP, gunY and the two gun offsets must be set before this runs, since they are read here
    // for the label and the positions.
    const float x0 = 270.0f;
    const float y0 = gunY;
    gunSprite = GameGraphics::loadSprite1("shooting/air0_1", {x0, y0}, false, kMiddleBottom, 100, false);
    missileLayer->addChild(gunSprite, 1025);
    const engine::Vec2 onGun{gunSprite->contentSize().width / 2, 0.0f};
    static const char* const kTilt[2] = {"shooting/air1", "shooting/air2"};
    for (int k = 0; k < 2; ++k) {
        // The tilt pictures are children of the gun, so they move with it; they start hidden until
        // onTouchMoved shows one.
        gunTilt[k] = gunSprite->addChild(GameGraphics::loadSprite1(kTilt[k], onGun, false, kMiddleBottom, 100, false), 1025);
    }
    static const char* const kHitBox[3] = {"shooting/airRect0", "shooting/airRect1", "shooting/airRect2"};
    for (int k = 0; k < 3; ++k) {
        // Collision boxes only: shown, but never seen.
        gunHitBox[k] = gunSprite->addChild(GameGraphics::loadSprite1(kHitBox[k], onGun, true, kMiddleBottom, 0, false), 1025);
    }
    // Same picture and place as the gun, but left hidden here: it carries the position that
    // steering reads and cards start from.
    muzzleSprite = GameGraphics::loadSprite1("shooting/air0_1", {x0, y0}, false, kMiddleBottom, 100, false);
    missileLayer->addChild(muzzleSprite, 1024);
    // Order is near left, near right, centre, far left, far right. With a near offset of 60 the
    // first two stand at x 210 and 330. Index 2 shares the centre with the gun and so gets the
    // lower z of 1024.
    const float sideX[5] = {x0 - gunOffsetNear, x0 + gunOffsetNear, x0, x0 - gunOffsetFar, x0 + gunOffsetFar};
    for (int k = 0; k < 5; ++k) {
        sideGunSprite[k] = GameGraphics::loadSprite1("shooting/air0_1", {sideX[k], y0}, false, kMiddleBottom, 100, false);
        missileLayer->addChild(sideGunSprite[k], k == 2 ? 1024 : 1025);
    }
    gunSprite->setVisible(true);

    hpBarBG = GameGraphics::loadSprite1("shooting/userHpBG", kZero, true, {1.0f, 0.0f}, 100, false);
    uiLayer->addChild(hpBarBG);
    hpBarBG->setScale(1.4f, 2.0f);
    hpBarBG->setPosition(496.0f, 220.0f);
    // Turned by a quarter, so the bar's texture width is its height on screen. hpBar is a child
    // and turns with it, which is why the HP code changes only the width.
    hpBarBG->setRotation(-90.0f);
    hpBar = hpBarBG->addChild(GameGraphics::loadSprite1("shooting/userHpbar", {2, 2}, true, kZero, 100, false));

    char text[16];
    std::snprintf(text, sizeof text, "%d", myHP);
    hpLabel = GameGraphics::loadLabelTTF(text, {486, 145}, 12, kMiddle, GameGraphics::TTF_BOLD);
    hpLabel->setTextColor({255, 255, 255, 255});
    hpLabel->enableOutline({0, 0, 0, 255}, 1.0f);
    hpLabel->setVisible(false);
    uiLayer->addChild(hpLabel);
    // The positions above are for the other side; side 0 moves only x, from 486 to 60 and from 496
    // to 70. tbMenu moves the same two nodes when the player switches sides.
    if (GameFile::callFile()->getShootingUI() == 0) {
        hpLabel->setPositionX(60.0f);
        hpBarBG->setPositionX(70.0f);
    }
}

void ShootingGame::scheGun(float)
{
    GameFile* file = GameFile::callFile();
    // A team without a character has nobody to draw a card of: no shot.
    if (!BattleTeam::hasMember(*file, teamIdx)) {
        return;
    }
    int c = -1;
    // Draws a slot until one holds a character. In a team with only slot 0 filled, draws of 1 and
    // 2 are repeated. The hasMember check above is what guarantees that the loop can end.
    while (c < 0) {
        c = BattleTeam::member(*file, teamIdx, GameUtil::randomInt(0, 2));
    }
    const int i = missileIdx;
    takeMissileEntry(i);
    missileAlive[i] = 1;
    const int element = file->getDummyInfo(c).property;
    // Properties outside 0 to 2 are stored as -1, and the card then borrows background 0, so its
    // colour alone does not prove an element.
    missileElement[i] = element >= 0 && element <= 2 ? element : -1;
    missileShooter[i] = c;

    engine::Vec2 p{0.0f, 0.0f};
    // A hidden gun means the shot comes from the near left side gun; if that is hidden too, the
    // start stays at (0, 0).
    if (gunSprite->isVisible()) {
        p = muzzleSprite->position();
    } else if (sideGunSprite[0]->isVisible()) {
        p = sideGunSprite[0]->position();
    }
    char card[32];
    std::snprintf(card, sizeof card, "longIcon/bg%d", missileElement[i] < 0 ? 0 : missileElement[i]);
    engine::Sprite* missile = GameGraphics::loadSprite1(card, {p.x, p.y + 14.0f}, true, kMiddleBottom, 100, false);
    missile->setScale(0.25f);
    const engine::Rect portrait = portraitRect(c);
    engine::Sprite* picture =
        GameGraphics::loadSprite(format2("dummy/b%d_%d", c, 0), portrait, {4, 4}, kZero, true, 100, true);
    picture->setScale(0.5f);
    missile->addChild(picture, 0, kCardPictureTag);
    // Uses the same portrait rectangle, offset and scale as the picture, so the costume lies
    // exactly over the character.
    engine::Sprite* costume = GameGraphics::loadSprite(format2("cos/cos%d_%d", c, file->geDummyObjectIdx(c)), portrait,
                                                       {4, 4}, kZero, true, 100, true);
    costume->setScale(0.5f);
    missile->addChild(costume, 0, kCardCostumeTag);
    // The badge is only a sign. The damage step reads damageUpFlag at the moment of the hit, so a
    // card fired before the buff also profits from it.
    if (damageUpFlag) {
        const engine::Size size = missile->contentSize();
        engine::Sprite* badge =
            GameGraphics::loadSprite1("shooting/hack", {size.width / 2, size.height / 2}, true, kMiddle, 100, false);
        badge->setScale(2.0f);
        missile->addChild(badge, 0, kDamageUpBadgeTag);
    }
    // The tag is the ring index, from which removeUserThis finds the entry again.
    missileLayer->addChild(missile, 0, i);
    // A card that hits nothing reaches y 960 and removes itself there, which also frees its entry.
    missile->run(engine::sequence(engine::moveTo(kFlightSeconds, {p.x, 960.0f}),
                                  engine::callN([this](engine::Node* n) { removeUserThis(n); })));
    missileNode[i] = missile;
    missileIdx = nextRingIndex(i);
}

void ShootingGame::removeUserThis(engine::Node* missile)
{
    const int i = missile->tag();
    for (int tag : {kDamageUpBadgeTag, kCardPictureTag, kCardCostumeTag}) {
        if (engine::Node* child = missile->childWithTag(tag)) {
            child->setVisible(false);
            child->removeFromParent();
        }
    }
    // A node clears only its own entry: one whose entry went to a newer
    // missile was retired when that happened.
    const engine::Sprite* current = i >= 0 && i < kRingSize ? missileNode[i].get() : nullptr;
    if (i >= 0 && i < kRingSize && (current == nullptr || current == missile)) {
        resetMissileEntry(i);
    }
    missile->setVisible(false);
    missile->removeFromParent();
}

// ---------------------------------------------------------------- boost

void ShootingGame::callMissaleEnd()
{
    boostReady = 1;
    if (boostArrow) {
        boostArrow->run(engine::repeatForever(engine::rotateTo(10.0f, 3600.0f)));
    }
}

void ShootingGame::funcBoost()
{
    if (!boostReady) {
        return;
    }
    // Cleared before the interval changes, so a second tap cannot halve it again, for example from
    // 0.4 to 0.2 and on to 0.1.
    boostReady = 0;
    if (boostArrow) {
        boostArrow->stopActions();
        boostArrow->setRotation(0.0f);
    }
    myFireInterval = myFireInterval * 0.5f;
    if (boostBar) {
        // The bar fills over the 5 s of the boost and empties over the 10 s of charging, each end
        // starting the next phase. boostReady returns only after both, so boosts are at least 15 s
        // apart.
        boostBar->run(engine::sequence(engine::progressTo(5.0f, 100.0f), engine::call([this] { callMissaleEnd1(); })));
    }
}

void ShootingGame::callMissaleEnd1()
{
    // Undoes the halving by doubling: 0.4 becomes 0.2 and then 0.4 again. Nothing may assign a
    // fresh myFireInterval during a boost, or this would leave it twice too long.
    myFireInterval = myFireInterval * 2.0f;
    if (boostBar) {
        boostBar->run(engine::sequence(engine::progressTo(10.0f, 0.0f), engine::call([this] { callMissaleEnd(); })));
    }
}

// Does nothing; the gun is steered in onTouchMoved.
void ShootingGame::tbGun(engine::Vec2) {}
