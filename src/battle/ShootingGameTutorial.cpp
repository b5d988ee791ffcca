// The training battle's guide: the character sliding in with a text box and
// a skip button, the scripted steps before the battle and on the result
// screen, and the highlight over the part of the screen a step talks about.
// The guide's nodes exist only in the training battle, so every step checks
// them before use.

#include "battle/ShootingGame.hpp"

#include "app/SceneSwitch.hpp"
#include "battle/BattleTutorial.hpp"
#include "battle/ShootingGame_local.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "text/ShootingGameText.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"

using battlelocal::format;
using battlelocal::hit;
using battlelocal::kMiddle;
using battlelocal::kZero;

namespace {

// Shared by the slide and the scaling, so moves started together also end together.
constexpr float kSlideSeconds = 1.0f;

/// The lower-left corner of a middle-anchored node.
engine::Vec2 corner(const engine::Node* n)
{
    return {n->x() - n->contentSize().width / 2, n->y() - n->contentSize().height / 2};
}

} // namespace

// Starts the character one width left of x 0 and slides it right by that same width: 300 wide, it
// goes from -300 to 0. The later slides use the same width, which keeps the two resting places
// fixed.
void ShootingGame::createChar(int n)
{
    GameFile* file = GameFile::callFile();
    tutoChar = GameGraphics::loadSprite(format("dummy/b%d_%d", n, 0), kZero, kZero, true, 100, true);
    tutoChar->setScale(0.7f);
    const float w = tutoChar->contentSize().width;
    tutoChar->setPositionX(-w);
    tutoLayer->addChild(tutoChar, 3000);
    // The call is queued behind the move, so funcStateTutoreal turns touch on only once the slide
    // has finished.
    tutoChar->run(engine::sequence(engine::easeBackOut(engine::moveBy(kSlideSeconds, {w, 0.0f})),
                                   engine::call([this] { funcStateTutoreal(); })));
    tutoCostume = tutoChar->addChild(GameGraphics::loadSprite(format("cos/cos%d_%d", n, file->geDummyObjectIdx(n)),
                                                              kZero, kZero, true, 100, true));
}

// Box and skip button grow from scale 0 to full size, and the text scales with the box as its
// child. Row 0 is the opening text; the touch handlers later replace the string in this same
// label.
void ShootingGame::initTutoBox()
{
    tutoBox = GameGraphics::loadSprite1("mainUI/menuTroops/airInfoBox2", {270, 34}, true, battlelocal::kMiddleBottom,
                                        100, false);
    tutoBox->setScale(0.0f);
    tutoLayer->addChild(tutoBox, 3001);
    tutoBox->run(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 1.0f)));
    tutoText = GameGraphics::loadLabelTTF(ShootingGameText::getTextTutoreal(0), {20, 140}, 18, battlelocal::kTopLeft,
                                          GameGraphics::TTF_BOLD);
    tutoText->setTextColor({255, 255, 255, 255});
    tutoText->setWrapWidth(400.0f);
    tutoBox->addChild(tutoText);
    tutoSkipBtn = GameGraphics::loadSprite1("mainUI/publicUI/skip", {60, 800}, true, kMiddle, 100, false);
    tutoSkipBtn->setScale(0.0f);
    tutoLayer->addChild(tutoSkipBtn, 3002);
    tutoSkipBtn->run(engine::easeBackOut(engine::scaleTo(kSlideSeconds, 1.0f)));
}

void ShootingGame::funcStateTutoreal() { setTouchEnabled(true); }

void ShootingGame::setHighlight(float x, float y, float w, float h)
{
    // The old frame must go first: once tutoHighlight is overwritten, nothing here could take that
    // frame out of the layer.
    removeHighlight();
    tutoHighlight = GameGraphics::LineToRect({x, y}, {w, h}, {250, 0, 0, 230});
    tutoLayer->addChild(tutoHighlight);
    // Opacity swings between 80 and 200, one second each way, until the frame is removed.
    tutoHighlight->run(engine::repeatForever(engine::sequence(engine::fadeTo(1.0f, 80), engine::fadeTo(1.0f, 200))));
}

void ShootingGame::removeHighlight() { battlelocal::takeOut(tutoHighlight); }

