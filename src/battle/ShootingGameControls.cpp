// Touch input and the back key: press feedback, steering the gun, and the
// routing of a finished touch by the visible overlay (tutorial, popup, pause
// menu, shop, result screens, the battle's own buttons); the pause menu.

#include "battle/ShootingGame.hpp"

#include "battle/BattleItems.hpp"
#include "battle/ShootingGame_local.hpp"
#include "app/SceneSwitch.hpp"
#include "data/GameFile.hpp"
#include "media/GameSound.hpp"

#include "engine/Director.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"

using battlelocal::hit;
using battlelocal::hitInParent;

namespace {

constexpr float kPressed = 0.9f;
// The shop's close icon rests at scale 3.0, so it needs its own pressed value; kPressed would
// shrink it to 0.9, less than a third of its size.
constexpr float kShopClose = 3.0f;
constexpr float kShopClosePressed = 2.9f;

} // namespace

// Reads the overlay state straight from the layers' visibility, so showing or hiding a layer is
// enough to change how the next touch or key is routed. Callers take a fresh snapshot for each
// event and must not keep one across calls that open or close a layer.
BattleScreen ShootingGame::screen() const
{
    BattleScreen s;
    s.bossWarning = bossWarningLayer->isVisible();
    s.popup = popupLayer->isVisible();
    s.pause = pauseLayer->isVisible();
    s.ready = readyLayer->isVisible();
    s.shop = shopLayer->isVisible();
    s.result = resultLayer->isVisible();
    return s;
}

void ShootingGame::setInputEnabled(bool on)
{
    // Either listener may still be null, in which case it is skipped.
    if (touchListener_) {
        touchListener_->setEnabled(on);
    }
    if (keyListener_) {
        keyListener_->setEnabled(on);
    }
}

// ---------------------------------------------------------------- touches

bool ShootingGame::onTouchBegan(const engine::Touch& touch)
{
    const engine::Vec2 p = touch.location();
    touchStart[0] = p.x;
    touchStart[1] = p.y;
    const BattleScreen s = screen();
    // The first visible overlay in this order takes the press: boss warning or popup, pause,
    // ready, shop, result. onTouchMoved tests them in the same order, so a button pressed here
    // gets its scale updated there.
    if (s.bossWarning || s.popup) {
        return true;
    }
    if (s.pause) {
        for (engine::Sprite* b : pauseBtn) {
            if (hit(b, p)) {
                b->setScale(kPressed);
            }
        }
    } else if (s.ready) {
        // nothing
    } else if (s.shop) {
        if (hit(shopCloseBtn, p)) {
            shopCloseBtn->setScale(kShopClosePressed);
        }
    } else if (!s.result && hit(menuBtn, p)) {
        menuBtn->setScale(kPressed);
    }
    return true;
}

void ShootingGame::onTouchMoved(const engine::Touch& touch)
{
    const engine::Vec2 p = touch.location();
    const BattleScreen s = screen();
    if (s.bossWarning || s.popup) {
        return;
    }
    if (s.pause) {
        for (engine::Sprite* b : pauseBtn) {
            if (b) {
                // Sets both outcomes on each move, so a button springs back as soon as the finger
                // slides off it.
                b->setScale(hit(b, p) ? kPressed : 1.0f);
            }
        }
        return;
    }
    if (s.ready) {
        return;
    }
    if (s.shop) {
        if (shopCloseBtn) {
            shopCloseBtn->setScale(hit(shopCloseBtn, p) ? kShopClosePressed : kShopClose);
        }
        return;
    }
    if (s.result) {
        return;
    }
    menuBtn->setScale(hit(menuBtn, p) ? kPressed : 1.0f);

    // With the plain gun hidden, dragging neither tilts nor moves anything.
    if (!gunSprite->isVisible()) {
        return;
    }
    // Steering uses the distance since the last event, not the finger's position, so the gun does
    // not jump to where the player touches.
    const float dx = p.x - touch.previousLocation().x;
    const int tilt = BattleControls::tilt(dx);
    if (tilt != 0) {
        // The gun is made transparent rather than invisible: an invisible gun would fail the check
        // above and stop steering, and scheCollision would drop its hit boxes. A tilt of zero
        // keeps the last picture until the finger lifts.
        gunSprite->setOpacity(0);
        gunTilt[0]->setVisible(tilt < 0);
        gunTilt[1]->setVisible(tilt > 0);
    }
    // The muzzle's x is the reference for steering, and both sprites get the same result. They
    // must stay aligned, because scheGun launches cards from the muzzle.
    const float x = BattleControls::steerX(muzzleSprite->x(), dx);
    gunSprite->setPosition(x, gunY);
    muzzleSprite->setPosition(x, gunY);
    // Shots still at the gun follow it; sweep cards never do.
    const float limit = gunY + muzzleSprite->contentSize().height;
    for (int i = 0; i < missileTop_; ++i) {
        if (!missileAlive[i] || missileSweep[i] || missileKind[i] != 0) {
            continue;
        }
        if (engine::Sprite* m = missileNodeAt(i); m && m->y() <= limit) {
            m->setPositionX(x);
        }
    }
}

