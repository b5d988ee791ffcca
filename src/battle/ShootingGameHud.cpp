// The fixed parts of the battle screen and the start sequence: background and
// tile map, top bar with the stage timer, the pause menu's nodes, the ready
// and go banners (whose end is "go": the per-frame step and the timers
// start), the combo display, the Nucleus target's HP bar, the popup and the
// toast. Builders run once, from the constructor.

#include "battle/ShootingGame.hpp"

#include "app/JniRet.hpp"
#include "battle/BattleTeam.hpp"
#include "data/GameFile.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "text/ShootingGameText.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/TileMap.hpp"

#include <cstdio>
#include <string>

namespace {

constexpr engine::Vec2 kZero{0.0f, 0.0f};
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr float kScreenW = 540.0f;
constexpr float kScreenH = 960.0f;

// The result is cut at 31 characters plus the terminator instead of running past the buffer. The
// longest use here, "shooting/menu/btn_menu_" with one digit, takes 24.
std::string formatInt(const char* format, int v)
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

} // namespace

void ShootingGame::initMenu()
{
    bgSprite = GameGraphics::loadSprite1("shooting/bg0", kZero, true, kZero, 100, false);
    bgSprite->setVisible(false);
    enemyLayer->addChild(bgSprite);

    char map[64];
    // In C++ the sign of % follows the dividend, so a plain % 4 could give a negative file number.
    // Adding 4 and reducing again keeps it in 0..3: 5 gives 1, and -1 gives -1, then 3, then 3.
    std::snprintf(map, sizeof map, "res/sprite/shooting/mapList/%d.tmx", ((bettleMag % 4) + 4) % 4);
    mapNode = engine::TileMap::make(map);
    mapNode->setPosition(0.0f, -20.0f);
    enemyLayer->addChild(mapNode, -1);

    topBarBG = uiLayer->addChild(GameGraphics::loadSprite1("shooting/uiUP/uiUpBg", {0, 881}, true, kZero, 100, false));
    timeIcon =
        uiLayer->addChild(GameGraphics::loadSprite1("shooting/uiUP/uiUpIconTime", {12, 898}, true, kZero, 100, false));
    timeBarBG =
        uiLayer->addChild(GameGraphics::loadSprite1("shooting/uiUP/uiUpTimeBG", {55, 923}, true, kZero, 100, false));

    // With the midpoint at x 0 and a change rate of 1 across and 0 up, the bar shortens sideways
    // towards its left end and keeps its height. It starts full; callGo sets it running.
    timeBar = engine::ProgressBar::make(engine::Sprite::fromFile("res/sprite/shooting/uiUP/uiUpTimeBar.png"));
    timeBar->setType(engine::ProgressBar::Type::Bar);
    timeBar->setMidpoint({0.0f, 0.0f});
    timeBar->setBarChangeRate({1.0f, 0.0f});
    timeBar->setPercent(100.0f);
    const engine::Size barSize = timeBar->contentSize();
    // The bar is placed by its middle, while the background sprite uses its lower left corner.
    // Half the bar's size is therefore added to (55, 923), the background's corner, so that the
    // two line up.
    timeBar->setPosition(55.0f + barSize.width / 2, 923.0f + barSize.height / 2);
    uiLayer->addChild(timeBar);
    timeBarCursor = timeBar->addChild(
        GameGraphics::loadSprite1("shooting/uiUP/uiUpTimeCur", {barSize.width - 8.0f, -4.0f}, true, kZero, 100, false));

    bossHpBar = GameGraphics::loadSprite1("shooting/uiUP/uiUpTimeBar", {52, 918}, true, kZero, 100, false);
    bossHpBar->setVisible(false);
    uiLayer->addChild(bossHpBar);
    // The cursor is a child of the bar, so it is hidden and shown with it. Its x is the bar's
    // width less 8, the same offset refreshBossHp applies when the bar is narrowed.
    bossHpCursor = bossHpBar->addChild(GameGraphics::loadSprite1(
        "shooting/uiUP/uiUpTimeCur", {bossHpBar->contentSize().width - 8.0f, -4.0f}, true, kZero, 100, false));

    char time[32];
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(playTime));
    timeLabel = uiLayer->addChild(GameGraphics::loadLabelTTF(time, {270, 936}, 26, kMiddle, GameGraphics::TTF_BOLD));

    menuBtn =
        uiLayer->addChild(GameGraphics::loadSprite1("shooting/uiUP/uiUpMenuBtn", {490.5f, 896}, true, kMiddle, 100, false));

    // Pause menu (its layer is hidden until the pause button opens it).
    pauseDim = pauseLayer->addChild(GameGraphics::LineToRect(kZero, {kScreenW, kScreenH}, {0, 0, 0, 70}));
    pauseFrame = pauseLayer->addChild(
        GameGraphics::loadSprite1("shooting/menu/btn_menu_border", {270, 480}, true, kMiddle, 100, false));
    pauseTitle = pauseLayer->addChild(GameGraphics::loadLabelTTF("PAUSE", {270, 800}, 56, kMiddle, GameGraphics::TTF_EXTRABOLD));
    pauseTitle->setTextColor({255, 180, 10, 255});

    GameFile* file = GameFile::callFile();
    static const char* const kToggleIcons[2] = {"shooting/menu/icon_sound", "shooting/menu/icon_vibration"};
    static constexpr engine::Vec2 kTogglePos[2] = {{130, 84}, {130, 50}};
    for (int k = 0; k < 2; ++k) {
        pauseToggleIcon[k] = pauseFrame->addChild(GameGraphics::loadSprite1(kToggleIcons[k], kTogglePos[k], true, kMiddle, 100, false));
        pauseToggleOff[k] = GameGraphics::loadSprite1("shooting/menu/icon_cal", kTogglePos[k], true, kMiddle, 100, false);
        pauseToggleOff[k]->setScale(0.8f);
        // The mark lies at the same place as the icon and shows when the setting with this index
        // is off. Index 0 goes with the sound icon and 1 with the vibration icon, so the order of
        // both arrays must match the indices of settingOn.
        pauseToggleOff[k]->setVisible(!GameSound::settingOn(k));
        pauseFrame->addChild(pauseToggleOff[k]);
    }
    pauseSideArrow =
        pauseFrame->addChild(GameGraphics::loadSprite1("shooting/menu/icon_arrow", {130, 20}, true, kMiddle, 100, false));
    // The same setting decides on which side the button column and the combo display stand; the
    // arrow is mirrored to agree with them.
    if (file->getShootingUI() == 1) {
        pauseSideArrow->setFlippedX(true);
    }

    static constexpr float kPauseBtnY[3] = {570.0f, 520.0f, 470.0f};
    for (int i = 0; i < 3; ++i) {
        pauseBtn[i] = pauseLayer->addChild(GameGraphics::loadSprite1(formatInt("shooting/menu/btn_menu_%d", i),
                                                                     {270, kPauseBtnY[i]}, true, kMiddle, 100, false));
    }
    // Where no retry is offered, the middle button is hidden but still built, so the label loop
    // below can run over all three. The other two close up around y 520: the gap between them
    // shrinks from 100 (570 to 470) to 70 (555 to 485).
    if (!BattleRules::offersRetry(bettleMain, bettleSub)) {
        pauseBtn[1]->setVisible(false);
        pauseBtn[0]->setPositionY(555.0f);
        pauseBtn[2]->setPositionY(485.0f);
    }
    for (int j = 0; j < 3; ++j) {
        // Each label is a child of its button, so it moves with the button and disappears with a
        // hidden one. Its position is counted from the button's corner, not the screen's.
        pauseBtnLabel[j] = pauseBtn[j]->addChild(
            GameGraphics::loadLabelTTF(ShootingGameText::getMenuBtnText(j), {79, 27}, 18, kMiddle, GameGraphics::TTF_BOLD));
        pauseBtnLabel[j]->setTextColor({0, 0, 0, 255});
    }
}

