// The end of a battle and its three screens: the result of a won battle
// (settled and saved by BattleRewards), the rewardless result of a lost
// Nucleus battle, and the game-over box with its continue offer and the
// in-battle currency shop behind it; their buttons; the purchase poll.

#include "battle/ShootingGame.hpp"

#include "app/JniRet.hpp"
#include "app/SceneSwitch.hpp"
#include "battle/BattleResultTables.hpp"
#include "battle/BattleRewards.hpp"
#include "battle/InBattleShop.hpp"
#include "battle/QuestProgress.hpp"
#include "battle/ShootingGame_local.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/StageInformation.hpp"
#include "media/GameGraphics.hpp"
#include "media/GameSound.hpp"
#include "media/GameUtil.hpp"
#include "text/MainMenuShopDate.hpp"
#include "text/MainMenuShopText.hpp"
#include "text/ShootingGameText.hpp"

#include "engine/Actions.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/TileMap.hpp"

#include <algorithm>
#include <string>

using battlelocal::takeOut;
using battlelocal::format;
using battlelocal::hit;
using battlelocal::hitInParent;
using battlelocal::kMiddle;
using battlelocal::kZero;

namespace {

constexpr engine::Rgba kGold{255, 180, 10, 255};
constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Vec2 kStarPos[3] = {{170, 595}, {270, 595}, {370, 595}};
constexpr engine::Vec2 kButtonPos[3] = {{120, 200}, {270, 200}, {420, 200}};

// A label with its colour already set; it belongs to no parent until the caller adds it.
engine::Label* label(const std::string& text, engine::Vec2 at, int size, engine::Vec2 anchor, int weight,
                     engine::Rgba colour = kWhite)
{
    engine::Label* l = GameGraphics::loadLabelTTF(text, at, size, anchor, static_cast<GameGraphics::TTF_FONT>(weight));
    l->setTextColor(colour);
    return l;
}

std::string grouped(int n)
{
    // funcNumber writes into this local buffer. The return type turns the result into a string of
    // its own before the buffer goes out of scope.
    char buf[32];
    return ShootingGame::funcNumber(n, buf);
}

} // namespace

// ---------------------------------------------------------------- the end

void ShootingGame::winBattle()
{
    // Set before the screen is built: tbResult looks at this flag first to decide which buttons
    // count.
    winFlag = 1;
    funcEndGame(true);
}

// The common end of won and lost battles. It runs its main part once: a visible resultLayer means
// the end has been handled, and continueBattle hides that layer so that a later defeat can come
// through again.
void ShootingGame::funcEndGame(bool win)
{
    if (!win) {
        // On a defeat the bars are paused, not stopped, so that continueBattle can resume them
        // with the time they had left. Any of them may be null, depending on what was built.
        for (engine::ProgressBar* bar : {boostBar, timeBar, skillBar[0], skillBar[1], skillBar[2]}) {
            if (bar) {
                bar->pause();
            }
        }
    }
    if (resultLayer->isVisible()) {
        return;
    }
    stopUpdates();
    for (int i = 0; i < kRingSize; ++i) {
        if (enemyAlive[i]) {
            // Each living enemy's node is retired before its ring entry is reset, since the reset
            // gives up what the entry knew about it.
            retire(enemyNode[i]);
            resetEnemyEntry(i);
        }
    }
    resultLayer->setVisible(true);
    buildResultHeader();
    // Three outcomes: a win gets the full result, a defeat with hackSpawned set gets the same
    // frame without rewards, and any other defeat gets the box with the continue offer. tbResult
    // tests winFlag and hackSpawned in the same order, so a change here needs one there.
    if (win) {
        buildResultFrame(true);
    } else if (hackSpawned) {
        buildResultFrame(false);
    } else {
        buildGameOver();
    }
    gunSprite->pause();
}