void ShootingGame::onTouchEnded(const engine::Touch& touch)
{
    const engine::Vec2 p = touch.location();
    // Done before the routing, so the upright gun comes back even if an overlay opened during the
    // drag.
    gunSprite->setOpacity(255);
    gunTilt[0]->setVisible(false);
    gunTilt[1]->setVisible(false);

    switch (BattleControls::touchEnded(screen(), tutoFlag)) {
    case TouchRoute::Nothing:
        return;
    case TouchRoute::Popup:
        if (hitInParent(popupBtn, popupBox, p)) {
            closePurchasePopup();
        }
        return;
    case TouchRoute::PauseMenu:
        tbMenu(p);
        return;
    case TouchRoute::PreBattleTutorial:
        tutoPreBattleTouch(p);
        return;
    case TouchRoute::Shop:
        if (shopCloseBtn) {
            // Restored wherever the finger lifts, since the release may be outside the button.
            shopCloseBtn->setScale(kShopClose);
        }
        // The first pack hit ends the touch, so one tap starts at most one purchase and cannot
        // also close the shop.
        for (int i = 0; i < 10; ++i) {
            if (hit(shopPackBox[i], p)) {
                cashStart(i);
                return;
            }
        }
        if (hit(shopCloseBtn, p)) {
            closeShopPanel(true);
        }
        return;
    case TouchRoute::Result:
        tbResult(p);
        return;
    case TouchRoute::ResultTutorial:
        tutoResultTouch(p);
        return;
    case TouchRoute::Battle:
        break;
    }

    menuBtn->setScale(1.0f);
    // Items come first, then skills, then menu or boost. Either of the first two can bring up the
    // result screen, so its visibility is read again after each one; otherwise the same tap would
    // go on acting on a finished battle.
    pressItems(p);
    if (resultLayer->isVisible()) {
        return; // an item ended the battle
    }
    pressSkills(p);
    if (resultLayer->isVisible()) {
        return;
    }
    if (hit(menuBtn, p)) {
        // A menu tap while getTutoreal() is not -1 does nothing, and because of the else it does
        // not fall through to the boost button either.
        if (GameFile::callFile()->getTutoreal() == -1) {
            openPause();
        }
    } else if (boostReady && hit(boostBtn, p)) {
        funcBoost();
    }
}

void ShootingGame::pressItems(engine::Vec2 p)
{
    for (int i = 0; i < BattleItems::kSlots; ++i) {
        // canUse is asked again for each slot, so it sees what an earlier slot in this loop has
        // just changed. The loop does not stop at the first hit, only when an item has ended the
        // battle.
        if (BattleItems::canUse(*GameFile::callFile(), i, bossFlag != 0) && hit(itemBtn[i], p)) {
            aniItemBox(i);
            funcItemSwitch(i, false);
            GameSound::PlayFXSound(Sound::Click, false);
            if (resultLayer->isVisible()) {
                return;
            }
        }
    }
}

// ---------------------------------------------------------------- back key

