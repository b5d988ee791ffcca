/*
 * Builds the whole title screen in the constructor, then waits for input. The two listeners
 * forward to the private handlers: a touch is accepted when it begins and acted on when it ends,
 * and a key is acted on when it is released. Both ways lead to the same sceneSwitch call, but only
 * the touch path checks and sets touched and plays the effect sound.
 */
#include "scenes/Title.hpp"

#include <cstdio>
#include <string>

#include "app/SceneSwitch.hpp"
#include "data/PublicValue.hpp"
#include "engine/Actions.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"
#include "scenes/TitleText.hpp"

namespace {

// Goes into both the body and the costume name, so the two pictures match; another number needs
// dummy/bN_0 as well as cos/cosN_2 and cos/cosN_3.
constexpr int kTitleDummy = 25;
constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};

} // namespace

Title::Title()
{
    const engine::Size full = GameUtil::getFullSize();
    touched = false;

    engine::TouchListener* touch = addTouchListener();
    // The lambdas hold a bare this, so the listeners must not call them once this Title is
    // destroyed.
    touch->began = [this](const engine::Touch&) { return onTouchBegan(); };
    touch->ended = [this](const engine::Touch&) { onTouchEnded(); };
    engine::KeyListener* keys = addKeyListener();
    keys->released = [this](engine::KeyCode code) { onKeyReleased(static_cast<int>(code)); };

    addChild(GameGraphics::loadSprite("title/bg1", {0, 0}, {0, 0}, true, 100, false));

    char name[32];
    std::snprintf(name, sizeof name, "dummy/b%d_%d", kTitleDummy, 0);
    engine::Sprite* body = addChild(GameGraphics::loadSprite(name, {0, 0}, {0, 0}, true, 100, true));
    body->setScale(0.8f);
    // A draw of 0 gives cos/cos25_3, and 1 to 10 give cos/cos25_2. This overwrites the body's
    // name, so the body has to be loaded first.
    std::snprintf(name, sizeof name, "cos/cos%d_%d", kTitleDummy, costumeForDraw(GameUtil::randomInt(0, 10)));
    body->addChild(GameGraphics::loadSprite(name, {0, 0}, {0, 0}, true, 100, true));

    titleLabel = GameGraphics::loadLabelTTF(TitleText::getTextTitleName(), {full.width / 2, 870}, 72, {0.5f, 0.5f},
                                            GameGraphics::TTF_EXTRABOLD);
    titleLabel->setTextColor(kWhite);
    titleLabel->enableOutline(kBlack, 8);
    addChild(titleLabel, 1);

    engine::Label* letter =
        GameGraphics::loadLabelTTF("S", {full.width / 2, 780}, 92, {0.5f, 0.5f}, GameGraphics::TTF_EXTRABOLD);
    letter->setTextColor(kWhite);
    letter->enableOutline(kBlack, 6);
    addChild(letter);

    engine::Label* prompt = GameGraphics::loadLabelTTF(TitleText::getTextTitleTouch(), {full.width / 2, 80}, 24,
                                                       {0.5f, 0.5f}, GameGraphics::TTF_EXTRABOLD);
    prompt->setTextColor(kWhite);
    prompt->enableOutline(kBlack, 6);
    addChild(prompt);
    // Swings between 120 and 250 without reaching 0, so the prompt dims but does not vanish.
    prompt->run(engine::repeatForever(engine::sequence(engine::fadeTo(0.5f, 120), engine::fadeTo(1.0f, 250))));

    const std::string version = "Ver. " + std::to_string(PublicValue::callValue()->getGameNowVer());
    engine::Label* versionLabel =
        GameGraphics::loadLabelTTF(version, {0, 0}, 20, {0, 0}, GameGraphics::TTF_BOLD);
    versionLabel->enableOutline(kBlack, 2);
    versionLabel->enableShadow(kBlack, {2, -2}, 0);
    addChild(versionLabel, 1000);

    GameSound::PlayBGSound(GameSound::kMusicTitle, true);
}

bool Title::onTouchBegan() { return true; }

void Title::onTouchEnded()
{
    if (touched)
        return;
    // Set before the switch and not cleared by the handlers, so when two fingers lift, the second
    // end returns above.
    touched = true;
    sceneSwitch(GS_MAIN, false);
    GameSound::PlayFXSound(Sound::Title, false);
}

// The back key switches even after a touch has: both land in one frame and
// the later scene wins.
void Title::onKeyReleased(int code)
{
    if (code == static_cast<int>(engine::KeyCode::Back))
        sceneSwitch(GS_MAIN, false);
}

void Title::teTitle() { sceneSwitch(GS_MAIN, false); }