namespace {

// The move is relative, so a slide in needs a matching slide out by the same distance.
void slide(engine::Node* n, float dx)
{
    if (n) {
        n->run(engine::easeBackOut(engine::moveBy(kSlideSeconds, {dx, 0.0f})));
    }
}

void grow(engine::Node* n, float to)
{
    if (n) {
        n->run(engine::easeBackOut(engine::scaleTo(kSlideSeconds, to)));
    }
}

} // namespace

// BattleTutorial picks the step from tutoFlag and the skip hit; this method carries it out. End
// leaves before text or highlight change, while StartBattle is handled last, after both.
void ShootingGame::tutoPreBattleTouch(engine::Vec2 p)
{
    const TutoStep step = BattleTutorial::preBattle(tutoFlag, hit(tutoSkipBtn, p));
    if (step.cue == TutoCue::End) {
        endTutorial();
        return;
    }
    if (step.textRow >= 0 && tutoText) {
        tutoText->setString(ShootingGameText::getTextTutoreal(step.textRow));
    }
    switch (step.highlight) {
    case TutoHighlight::Band: setHighlight(0.0f, 0.0f, 540.0f, 100.0f); break;
    case TutoHighlight::SkillPanel: {
        const engine::Vec2 c = corner(skillPanel);
        setHighlight(c.x, c.y, skillPanel->contentSize().width, skillPanel->contentSize().height);
        break;
    }
    case TutoHighlight::ItemColumn: {
        const engine::Vec2 c = corner(skillPanel);
        // Takes the skill panel's corner raised by 230 and its height plus 60: a panel 200 high
        // with its lower edge at 100 gives y 330 and height 260.
        setHighlight(c.x, c.y + 230.0f, skillPanel->contentSize().width, skillPanel->contentSize().height + 60.0f);
        break;
    }
    case TutoHighlight::Boost: {
        const engine::Vec2 c = corner(boostBtn);
        setHighlight(c.x, c.y, boostBtn->contentSize().width, boostBtn->contentSize().height + 60.0f);
        break;
    }
    case TutoHighlight::Remove: removeHighlight(); break;
    // Neither value changes the frame here; ExitButton is drawn by tutoResultTouch.
    case TutoHighlight::ExitButton:
    case TutoHighlight::Keep: break;
    }
    if (step.cue == TutoCue::StartBattle) {
        readySprite->setVisible(true);
        runReady();
        // Back to x -width, where createChar began. The guide's nodes are only moved or shrunk,
        // not removed, so GuideIn can bring them back on the result screen.
        if (tutoChar) {
            slide(tutoChar, -tutoChar->contentSize().width);
        }
        grow(tutoBox, 0.0f);
        grow(tutoSkipBtn, 0.0f);
    }
}

void ShootingGame::tutoResultTouch(engine::Vec2 p)
{
    const TutoStep step = BattleTutorial::onResult(tutoFlag, hit(tutoSkipBtn, p), hit(exitBtn, p));
    if (step.textRow >= 0 && tutoText) {
        tutoText->setString(ShootingGameText::getTextTutoreal(step.textRow));
    }
    if (step.highlight == TutoHighlight::ExitButton && exitBtn) {
        const engine::Vec2 c = corner(exitBtn);
        setHighlight(c.x, c.y, exitBtn->contentSize().width, exitBtn->contentSize().height);
    }
    // Without a character the width is 0, and slide ignores the null node.
    const float w = tutoChar ? tutoChar->contentSize().width : 0.0f;
    switch (step.cue) {
    case TutoCue::EndAndStopMusic:
        GameSound::StopBGSound();
        endTutorial();
        return;
    // Undoes the exit made at battle start: the character returns from -width to 0, and box and
    // button regain full size.
    case TutoCue::GuideIn:
        slide(tutoChar, w);
        grow(tutoBox, 1.0f);
        grow(tutoSkipBtn, 1.0f);
        return;
    case TutoCue::GuideOut:
        slide(tutoChar, -w);
        grow(tutoBox, 0.0f);
        return;
    case TutoCue::HintToast:
        initMsgBG();
        initMsgText(ShootingGameText::getTouch());
        return;
    case TutoCue::None:
    case TutoCue::End:
    case TutoCue::StartBattle:
        return;
    }
}

// Common exit of both touch handlers: the save object and tutoFlag go to BattleTutorial::finish
// before the switch to GS_MAIN is requested.
void ShootingGame::endTutorial()
{
    BattleTutorial::finish(*GameFile::callFile(), tutoFlag);
    sceneSwitch(GS_MAIN, false);
    GameSound::PlaySoundEffect(Sound::Click, false);
}
