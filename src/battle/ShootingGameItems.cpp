// The button column (item buttons, skill panel, boost button, nuke flash),
// the four item operations and their effects, and the items destroyed
// enemies drop: their flight, the pickup test against the gun and the catch.

#include "battle/ShootingGame.hpp"

#include "battle/BattleDrops.hpp"
#include "battle/BattleItems.hpp"
#include "battle/BossFight.hpp"
#include "battle/ShootingGame_local.hpp"
#include "battle/TeamSkills.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>

using battlelocal::format;
using battlelocal::kMiddle;
using battlelocal::kZero;

// ---------------------------------------------------------------- the button column

void ShootingGame::initSprItem()
{
    // Builds the whole button column. A setting of 1 puts it on the other side: item buttons and
    // skill panel take columnX(1) instead of columnX(0), and the boost button goes to x 60.
    GameFile* file = GameFile::callFile();
    const bool left = file->getShootingUI() == 1;
    for (int i = 0; i < BattleItems::kSlots; ++i) {
        itemBtn[i] = uiLayer->addChild(GameGraphics::loadSprite1(
            "shooting/uiBtn/uiBtnItem", {BattleItems::columnX(0), BattleItems::buttonY(i)}, true, kMiddle, 100, false));
        // The icon's place inside the button, (28, 26), is repeated in aniItemBox, which lays its
        // flash over the icon. Move one and the other has to move too.
        itemIcon[i] = itemBtn[i]->addChild(
            GameGraphics::loadSprite1(format("shooting/uiBtn/uiItemIcon%d", i), {28, 26}, true, kMiddle, 100, false));
        itemCntLabel[i] = itemBtn[i]->addChild(GameGraphics::loadLabelTTF(
            format("x%d", file->getItemCnt(BattleItems::itemId(i))), {48, 6}, 12, battlelocal::kBottomRight,
            GameGraphics::TTF_BOLD));
        itemCntLabel[i]->setTextColor({0, 0, 0, 255});
        itemCntLabel[i]->enableOutline({255, 255, 255, 255}, 1.0f);
        if (left) {
            itemBtn[i]->setPositionX(BattleItems::columnX(1));
        }
    }

    // The flash and the nuke sprite are built once and kept at opacity 0; runNukeFlash reuses
    // them. Orders 100 and 101 keep them above the column's other nodes.
    nukeFlash = GameGraphics::LineToRect(kZero, {battlelocal::kScreenW, battlelocal::kScreenH}, {255, 0, 0, 70});
    nukeFlash->setOpacity(0);
    uiLayer->addChild(nukeFlash, 100);
    nukeSprite = GameGraphics::loadSprite1("shooting/hack", {270, 480}, true, kMiddle, 100, false);
    // The nuke sprite rests at scale 20, the size from which runNukeFlash shrinks it.
    nukeSprite->setScale(20.0f);
    nukeSprite->setOpacity(0);
    uiLayer->addChild(nukeSprite, 101);

    skillPanel = uiLayer->addChild(
        GameGraphics::loadSprite1("shooting/uiBtn/uiBtnDumyBG", {BattleItems::columnX(left ? 1 : 0), 455}, true, kMiddle,
                                  100, false));
    int ids[3];
    for (int j = 0; j < 3; ++j) {
        ids[j] = file->getTeam(teamIdx, j);
        // A negative id marks an empty team place. No character is looked up for it and element 0
        // is used; for a real character the property is clamped to 0..2, the range of border
        // images asked for.
        const int element = ids[j] >= 0 ? std::clamp(file->getDummyInfo(ids[j]).property, 0, 2) : 0;
        // The three buttons stand 60 apart from the top down, at y 156, 96 and 36 within the
        // panel. For an empty place the button is created invisible, so the arrays have no gaps.
        skillBtn[j] = skillPanel->addChild(GameGraphics::loadSprite1(
            format("shooting/uiBtn/uiBtnDumyBorder%d", element), {36.0f, 156.0f - 60.0f * static_cast<float>(j)},
            ids[j] >= 0, kMiddle, 100, false));
    }
    for (int j = 0; j < 3; ++j) {
        // An empty place has id -1 or less, so max keeps the file name at sBg0; the icon itself
        // stays invisible.
        skillIcon[j] = skillBtn[j]->addChild(
            GameGraphics::loadSprite1(format("icon/sBg%d", std::max(ids[j], 0)), {7, 5}, ids[j] >= 0, kZero, 100, false));
        skillIcon[j]->setScale(0.6f);
    }
    for (int j = 0; j < 3; ++j) {
        // A dark cover over the button that shows the cooldown: at 100 percent the button is fully
        // covered, and callGo drains it to zero. The midpoint at y 1 and the vertical change rate
        // make it shrink towards the top edge. Opacity 180 lets the icon show through.
        skillBar[j] = engine::ProgressBar::make(
            engine::Sprite::fromFile("res/sprite/shooting/uiBtn/uiBtnDumyBorderBlind.png"));
        skillBar[j]->setType(engine::ProgressBar::Type::Bar);
        skillBar[j]->setMidpoint({0.0f, 1.0f});
        skillBar[j]->setBarChangeRate({0.0f, 1.0f});
        skillBar[j]->setPercent(100.0f);
        skillBar[j]->setOpacity(180);
        const engine::Size s = skillBtn[j]->contentSize();
        skillBar[j]->setPosition(s.width / 2, s.height / 2);
        skillBtn[j]->addChild(skillBar[j]);
    }

    boostArrow = GameGraphics::loadSprite1("shooting/uiBtn/uiBtnSpeakerArrow", {485, 310}, true, kMiddle, 100, false);
    // The arrow is added before the button at the same position, so the button is drawn over it.
    uiLayer->addChild(boostArrow);
    boostBtn = GameGraphics::loadSprite1("shooting/uiBtn/uiBtnSpeaker", {485, 310}, true, kMiddle, 100, false);
    if (left) {
        boostArrow->setPositionX(60.0f);
        boostBtn->setPositionX(60.0f);
    }
    uiLayer->addChild(boostBtn);
    // A ring that empties around the button's centre in the reverse direction. Once it exists,
    // callGo starts its ten seconds; callGo and funcEndGame test it for null.
    boostBar = engine::ProgressBar::make(engine::Sprite::fromFile("res/sprite/shooting/uiBtn/uiBtnSpeakerTimer.png"));
    boostBar->setType(engine::ProgressBar::Type::Radial);
    boostBar->setMidpoint({0.5f, 0.5f});
    boostBar->setBarChangeRate({0.0f, 1.0f});
    boostBar->setReverseDirection(true);
    boostBar->setPercent(100.0f);
    const engine::Size b = boostBtn->contentSize();
    boostBar->setPosition(b.width / 2, b.height / 2);
    boostBtn->addChild(boostBar);
}