void ShootingGame::buildResultHeader()
{
    resultDim = resultLayer->addChild(
        GameGraphics::LineToRect(kZero, {battlelocal::kScreenW, battlelocal::kScreenH}, {0, 0, 0, 70}));
    // Created empty; buildResultFrame writes "RESULT" into it.
    resultTitle = resultLayer->addChild(label("", {270, 800}, 56, kMiddle, GameGraphics::TTF_EXTRABOLD, kGold));
    int first = 0;
    int second = 0;
    // Fills first and second through references. The rescue count is looked up for that mode
    // alone; the others pass 0.
    BattleResult::stageLabel(bettleMain, bettleMag, bettleStage,
                             bettleMain == BM_RESCUE ? GameFile::callFile()->getRescueStageCnt(bettleSub) : 0, first,
                             second);
    resultStage =
        resultLayer->addChild(label(format("%d-%d", first, second), {270, 740}, 46, kMiddle, GameGraphics::TTF_EXTRABOLD));
}

// Draws the result frame for both outcomes, then leaves early on a defeat. On a win it settles the
// rewards first and animates afterwards, so what the player sees counting up has already been
// decided.
void ShootingGame::buildResultFrame(bool won)
{
    resultBox = resultLayer->addChild(
        GameGraphics::loadSprite1("shooting/result/btn_menu_border", {270, 480}, true, kMiddle, 100, false));
    resultTitle->setString("RESULT");
    for (int s = 0; s < 3; ++s) {
        starFrame[s] = resultLayer->addChild(GameGraphics::loadSprite1("shooting/star1", kStarPos[s], true, kMiddle, 100, false));
        // The filled stars start invisible; the loop near the end reveals as many as were earned.
        // A won rescue battle also hides the empty frames.
        starFill[s] = resultLayer->addChild(GameGraphics::loadSprite1("shooting/star2", kStarPos[s], false, kMiddle, 100, false));
        if (won && bettleMain == BM_RESCUE) {
            starFrame[s]->setVisible(false);
        }
    }
    // Retry is shown after a win, next only if the mode and stage also have a following one, and
    // exit in both outcomes. tbResult likewise answers just the exit button when the battle was
    // lost.
    retryBtn = resultLayer->addChild(
        GameGraphics::loadSprite1("shooting/result/btnMenu0", kButtonPos[0], won, kMiddle, 100, false));
    nextBtn = resultLayer->addChild(GameGraphics::loadSprite1(
        "shooting/result/btnMenu1", kButtonPos[1], won && BattleResult::hasNextButton(bettleMain, bettleSub, bettleStage),
        kMiddle, 100, false));
    exitBtn = resultLayer->addChild(
        GameGraphics::loadSprite1("shooting/result/btnMenu2", kButtonPos[2], true, kMiddle, 100, false));

    if (!won) {
        // A Nucleus battle lost after its target appeared: nothing is drawn, granted or saved.
        clearStar = 0;
        // These labels stay at zero: no counting action is started on them.
        expLabel = resultLayer->addChild(label("EXP 0", {135, 508}, 36, kZero, GameGraphics::TTF_EXTRABOLD));
        moneyLabel = resultLayer->addChild(label("MONEY 0", {135, 472}, 36, kZero, GameGraphics::TTF_EXTRABOLD));
        moneyTarget = 0.0f;
        GameSound::PlaySoundEffect(Sound::Win, false);
        GameSound::VibratePlay(200);
        return;
    }

    GameFile* file = GameFile::callFile();
    // A snapshot of the battle for the settlement. Everything that counts towards stars and
    // rewards, such as HP, combos and kills, has to be final by now.
    const BattleWin w{bettleMain, bettleSub, bettleMag, bettleStage, myHP, myMaxHP, combo, maxCombo, comboSum, killCnt};
    // The outcome is copied into the members below because later steps read them from there: the
    // labels count towards the targets and the star loop uses clearStar.
    const WinOutcome out = BattleRewards::settleWin(*file, *PublicValue::callValue(), w);
    comboSum = out.comboSum;
    clearStar = out.clearStar;
    moneyBase = out.moneyBase;
    moneyBonus = out.moneyBonus;
    expTarget = out.expTarget;
    for (int k = 0; k < kRewardSlots; ++k) {
        rewardKind[k] = out.rewards.kind[k];
        rewardCnt[k] = out.rewards.cnt[k];
    }

    for (int k = 0; k < kRewardSlots; ++k) {
        const int kind = rewardKind[k];
        // A negative kind is an empty reward slot; no box is built and its handles are left alone.
        if (kind < 0) {
            continue;
        }
        // Kinds from kRewardCharacterBase up to, but not including, kRewardKeys stand for
        // characters, and the distance from the base is the character's number. Base + 4 gives n =
        // 4 and the picture icon/sBg4. For other kinds n has no meaning and is not used.
        const bool character = kind >= kRewardCharacterBase && kind < kRewardKeys;
        const int n = kind - kRewardCharacterBase;
        const std::string box =
            character ? format("mainUI/menuBattle/procureAndTraining/charBox%d",
                               std::clamp(StageInformation::callValue()->getDummyInfo(n).property, 0, 2))
                      : std::string("mainUI/menuTroops/iconBox");
        rewardBox[k] = resultLayer->addChild(GameGraphics::loadSprite1(
            box, {BattleResultTables::getRewardBoxPos(k).x, BattleResultTables::getRewardBoxPos(k).y}, true, kMiddle, 100,
            false));
        // Icon and count are children of the box and are placed from its middle, so boxes of
        // different sizes still have them centred.
        const engine::Size s = rewardBox[k]->contentSize();
        if (character) {
            rewardIcon[k] = rewardBox[k]->addChild(
                GameGraphics::loadSprite1(format("icon/sBg%d", n), {s.width / 2, s.height / 2}, true, kMiddle, 100, false));
        } else if (kind == kRewardKeys) {
            rewardIcon[k] = rewardBox[k]->addChild(GameGraphics::loadSprite1(
                "mainUI/menuTroops/iconKey", {s.width / 2, s.height / 2 + 10.0f}, true, kMiddle, 100, false));
        } else {
            // Whatever is neither a character nor keys takes its picture and its scale from the
            // table.
            const RewardIcon icon = BattleResultTables::getItemIcon(kind);
            rewardIcon[k] = rewardBox[k]->addChild(
                GameGraphics::loadSprite1(icon.sprite, {s.width / 2, s.height / 2 + 10.0f}, true, kMiddle, 100, false));
            rewardIcon[k]->setScale(icon.scale);
        }
        rewardCntLabel[k] = rewardBox[k]->addChild(label(format("x%d", rewardCnt[k]), {s.width / 2 + 30.0f, s.height / 2 - 34.0f},
                                                         16, battlelocal::kBottomRight, GameGraphics::TTF_EXTRABOLD));
        rewardCntLabel[k]->enableOutline(kBlack, 1.0f);
    }

    expLabel = resultLayer->addChild(label("EXP 0", {135, 508}, 36, kZero, GameGraphics::TTF_EXTRABOLD));
    moneyLabel = resultLayer->addChild(label("MONEY 0", {135, 472}, 36, kZero, GameGraphics::TTF_EXTRABOLD));
    // Both parts become float before they are added, so the sum is not formed in int.
    moneyTarget = static_cast<float>(moneyBase) + static_cast<float>(moneyBonus);
    // One tick at once and then one after each 0.01 second pause. The repeat has no end of its
    // own: countUp stops it when the total is reached.
    expLabel->run(engine::repeatForever(engine::sequence(engine::call([this] { callGetExp(); }), engine::delay(0.01f))));
    moneyLabel->run(engine::repeatForever(engine::sequence(engine::call([this] { callGetExp1(); }), engine::delay(0.01f))));
    // The second condition keeps the index within the three stars whatever clearStar holds. Each
    // star swings around its full size in six steps of 0.2 seconds and ends at exactly 1.0.
    for (int s = 0; s < clearStar && s < 3; ++s) {
        starFill[s]->setVisible(true);
        starFill[s]->setScale(0.1f);
        starFill[s]->run(engine::sequence(engine::scaleTo(0.2f, 1.4f), engine::scaleTo(0.2f, 0.6f),
                                          engine::scaleTo(0.2f, 1.2f), engine::scaleTo(0.2f, 0.8f),
                                          engine::scaleTo(0.2f, 1.1f), engine::scaleTo(0.2f, 1.0f)));
    }

    if (bettleMain == BM_DEFENCE && (bettleSub == 0 || bettleSub == 1) && bettleStage == 10 && bossCore &&
        bossCore->isVisible()) {
        // The blast needs the core's position, so it is started before the core is hidden. The
        // hull belongs to the same picture and goes with it.
        spawnBlast(bossCore->position(), 1.0f);
        bossCore->setVisible(false);
        if (bossHull) {
            bossHull->setVisible(false);
        }
    }
    // The other boss parts are hidden after every win. In a battle without them the pointers are
    // null and are passed over.
    for (engine::Sprite* s : {bossHull2, bossWing[0], bossWing[1]}) {
        if (s) {
            s->setVisible(false);
        }
    }
    GameSound::VibratePlay(200);
    GameSound::PlayFXSound(Sound::Win, false);
}