// Nodes are built here but nothing moves yet: runReady starts the ready banner, and the go banner
// stays hidden until callReady. The combo nodes also start hidden.
void ShootingGame::initReady()
{
    readySprite = readyLayer->addChild(GameGraphics::loadSprite1("shooting/ready", {270, 480}, true, kMiddle, 100, false));
    goSprite = GameGraphics::loadSprite1("shooting/go", {270, 480}, true, kMiddle, 100, false);
    goSprite->setVisible(false);
    readyLayer->addChild(goSprite);

    comboSprite = GameGraphics::loadSprite1("shooting/combo", {70, 860}, true, kMiddle, 100, false);
    comboSprite->setVisible(false);
    comboSprite->setScale(0.5f);
    missileLayer->addChild(comboSprite, 5000);

    // The digits are cut from one image in cells of 25 by 34, the first of which is '0', so the
    // label's text must consist of characters that the strip holds from '0' onwards.
    comboLabel = GameGraphics::loadAtlas(formatInt("%d", combo), "combonum", {70, 820}, 25, 34, '0', kMiddle);
    comboLabel->setVisible(false);
    comboLabel->setScale(1.0f);
    missileLayer->addChild(comboLabel, 5000);

    // The combo display is mirrored about the middle of the 540 wide screen: x 70 becomes 540 - 70
    // = 470.
    if (GameFile::callFile()->getShootingUI() == 1) {
        comboSprite->setPositionX(470.0f);
        comboLabel->setPositionX(470.0f);
    }
}