// ---------------------------------------------------------------- shared displays

void ShootingGame::refreshHp()
{
    // Call this after each change of myHP, since the label and the bar do not follow it by
    // themselves. The bar is 110 wide at full HP.
    hpLabel->setString(format("%d", myHP));
    setTextureWidth(hpBar, BattleRules::barWidth(110.0f, myMaxHP, myHP), 6.0f);
}

void ShootingGame::refreshBossHp()
{
    if (bossHpLabel) {
        bossHpLabel->setString(format("%d/%d", bossHP, bossMaxHP));
    }
    // The width is set before the cursor moves, because the cursor is placed 8 units left of the
    // bar's new right edge. At full HP that is 484 - 8 = 476.
    setTextureWidth(bossHpBar, BattleRules::barWidth(484.0f, bossMaxHP, bossHP), 34.0f);
    if (bossHpBar && bossHpCursor) {
        bossHpCursor->setPosition(bossHpBar->contentSize().width - 8.0f, -4.0f);
    }
}

// Brings the bar in line with playTime after a jump. With 30 seconds left it is set to 30 * 100 /
// 60 = 50 percent and drains in 30 seconds, so its speed stays that of the 60 second bar.
void ShootingGame::refreshTimeBar()
{
    // Without this the earlier progress action would go on and pull the bar along its old course.
    timeBar->stopActions();
    timeBar->setPercent(playTime * 100.0f / 60.0f);
    // The duration is held at zero or above in case an item has taken playTime below zero.
    timeBar->run(engine::progressTo(std::max(0.0f, playTime), 0.0f));
}

