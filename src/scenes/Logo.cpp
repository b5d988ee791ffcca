/*
 * Plays a short timed intro as a chain of actions, then switches to the title. The constructor
 * starts the bar's move, and the callback at the end of each action starts the next step, so the
 * order lies in the callbacks and no update loop is needed. The handles point to nodes owned by
 * the tree.
 */
#include "scenes/Logo.hpp"

#include "app/SceneSwitch.hpp"
#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"

namespace {
} // namespace

Logo::Logo()
{
    const engine::Size full = GameUtil::getFullSize();

    mainLayer = addChild(engine::Layer::make());
    hideLayer = addChild(engine::Layer::make());
    hideLayer->setVisible(false);

    backdrop = mainLayer->addChild(GameGraphics::LineToRect({0, 0}, full, {255, 255, 255, 255}));
    logoLine = mainLayer->addChild(
        GameGraphics::LineToRect({full.width, full.height * 0.5f}, {full.width * 0.5f, 8}, {0, 0, 0, 255}));

    // The callback holds a plain this, so it relies on the bar, a node below this layer, not
    // running its actions after the scene is gone.
    logoLine->run(engine::sequence(engine::moveTo(1.0f, {full.width * 0.5f, full.height * 0.5f}),
                                   engine::call([this] { callMyLogoLine(); })));
}

// The nodes belong to the tree; only the handles are dropped here.
Logo::~Logo()
{
    mainLayer = hideLayer = nullptr;
    backdrop = logoLine = nullptr;
    logoText = nullptr;
    logoReveal = nullptr;
    adult = nullptr;
}

void Logo::callMyLogoLine()
{
    const engine::Size full = GameUtil::getFullSize();
    GameSound::PlayFXSound(Sound::Logo, false);

    // The sprite is not added to the layer itself; it is handed to the progress bar, which draws
    // it.
    logoText = GameGraphics::loadSprite("logo/LogoText", {0, 0}, {0, 0}, true, 100, false);
    logoReveal = mainLayer->addChild(engine::ProgressBar::make(logoText));
    logoReveal->setType(engine::ProgressBar::Type::Bar);
    // Midpoint y 1 ties the reveal to the top edge, and the change rate {0, 1} lets only the
    // height grow, with the full width shown from the start.
    logoReveal->setMidpoint({0, 1});
    logoReveal->setBarChangeRate({0, 1});
    logoReveal->setPercent(0);
    logoReveal->setAnchor({0, 0});
    logoReveal->setPosition(full.width * 0.5f, full.height * 0.5f - 50);
    runMyLogoText();
}

void Logo::runMyLogoText()
{
    const engine::Size full = GameUtil::getFullSize();
    // The reveal and the 60-point rise run side by side, so together they take 1.5 s, not 3; the
    // hold adds 1 s before the switch.
    logoReveal->run(engine::sequence(
        engine::spawn(engine::progressTo(1.5f, 100), engine::moveTo(1.5f, {full.width * 0.5f, full.height * 0.5f + 10})),
        engine::delay(1.0f), engine::call([this] { callMyLogoText(); })));
}

void Logo::callMyLogoText() { sceneSwitch(GS_TITLE, false); }

void Logo::initValue()
{
    // Clears the handles without removing the nodes from the tree. initSprAdult() needs mainLayer,
    // so it cannot follow this call.
    mainLayer = hideLayer = nullptr;
    backdrop = logoLine = nullptr;
    logoText = nullptr;
    logoReveal = nullptr;
    adult = nullptr;
    adultRating = 0;
}

void Logo::initSprMyLogoText()
{
    logoText = GameGraphics::loadSprite("logo/LogoText", {0, 0}, {0, 0}, true, 100, false);
}

void Logo::initSprAdult()
{
    adult = mainLayer->addChild(
        GameGraphics::loadSprite(adultRating == 0 ? "logo/adult1" : "logo/adult2", {0, 0}, {0, 0}, true, 100, false));
}

void Logo::runAdult()
{
    // Without a card from initSprAdult() nothing is scheduled, and callAdult() is not reached from
    // here.
    if (adult != nullptr)
        adult->run(engine::sequence(engine::delay(3.5f), engine::call([this] { callAdult(); })));
}

void Logo::callAdult() { sceneSwitch(GS_TITLE, false); }