// The start is a chain of callbacks. The ready banner takes 0.2 + 1.0 + 0.3 = 1.5 seconds and ends
// in callReady; the go banner takes another 0.35 and ends in callGo, so the battle begins after
// about 1.85 seconds. Cutting either sequence short would leave the battle unstarted.
void ShootingGame::runReady()
{
    // The scale is set before the action runs because scaleTo starts from the current value: the
    // banner shrinks from 2 to 1 while it fades in, then grows to 4 while it fades out.
    readySprite->setScale(2.0f);
    readySprite->run(engine::sequence(engine::spawn(engine::scaleTo(0.2f, 1.0f), engine::fadeIn(0.2f)),
                                      engine::call([this] { callReadySound(); }), engine::delay(1.0f),
                                      engine::spawn(engine::scaleTo(0.3f, 4.0f), engine::fadeOut(0.3f)),
                                      engine::call([this] { callReady(); })));
}

void ShootingGame::callReadySound() { GameSound::PlaySoundEffect(Sound::Ready, false); }

void ShootingGame::callReady()
{
    goSprite->setVisible(true);
    GameSound::PlaySoundEffect(Sound::Go, false);
    goSprite->run(engine::sequence(engine::delay(0.2f), engine::fadeOut(0.15f), engine::call([this] { callGo(); })));
}

// Nothing timed may start before this point, or the player would lose time to the banners. The
// bars drain through their own actions, separately from the per-step updates, so whoever stops the
// battle has to halt both.
void ShootingGame::callGo()
{
    readyLayer->setVisible(false);
    startUpdates();
    // A full bar empties in 60 seconds. When an item shortens the time, refreshTimeBar replaces
    // this action with one that fits the remaining playTime.
    timeBar->run(engine::progressTo(60.0f, 0.0f));
    bgSprite->run(engine::moveTo(120.0f, {0.0f, -1920.0f}));
    // In this mode the map scrolls from y -20 to -4040 in 60 seconds, that is 67 units a second.
    // In other modes it stays where initMenu put it.
    if (bettleMain == BM_ATTACK) {
        mapNode->run(engine::moveTo(60.0f, {0.0f, -4040.0f}));
    }
    // The boost lasts ten seconds from the start; callMissaleEnd runs when its bar is empty.
    if (boostBar) {
        boostBar->run(engine::sequence(engine::progressTo(10.0f, 0.0f), engine::call([this] { callMissaleEnd(); })));
    }
    // One cooldown, worked out from the chosen team and from whether tutoFlag differs from -1,
    // serves all three bars. They start full and drain to zero.
    const float cooldown = BattleTeam::skillCooldown(*GameFile::callFile(), teamIdx, tutoFlag != -1);
    for (engine::ProgressBar* bar : skillBar) {
        if (bar) {
            bar->run(engine::progressTo(cooldown, 0.0f));
        }
    }
}