// Can be called again while an earlier flash is running: both nodes drop their old actions first.
// The red cover pulses three times in 0.8 seconds and ends at opacity 0.
void ShootingGame::runNukeFlash()
{
    nukeFlash->stopActions();
    nukeFlash->run(engine::sequence(engine::fadeTo(0.1f, 200), engine::fadeTo(0.1f, 100), engine::delay(0.1f),
                                    engine::fadeTo(0.1f, 200), engine::fadeTo(0.1f, 100), engine::delay(0.1f),
                                    engine::fadeTo(0.1f, 200), engine::fadeTo(0.1f, 0)));
    nukeSprite->stopActions();
    nukeSprite->setOpacity(255);
    // The sprite spins, fades and shrinks to nothing in half a second. The closing step of no
    // duration puts the scale back to 20 while the sprite is transparent, so the next flash
    // shrinks from full size again.
    nukeSprite->run(engine::sequence(
        engine::spawn(engine::rotateTo(0.5f, 3600.0f), engine::fadeOut(0.5f), engine::scaleTo(0.5f, 0.0f)),
        engine::scaleTo(0.0f, 20.0f)));
}

// ---------------------------------------------------------------- item operations

int ShootingGame::funcItemIdx(int slot) const { return BattleItems::itemId(slot); }

// Entry for an item chosen by its slot. With pickup true the item came from a drop and nothing is
// taken from the player's stock; with false one is spent. An unknown slot does nothing.
void ShootingGame::funcItemSwitch(int slot, bool pickup)
{
    switch (slot) {
    case IS_TIME: funcItemTime(pickup); break;
    case IS_HACK: funcItemHack(pickup); break;
    case IS_SUPPORT: funcItemHorizontal(pickup); break;
    case IS_RAPID: funcItemVertical(pickup); break;
    default: break;
    }
}

namespace {

/// A button use spends one item, saved before its effect runs.
void spendFor(int slot, engine::Label* label)
{
    // A negative result leaves the label as it was; otherwise it is the number still held, and the
    // label shows it at once.
    const int left = BattleItems::spend(*GameFile::callFile(), slot);
    if (left >= 0 && label) {
        label->setString(format("x%d", left));
    }
}

} // namespace

// The label is written last because funcItemTimeMinus changes playTime. A time drop comes here
// with pickup true and so gets the label update as well.
void ShootingGame::funcItemTime(bool pickup)
{
    if (!pickup) {
        spendFor(IS_TIME, itemCntLabel[IS_TIME]);
    }
    funcItemTimeMinus();
    timeLabel->setString(format("%.1f", static_cast<double>(playTime)));
}

// Spending is kept apart from the effect: a nuke drop calls funcItemHackBoom directly and never
// touches the stock.
void ShootingGame::funcItemHack(bool pickup)
{
    if (!pickup) {
        spendFor(IS_HACK, itemCntLabel[IS_HACK]);
    }
    funcItemHackBoom();
}

// Charges the support slot, then fires. Drops skip this method and call funcItemHorizontalAttack.
void ShootingGame::funcItemHorizontal(bool pickup)
{
    if (!pickup) {
        spendFor(IS_SUPPORT, itemCntLabel[IS_SUPPORT]);
    }
    funcItemHorizontalAttack();
}

void ShootingGame::funcItemVertical(bool pickup)
{
    if (!pickup) {
        spendFor(IS_RAPID, itemCntLabel[IS_RAPID]);
    }
    funcItemVerticalAttack();
}

// playTime has to change before refreshTimeBar, which works out percentage and duration from it.
// The float a is read once, so the number shown to the player is the one that is taken off.
void ShootingGame::funcItemTimeMinus()
{
    const float a = timeItemSec;
    aniTimeItem(a, false);
    playTime = BattleItems::timeAfterItem(playTime, a);
    refreshTimeBar();
}