void ShootingGame::onKeyReleased(engine::KeyCode code)
{
    switch (BattleControls::backKey(static_cast<int>(code), GameFile::callFile()->getTutoreal(), screen())) {
    case BackKeyAction::Ignore:
        return;
    case BackKeyAction::CloseShop:
        closeShopPanel(false);
        return;
    case BackKeyAction::Pause:
        // Freezes the gun's own actions as well as the director, which openPause does not do. Each
        // way back to the battle must therefore resume the gun too, as the Resume case and tbMenu
        // do.
        engine::Director::pause();
        pauseLayer->setVisible(true);
        gunSprite->pause();
        return;
    case BackKeyAction::Resume:
        engine::Director::resume();
        pauseLayer->setVisible(false);
        gunSprite->resume();
        return;
    }
}

// ---------------------------------------------------------------- pause menu

void ShootingGame::openPause()
{
    pauseLayer->setVisible(true);
    GameSound::PlaySoundEffect(Sound::Click, false);
    engine::Director::pause();
}

void ShootingGame::funcMenuCall()
{
    const BattleScreen s = screen();
    // Shows the menu when no popup, shop, result or pause layer is up, or whenever the ready layer
    // is. With the shop open and ready hidden, for example, it only resumes the director. It never
    // pauses the director itself.
    if ((!s.popup && !s.shop && !s.result && !s.pause) || s.ready) {
        pauseLayer->setVisible(true);
    } else if (!s.pause) {
        engine::Director::resume();
    }
}

void ShootingGame::tbMenu(engine::Vec2 p)
{
    GameFile* file = GameFile::callFile();
    for (int i = 0; i < 3; ++i) {
        if (!hit(pauseBtn[i], p)) {
            continue;
        }
        pauseBtn[i]->setScale(1.0f);
        GameSound::PlaySoundEffect(Sound::Click, false);
        // Needed for all three buttons: the director's pause is global, so without this the scene
        // entered by sceneSwitch would start frozen.
        engine::Director::resume();
        if (i == 0) {
            // The back key's pause also froze the gun, whose actions end the
            // damage-up and money-up buffs.
            gunSprite->resume();
            pauseLayer->setVisible(false);
            return;
        }
        if (i == 1) {
            sceneSwitch(GS_SHOOTING, false);
            return;
        }
        sceneSwitch(GS_MAIN, false);
        GameSound::StopSoundBack();
        GameSound::PlaySoundBack(GameSound::kMusicTitle, true);
        return;
    }

    // The switches only change the image; the next save writes them.
    for (int k = 0; k < 2; ++k) {
        if (!pauseToggleIcon[k] || !hitInParent(pauseToggleIcon[k], pauseFrame, p)) {
            continue;
        }
        // The new state is the opposite of the current setting, and the "off" picture is shown
        // exactly when the result is off. Index 0 is music, which starts or stops at once; index 1
        // is vibration, which gives one 500 buzz when turned on.
        const bool turnOn = !GameSound::settingOn(k);
        file->setSetup(k, turnOn ? 1 : 0);
        pauseToggleOff[k]->setVisible(!turnOn);
        if (k == 0) {
            if (turnOn) {
                GameSound::PlayBGSound(GameSound::kMusicBattle, true);
            } else {
                GameSound::StopBGSound();
            }
        } else if (turnOn) {
            GameSound::VibratePlay(500);
        }
    }

    if (pauseSideArrow && hitInParent(pauseSideArrow, pauseFrame, p)) {
        // A stored 1 becomes 0 and any other value becomes 1. All x positions come from one
        // SideLayout, so a new side-dependent control has to be added there and moved here. Unlike
        // the two switches above, this choice is saved immediately.
        const int side = file->getShootingUI() == 1 ? 0 : 1;
        const SideLayout l = BattleControls::sideLayout(side);
        for (engine::Sprite* b : itemBtn) {
            if (b) {
                b->setPositionX(l.itemX);
            }
        }
        hpLabel->setPositionX(l.hpLabelX);
        hpBarBG->setPositionX(l.hpBarBGX);
        pauseSideArrow->setFlippedX(l.arrowMirrored);
        // The casts give the list a single element type, which the range loop needs.
        for (engine::Node* n : {static_cast<engine::Node*>(skillPanel), static_cast<engine::Node*>(boostArrow),
                                static_cast<engine::Node*>(boostBtn)}) {
            if (n) {
                n->setPositionX(l.columnX);
            }
        }
        comboSprite->setPositionX(l.comboX);
        comboLabel->setPositionX(l.comboX);
        file->setShootingUI(side);
        file->saveGame();
    }
}