// Swaps the timer display for the HP of enemy 0 when nucleusFlag is set. It must run after
// initMenu, whose nodes it hides, and after enemyHP[0] and enemyMaxHP[0] have their values, since
// the text is built from them here.
void ShootingGame::initSafeLine()
{
    if (!nucleusFlag) {
        return;
    }
    // Hidden and not removed: callGo still runs an action on the bar without a null check.
    timeBar->setVisible(false);
    targetHpBar = GameGraphics::loadSprite1("shooting/uiUP/uiUpTimeBar", {52, 918}, true, kZero, 100, false);
    // The bar is cut to 484 by 34 before the cursor is added, because the cursor's x is taken from
    // the bar's content width.
    targetHpBar->setTextureRect({0, 0, 484, 34});
    uiLayer->addChild(targetHpBar);
    targetHpCursor = targetHpBar->addChild(GameGraphics::loadSprite1(
        "shooting/uiUP/uiUpTimeCur", {targetHpBar->contentSize().width - 8.0f, -4.0f}, true, kZero, 100, false));
    targetHpIcon =
        uiLayer->addChild(GameGraphics::loadSprite1("shooting/uiUP/uiUpIconHP", {8, 916}, true, kZero, 100, false));
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", enemyHP[0], enemyMaxHP[0]);
    targetHpLabel = GameGraphics::loadLabelTTF(text, {270, 936}, 26, kMiddle, GameGraphics::TTF_BOLD);
    targetHpLabel->setTextColor({255, 255, 255, 255});
    targetHpLabel->setVisible(false);
    uiLayer->addChild(targetHpLabel);
    timeIcon->setVisible(false);
    timeLabel->setVisible(false);
}

// The three popup builders depend on each other: initPopupBox creates the parent that initPopupBtn
// adds to. The layer is hidden here, so the box, button and text built later stay out of sight
// until the layer is shown.
void ShootingGame::initPopupBG()
{
    popupDim = popupLayer->addChild(GameGraphics::LineToRect(kZero, {kScreenW, kScreenH}, {0, 0, 0, 180}));
    popupLayer->setVisible(false);
}

void ShootingGame::initPopupBox()
{
    popupBox = popupLayer->addChild(GameGraphics::loadSprite1("popup/popupBox", {270, 480}, true, kMiddle, 100, false));
}

void ShootingGame::initPopupBtn()
{
    popupBtn = popupBox->addChild(GameGraphics::loadSprite1("popup/popupBtn", {202, 62}, true, kMiddle, 100, false));
    popupBtnLabel = popupBtn->addChild(GameGraphics::loadLabelTTF("OK", {65, 32}, 24, kMiddle, GameGraphics::TTF_EXTRABOLD));
    popupBtnLabel->setTextColor({0, 0, 0, 255});
    // The text starts empty and is filled just before the popup opens, as cashFunc does. Its
    // anchor is the top left corner, so lines wrapped at 350 units grow downwards from y 380.
    popupText = popupBox->addChild(GameGraphics::loadLabelTTF("", {34, 380}, 20, {0.0f, 1.0f}, GameGraphics::TTF_EXTRABOLD));
    popupText->setTextColor({255, 255, 255, 255});
    popupText->setWrapWidth(350.0f);
}

// The band behind a toast. It removes itself after 0.2 + 1.0 + 0.2 = 1.4 seconds, so no handle is
// kept and none may be relied on. Its parent is resultLayer, so it can be seen only while that
// layer is shown.
void ShootingGame::initMsgBG()
{
    engine::ColorLayer* band = GameGraphics::LineToRect({0, kScreenH / 2 - 30.0f}, {kScreenW, 55}, {0, 0, 0, 100});
    band->setOpacity(0);
    resultLayer->addChild(band, 10);
    band->run(engine::sequence(engine::fadeIn(0.2f), engine::delay(1.0f), engine::fadeOut(0.2f),
                               engine::callN([this](engine::Node* n) { removeNode(n); })));
}

void ShootingGame::initMsgText(const char* text)
{
    // Language index 0 gets the larger type; the others use 22.
    const int size = sJniRet.languageIndex() == 0 ? 28 : 22;
    engine::Label* label =
        GameGraphics::loadLabelTTF(text ? text : "", {kScreenW / 2, kScreenH / 2}, size, kMiddle, GameGraphics::TTF_EXTRABOLD);
    label->setOpacity(0);
    // Order 11 puts the text above the band at 10. Both use the same timings, so they fade and go
    // together; change one sequence and the other must follow.
    resultLayer->addChild(label, 11);
    label->run(engine::sequence(engine::fadeIn(0.2f), engine::delay(1.0f), engine::fadeOut(0.2f),
                                engine::callN([this](engine::Node* n) { removeNode(n); })));
}

void ShootingGame::initMissailInfo() {}