// expShown is a member passed by reference, so the count carries on from tick to tick. callGetExp1
// does the same with the money.
void ShootingGame::callGetExp() { countUp(expLabel, "EXP %.0f", expShown, expTarget); }

void ShootingGame::callGetExp1() { countUp(moneyLabel, "MONEY %.0f", moneyShown, moneyTarget); }

void ShootingGame::countUp(engine::Label* label, const char* pattern, float& shown, float target)
{
    // A hundredth of the total a tick; the last tick shows the total itself
    // and stops the label's repeat.
    shown += target * 0.01f;
    // With a total of 250 the label shows 2.5 more each tick, rounded to whole numbers. A total of
    // 0 fails this test on the first tick, so the label shows 0 and stops at once.
    if (target > shown) {
        label->setString(format(pattern, static_cast<double>(shown)));
    } else {
        label->setString(format(pattern, static_cast<double>(target)));
        label->stopActions();
    }
}

// Passes on clearStar, which buildResultFrame fills from the settlement; called earlier it would
// record an old value.
void ShootingGame::funcMission()
{
    QuestProgress::recordWin(*GameFile::callFile(), bettleMain, bettleSub, bettleMag, bettleStage, clearStar, killCnt);
}

void ShootingGame::funcStageOpen()
{
    QuestProgress::openAfterWin(*GameFile::callFile(), bettleMain, bettleSub, bettleMag, bettleStage);
}