void ShootingGame::aniTimeItem(float seconds, bool)
{
    const engine::Size icon = timeIcon->contentSize();
    // timeIcon is anchored at its corner (12, 898) but this copy at its middle, so half the icon's
    // size is added. The copy then grows exactly from where the icon sits.
    engine::Sprite* clock = GameGraphics::loadSprite1(
        "shooting/uiUP/uiUpIconTime", {icon.width / 2 + 12.0f, icon.height / 2 + 898.0f}, true, kMiddle, 100, false);
    uiLayer->addChild(clock);
    clock->run(engine::sequence(engine::spawn(engine::scaleTo(0.6f, 20.0f), engine::fadeOut(0.6f)),
                                engine::callN([this](engine::Node* n) { callTimeItem(n); })));
    // For 5 seconds this reads "-5.0". It starts over the timer text, sinks 50 units in 1.6
    // seconds and is then removed by callTimeItem.
    engine::Label* minus = GameGraphics::loadLabelTTF(format("-%.1f", static_cast<double>(seconds)), {270, 936}, 30,
                                                      kMiddle, GameGraphics::TTF_EXTRABOLD);
    minus->setTextColor({255, 0, 0, 255});
    minus->setScale(0.65f);
    uiLayer->addChild(minus);
    minus->run(engine::sequence(engine::spawn(engine::moveBy(1.6f, {0.0f, -50.0f}), engine::fadeTo(1.6f, 40)),
                                engine::callN([this](engine::Node* n) { callTimeItem(n); })));
}

// Ends the life of the effect nodes of aniTimeItem, which keeps no pointer to them.
void ShootingGame::callTimeItem(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}

// Hits every living enemy in the ring and, if there is a boss, the boss too. The stock is not
// touched here, so a button and a drop can share it.
void ShootingGame::funcItemHackBoom()
{
    runNukeFlash();
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            funcComMissileDamage(i, 0, true);
        }
    }
    if (bossFlag) {
        // The boss does not go through the enemy ring, so its damage is worked out separately from
        // its present HP, the skill multiplier, the player's power and its armor.
        damageBoss(BossFight::bombHit(bossHP, skillMult, myPower, bossArmor));
    }
    GameSound::PlaySoundEffect(Sound::Hack, false);
}

void ShootingGame::funcItemHorizontalAttack() { fireVolley(Volley::SupportFireItem); }
void ShootingGame::funcItemVerticalAttack() { fireVolley(Volley::RapidFireItem); }

// The heal level counts from 0 but the formula gets one more, so level 0 still passes 1. The bar
// and label are redrawn afterwards because they do not track myHP.
void ShootingGame::funcItemHPUP()
{
    myHP = TeamSkills::healedHP(myHP, myMaxHP, static_cast<float>(healLevel + 1));
    refreshHp();
}

// The flash hangs on uiLayer, not on the button, so the icon's place is converted: button middle
// minus half its size gives the corner, then (28, 26) is added. A button at x 500 that is 60 wide
// gives 500 - 30 + 28 = 498.
void ShootingGame::aniItemBox(int slot)
{
    engine::Sprite* button = itemBtn[slot];
    const engine::Size s = button->contentSize();
    engine::Sprite* flash = GameGraphics::loadSprite1(format("shooting/uiBtn/uiItemIcon%d", slot),
                                                      {button->x() - s.width / 2 + 28.0f, button->y() - s.height / 2 + 26.0f},
                                                      true, kMiddle, 100, false);
    uiLayer->addChild(flash);
    flash->run(engine::sequence(engine::spawn(engine::scaleTo(0.4f, 10.0f), engine::fadeOut(0.4f)),
                                engine::callN([this](engine::Node* n) { callItemBox(n); })));
}

// ---------------------------------------------------------------- drops