void ShootingGame::openNext()
{
    QuestProgress::selectNextStage(*GameFile::callFile(), *PublicValue::callValue(), bettleMain, bettleSub, bettleMag,
                                   bettleStage);
}

// ---------------------------------------------------------------- game over and its shop

void ShootingGame::buildGameOver()
{
    // Stops the scrolling started in callGo; continueBattle resumes it from the same place.
    if (mapNode) {
        mapNode->pause();
    }
    GameFile* file = GameFile::callFile();
    resultBox = resultLayer->addChild(GameGraphics::loadSprite1("shooting/gameOver/box", {270, 480}, true, kMiddle, 100, false));
    // The text is itself the format string, so it must hold one integer placeholder for the price.
    // The price depends on how many times the player has continued in this battle.
    const std::string question = format(ShootingGameText::getGameOverInfoText(0), BattleResult::continuePrice(continueCnt));
    goInfoLabel = resultBox->addChild(label(question, {10, 220}, 12, battlelocal::kTopLeft, GameGraphics::TTF_BOLD));
    goInfoLabel->enableOutline(kBlack, 1.0f);
    // The buttons and labels are children of the box. That is why tbResult tests them with
    // hitInParent, and why removing the box removes them as well.
    goExitBtn = resultBox->addChild(GameGraphics::loadSprite1("shooting/menu/btn_menu_2", {88, 50}, true, kMiddle, 100, false));
    goExitLabel = goExitBtn->addChild(label(ShootingGameText::getMenuBtnText(2), {79, 27}, 18, kMiddle, GameGraphics::TTF_BOLD, kBlack));
    goExitLabel->enableOutline(kWhite, 1.0f);
    goContinueBtn =
        resultBox->addChild(GameGraphics::loadSprite1("shooting/menu/btn_menu_0", {88, 110}, true, kMiddle, 100, false));
    goContinueLabel = goContinueBtn->addChild(
        label(ShootingGameText::getMenuBtnText(0), {79, 27}, 18, kMiddle, GameGraphics::TTF_BOLD, kBlack));
    goContinueLabel->enableOutline(kWhite, 1.0f);
    goQelIcon = resultBox->addChild(GameGraphics::loadSprite1("popup/iconCash", {10, 155}, true, kZero, 100, false));
    goQelIcon->setScale(0.6f);
    // Shows the balance at the time of building; closePurchasePopup writes it again after a
    // purchase.
    shopQelLabel = resultBox->addChild(label(grouped(file->getQel()), {35, 155}, 16, kZero, GameGraphics::TTF_BOLD));
    shopQelLabel->enableOutline(kBlack, 1.0f);
    // The shop is prepared together with the box, so opening it later is a matter of showing its
    // layer.
    buildShopPanel();
    GameSound::PlaySoundEffect(Sound::Fail, false);
    GameSound::VibratePlay(400);
}

void ShootingGame::buildShopPanel()
{
    shopTitle = shopLayer->addChild(label("SHOP", {270, 830}, 56, kMiddle, GameGraphics::TTF_EXTRABOLD, kGold));
    shopCloseBtn = shopLayer->addChild(GameGraphics::loadSprite1("shooting/btn_back", {495, 770}, true, kMiddle, 100, false));
    shopCloseBtn->setScale(3.0f);
    // All packs get their nodes, and those not on sale are made invisible. This keeps the arrays
    // complete and lets clearResultNodes treat each index alike.
    for (int i = 0; i < InBattleShop::kPacks; ++i) {
        const TablePoint at = BattleResultTables::getShopPackPos(i);
        shopPackBox[i] = shopLayer->addChild(GameGraphics::loadSprite1("mainUI/menuShop/shopCashBox", {at.x, at.y},
                                                                       InBattleShop::sellsPack(i), kMiddle, 100, false));
        shopPackIcon[i] = shopPackBox[i]->addChild(
            GameGraphics::loadSprite1(format("mainUI/menuShop/qelIcon%d", i), {43, 43}, true, kMiddle, 100, false));
        shopPackName[i] = shopPackBox[i]->addChild(
            label(MainMenuShopText::getTextQelTitle(i), {75, 46}, 14, kZero, GameGraphics::TTF_BOLD));
        // The first two packs have their price at x 180, the rest at 140.
        shopPackPrice[i] = shopPackBox[i]->addChild(label(MainMenuShopText::getTextQelPirce(i),
                                                          {i < 2 ? 180.0f : 140.0f, 46.0f}, 14, kZero,
                                                          GameGraphics::TTF_BOLD, {255, 255, 0, 255}));
        // The text supplies the format and must take two strings, the amount and then the bonus.
        // The temporary strings behind c_str live until the end of this statement, which is long
        // enough for the call.
        const std::string get = format(MainMenuShopText::getTextQelGet(i), grouped(MainMenuShopDate::getQelBuyGet(i)).c_str(),
                                       grouped(MainMenuShopDate::getQelBuyBonus(i)).c_str());
        shopPackGet[i] = shopPackBox[i]->addChild(label(get, {76, 20}, 14, kZero, GameGraphics::TTF_BOLD));
    }
}

// Undoes what tbResult does on opening the shop: the box returns to its normal size and its
// contents are shown again. The list here and the one in tbResult must name the same nodes, or
// something would stay hidden.
void ShootingGame::closeShopPanel(bool sound)
{
    shopLayer->setVisible(false);
    if (resultBox) {
        resultBox->setScale(1.0f);
    }
    // The casts give labels and sprites one common type, as the braced list requires. The null
    // test covers handles cleared by clearResultNodes.
    for (engine::Node* n : {static_cast<engine::Node*>(goInfoLabel), static_cast<engine::Node*>(resultTitle),
                            static_cast<engine::Node*>(goExitBtn), static_cast<engine::Node*>(goExitLabel),
                            static_cast<engine::Node*>(goContinueBtn), static_cast<engine::Node*>(goContinueLabel),
                            static_cast<engine::Node*>(goQelIcon), static_cast<engine::Node*>(shopQelLabel)}) {
        if (n) {
            n->setVisible(true);
        }
    }
    if (sound) {
        GameSound::PlaySoundEffect(Sound::Click, false);
    }
}