void ShootingGame::initEctItem(int kind, engine::Node* enemy)
{
    // Unknown kinds and a missing enemy are turned away before a ring entry is taken.
    if (!BattleDrops::isKind(kind) || enemy == nullptr) {
        return;
    }
    const DropFlight f = BattleDrops::drawFlight();
    const DropKindRow row = BattleDrops::kind(kind);
    // Drops share a ring of entries. takeDropEntry readies entry i before the new node goes in,
    // which matters once the ring has come round to an entry still in use.
    const int i = dropIdx;
    takeDropEntry(i);
    engine::Sprite* item = GameGraphics::loadSprite1(row.sprite, enemy->position(), true, kMiddle, 100, false);
    item->setScale(row.scale);
    // The last argument is the node's tag. removeItem reads it to find the entry this item belongs
    // to, so it has to be the ring index.
    itemLayer->addChild(item, 0, i);
    // The item rises and then falls with a random sideways shift. If nobody catches it, the end of
    // the fall calls removeItem; a catch replaces this whole sequence.
    item->run(engine::sequence(
        engine::spawn(engine::easeIn(engine::moveBy(BattleDrops::kRiseSeconds, {f.riseDx, BattleDrops::kRiseDy}), 0.4f),
                      engine::rotateTo(BattleDrops::kRiseSeconds, 720.0f)),
        engine::spawn(engine::easeOut(engine::moveBy(BattleDrops::kFallSeconds, {f.fallDx, BattleDrops::kFallDy}), 0.8f),
                      engine::rotateTo(BattleDrops::kFallSeconds, 1440.0f)),
        engine::callN([this](engine::Node* n) { removeItem(n); })));
    // A kind of 0 or more is what makes the entry catchable for funcItemEat.
    dropKind[i] = kind;
    dropNode[i] = item;
    dropIdx = nextRingIndex(i);
}

void ShootingGame::funcItemEat()
{
    // A gun that is not shown collects nothing.
    if (!gunSprite->isVisible()) {
        return;
    }
    const engine::Size g = gunSprite->contentSize();
    for (int i = 0; i < dropTop_; ++i) {
        // Negative means the entry is free, or its item has been caught and is still playing its
        // catch animation.
        if (dropKind[i] < 0) {
            continue;
        }
        engine::Sprite* item = dropNodeAt(i);
        // The node has gone although the entry still names a kind, so the entry is freed here.
        if (!item) {
            resetDropEntry(i);
            continue;
        }
        const engine::Rect box = item->boundingBox();
        for (int k = 0; k < 3; ++k) {
            // The hit box rectangles are shifted by an offset computed from the gun's position and
            // size. r is a copy, so the hit box nodes themselves do not move.
            const PickupOffset o = BattleDrops::pickupOffset(k, gunSprite->x(), gunSprite->y(), g.width, g.height);
            engine::Rect r = gunHitBox[k]->boundingBox();
            r.origin.x += o.x;
            r.origin.y += o.y;
            if (box.intersects(r)) {
                funcItemGogo(i);
                // An item may touch two or three boxes at once; leaving the loop at the first
                // gives its effect a single time.
                break;
            }
        }
    }
}

// The effect is chosen before aniGetItem runs, because that call sets dropKind[i] to -1 and the
// kind would be lost.
void ShootingGame::funcItemGogo(int i)
{
    switch (BattleDrops::kind(dropKind[i]).effect) {
    case DropEffect::TimeReduction: funcItemTime(true); break;
    case DropEffect::NukeBomb: funcItemHackBoom(); break;
    case DropEffect::SupportFire: funcItemHorizontalAttack(); break;
    case DropEffect::RapidFire: funcItemVerticalAttack(); break;
    case DropEffect::Heal: funcItemHPUP(); break;
    }
    aniGetItem(i);
    GameSound::PlaySoundEffect(Sound::ItemGet, false);
}

void ShootingGame::aniGetItem(int i)
{
    // Cleared first, so the next pickup test passes over the item while it fades for 0.4 seconds;
    // otherwise one item would count on each step.
    dropKind[i] = -1;
    engine::Sprite* item = dropNodeAt(i);
    if (!item) {
        return;
    }
    // Stops the flight together with its removal callback. The sequence started next has its own,
    // so the node is still removed.
    item->stopActions();
    item->run(engine::sequence(
        engine::spawn(engine::fadeOut(0.4f), engine::scaleTo(0.4f, 4.0f), engine::rotateTo(0.4f, 1440.0f)),
        engine::callN([this](engine::Node* n) { removeItem(n); })));
}

// Both ends of a drop meet here: the fall that nobody caught and the catch animation.
void ShootingGame::removeItem(engine::Node* node)
{
    const int i = node->tag();
    // Only the entry's own node clears it: a newer drop may hold it by now.
    if (i >= 0 && i < kRingSize && dropNode[i].get() == node) {
        resetDropEntry(i);
    }
    node->setVisible(false);
    node->removeFromParent();
}