// The balance is read again because cashAdd may have raised it while the popup was open.
void ShootingGame::closePurchasePopup()
{
    closeShopPanel(true);
    popupLayer->setVisible(false);
    if (shopQelLabel) {
        shopQelLabel->setString(grouped(GameFile::callFile()->getQel()));
    }
}

void ShootingGame::cashStart(int pack)
{
    // The pack is checked before its product is looked up. If the purchase cannot be posted,
    // nothing has changed yet and the screen goes on as before.
    if (!InBattleShop::sellsPack(pack) || !purchase_.post(InBattleShop::product(pack))) {
        return;
    }
    cashPackIdx = pack;
    // Input stays off while the purchase is open, so no second one can be started by touch. The
    // updates, stopped by funcEndGame, run again until the answer comes; cashEnd reverses both.
    setInputEnabled(false);
    startUpdates();
}

// Takes the answer to a posted purchase. As long as there is no success or failure, it returns and
// leaves input off and the updates running.
void ShootingGame::cashFunc()
{
    const PurchasePoll::Answer a = purchase_.poll();
    if (a.result != PurchasePoll::Result::Success && a.result != PurchasePoll::Result::Failure) {
        return; // nothing of ours answered (a stray answer is dropped by the poll)
    }
    const bool success = a.result == PurchasePoll::Result::Success;
    if (success) {
        // The pack credited is derived from the product in the answer, not from cashPackIdx, so
        // the player gets what was actually confirmed.
        cashAdd(InBattleShop::packOf(a.product));
    }
    popupText->setString(GameUtil::ANSItoUTF8(InBattleShop::resultText(success)));
    popupLayer->setVisible(true);
    // Runs after success and failure alike; without it the input would stay off behind the popup.
    cashEnd(0);
}

void ShootingGame::cashAdd(int pack) { InBattleShop::credit(*GameFile::callFile(), pack); }

// The counterpart of cashStart. The parameter is not used.
void ShootingGame::cashEnd(int)
{
    cashPackIdx = 0;
    stopUpdates();
    setInputEnabled(true);
}

void ShootingGame::cashPopupEnd() { popupLayer->setVisible(false); }
void ShootingGame::popupEnd(bool) { popupLayer->setVisible(false); }
void ShootingGame::updateDoubleChangeNum() {}

// ---------------------------------------------------------------- the buttons

void ShootingGame::startStage(StageStart started)
{
    // Only a start that succeeded leaves the screen. Any other answer keeps the result screen and
    // lays a toast over it, band first and then text.
    if (started == StageStart::Started) {
        sceneSwitch(GS_SHOOTING, false);
        return;
    }
    initMsgBG();
    initMsgText(ShootingGameText::getNotQel());
}

// Handles a touch on the result screens. The branches follow the outcomes in funcEndGame, and each
// of the first two returns at its end so that a touch never reaches the buttons of another screen.
void ShootingGame::tbResult(engine::Vec2 p)
{
    GameFile* file = GameFile::callFile();
    PublicValue* rules = PublicValue::callValue();
    if (winFlag) {
        if (hit(retryBtn, p)) {
            startStage(BattleResult::retry(*file, *rules, bettleMain, bettleSub, bettleMag, bettleStage));
        } else if (hit(nextBtn, p)) {
            startStage(BattleResult::next(*file, *rules, bettleMain, bettleSub, bettleMag, bettleStage));
        } else if (hit(exitBtn, p)) {
            exitToHub();
        }
        return;
    }
    if (hackSpawned) {
        if (hit(exitBtn, p)) {
            exitToHub();
        }
        return;
    }
    if (hitInParent(goContinueBtn, resultBox, p)) {
        // Payment comes first and uses the present continueCnt. On success the method returns at
        // once, because continueBattle has taken the box and its buttons away. If payment fails,
        // the shop opens instead.
        if (BattleResult::payContinue(*file, continueCnt)) {
            continueBattle();
            return;
        }
        // The same box becomes the shop's background, stretched to 3 by 2.4. Its children would be
        // stretched with it, so they are hidden until closeShopPanel restores them.
        resultBox->setScale(3.0f, 2.4f);
        for (engine::Node* n : {static_cast<engine::Node*>(goInfoLabel), static_cast<engine::Node*>(resultTitle),
                                static_cast<engine::Node*>(goExitBtn), static_cast<engine::Node*>(goExitLabel),
                                static_cast<engine::Node*>(goContinueBtn), static_cast<engine::Node*>(goContinueLabel),
                                static_cast<engine::Node*>(goQelIcon), static_cast<engine::Node*>(shopQelLabel)}) {
            if (n) {
                n->setVisible(false);
            }
        }
        shopLayer->setVisible(true);
        GameSound::PlaySoundEffect(Sound::Click, false);
    } else if (hitInParent(goExitBtn, resultBox, p)) {
        sceneSwitch(GS_MAIN, false);
        GameSound::StopBGSound();
        GameSound::PlayBGSound(GameSound::kMusicTitle, true);
        GameSound::PlaySoundEffect(Sound::Click, false);
    }
}

void ShootingGame::exitToHub()
{
    // The battle's layers are hidden before the scene is switched, so none of them shows during
    // the change.
    for (engine::Layer* l : {resultLayer, uiLayer, pauseLayer, missileLayer, enemyLayer, readyLayer}) {
        l->setVisible(false);
    }
    sceneSwitch(GS_MAIN, false);
    // From stage index 450 on, the music is stopped and the title track started; below that the
    // track keeps playing.
    if (stageIndex >= 450) {
        GameSound::StopBGSound();
        GameSound::PlayBGSound(GameSound::kMusicTitle, true);
        GameSound::PlaySoundEffect(Sound::Click, false);
    }
    GameSound::PlaySoundEffect(Sound::Click, false);
}

// Called when the battle continues, so that the next defeat can build its box and shop anew.
// closeShopPanel and closePurchasePopup test these handles for null.
void ShootingGame::clearResultNodes()
{
    // The box takes its children with it; their handles go too.
    goInfoLabel = nullptr;
    goExitBtn = nullptr;
    goExitLabel = nullptr;
    goContinueBtn = nullptr;
    goContinueLabel = nullptr;
    goQelIcon = nullptr;
    shopQelLabel = nullptr;
    takeOut(resultDim);
    takeOut(resultBox);
    takeOut(resultTitle);
    takeOut(resultStage);
    // The same order as above: first the handles of a pack's children, then the pack's box that
    // holds them.
    for (int i = 0; i < InBattleShop::kPacks; ++i) {
        shopPackIcon[i] = nullptr;
        shopPackName[i] = nullptr;
        shopPackPrice[i] = nullptr;
        shopPackGet[i] = nullptr;
        takeOut(shopPackBox[i]);
    }
    takeOut(shopCloseBtn);
    takeOut(shopTitle);
}

// Returns to the battle after a paid continue. What funcEndGame and buildGameOver paused is
// resumed: map, updates, gun and bars. Enemies cleared at the defeat do not come back.
void ShootingGame::continueBattle()
{
    if (mapNode) {
        mapNode->resume();
    }
    // Raised after the payment, so the next game-over box shows the price for one more continue.
    continueCnt += 1;
    clearResultNodes();
    // This also reopens funcEndGame, which returns early while the layer is visible.
    resultLayer->setVisible(false);
    startUpdates();
    // HP goes back to its maximum, and refreshHp must follow so that the label and bar show it.
    myHP = myMaxHP;
    refreshHp();
    gunSprite->resume();
    // The same five bars that funcEndGame paused. Their actions go on from where they stood, so
    // the boost and cooldowns lose no time to the game-over screen.
    for (engine::ProgressBar* bar : {boostBar, timeBar, skillBar[0], skillBar[1], skillBar[2]}) {
        if (bar) {
            bar->resume();
        }
    }
}

// The last step of the toast sequences in initMsgBG and initMsgText. It hides the node and
// detaches it, so callers must not use the pointer afterwards.
void ShootingGame::removeNode(engine::Node* node)
{
    node->setVisible(false);
    node->removeFromParent();
}
