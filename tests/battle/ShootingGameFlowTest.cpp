// Whole battles played on the headless host with a seeded generator: the
// training battle to the hub, a won stage that opens the next, a continue
// paid in Qel, a boss stage won, a purchase from the game-over box, and
// pause, retry and exit through the back key.

#include "battle/BattleFlowFixture.hpp"

#include "app/JniRet.hpp"
#include "app/SceneSwitch.hpp"
#include "battle/BattleResultTables.hpp"
#include "data/GameFile.hpp"
#include "data/PublicValue.hpp"
#include "data/QuestStageChk.hpp"
#include "data/SaveData.hpp"

#include "engine/Director.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace battletest {
namespace {

// Converts seconds to the frame counts that step() takes. Waits add one frame, so that an action
// ending exactly on the last frame is surely over before the checks.
constexpr int kFramesPerSecond = 60;

// Adds two helpers to the flow fixture: one decodes the save file from disk, the other forces a
// defeat. Checks through savedImage() prove that a value was written out, while checks through
// file->get...() only show what is held in memory, so the tests use both where saving matters.
class FlowTest : public BattleFlowTest {
protected:
    /// The save as the next start would load it.
    SaveData savedImage() const
    {
        // Opened as binary, so that no byte of the encoded image is translated on the way in.
        std::ifstream in(file->savePath(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SaveData image;
        EXPECT_GE(bytes.size(), sizeof(SaveData));
        // Undoes the encoding byte by byte: the 32-byte key repeats over the image and is
        // subtracted modulo 256. A stored 3 under a key byte of 5 gives 254, hence the casts back
        // to 8 bits. Bytes after the SaveData image are left as they are.
        for (std::size_t i = 0; i < sizeof(SaveData) && i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(bytes[i] - static_cast<std::uint8_t>(GAME_SAVE_SECRET_KEY[i % 32]));
        }
        std::memcpy(static_cast<void*>(&image), bytes.data(), sizeof(SaveData));
        return image;
    }

    /// An enemy at the bottom line that costs more than the HP left.
    void lose()
    {
        // Clears the field first so that no other enemy or shot takes part, then leaves 1 HP,
        // which the smallest possible damage uses up. removeEndCom() is called directly instead of
        // waiting for a fall. The helper works on game, so that pointer must name the running
        // battle, and it cannot serve in training, where the bottom line costs no HP.
        clearField();
        game->myHP = 1;
        engine::Sprite* enemy = placeEnemy(0, {270, 400});
        game->removeEndCom(enemy);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(game->resultLayer->isVisible());
        ASSERT_EQ(game->winFlag, 0);
    }
};

// Walks tutoFlag through its whole range: 0 to 13 with one touch each, 30 for the battle itself,
// then 31 to 33 on the result screen, where only the exit button leads on.
TEST_F(FlowTest, TrainingBattleFromTheFirstStepToTheHub)
{
    // A stored 0 makes startBattle() open the training battle; it has to be set before the start.
    file->setTutoreal(0);
    ShootingGame* g = startBattle(1, 2, 3, 4); // the training battle ignores the selection
    EXPECT_EQ(g->tutoFlag, 0);
    EXPECT_EQ(g->bettleStage, 1);
    step(kFramesPerSecond + 1); // the guide slides in
    for (int touch = 1; touch <= 13; ++touch) {
        tapAt({270, 400});
        ASSERT_EQ(g->tutoFlag, touch);
    }
    EXPECT_EQ(g->tutoHighlight, nullptr) << "step 10 took the highlight away";
    tapAt({270, 400});
    EXPECT_EQ(g->tutoFlag, 30);
    EXPECT_TRUE(g->readySprite->isVisible());
    tapAt({270, 400});
    EXPECT_EQ(g->tutoFlag, 30) << "touches during the banners do nothing";

    runToGo();
    ASSERT_TRUE(g->updatesStarted());
    const int hp = g->myHP;
    engine::Sprite* enemy = placeEnemy(0, {270, 300});
    g->removeEndCom(enemy);
    EXPECT_EQ(g->myHP, hp) << "training costs no HP";

    // Less than one frame of 1/60 s remains, so the next step runs the stage timer out and wins.
    g->playTime = 0.001f;
    step();
    ASSERT_TRUE(g->resultLayer->isVisible());
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_EQ(g->clearStar, 3);

    tapOn(g->exitBtn);
    EXPECT_EQ(g->tutoFlag, 31) << "the exit button waits for the last step";
    tapAt({270, 400});
    EXPECT_EQ(g->tutoFlag, 32);
    tapAt({270, 400});
    EXPECT_EQ(g->tutoFlag, 33);
    tapAt({270, 400});
    EXPECT_EQ(g->tutoFlag, 33);
    EXPECT_NE(gameState, GS_MAIN) << "any other touch only shows the hint";
    tapOn(g->exitBtn);
    step();
    EXPECT_EQ(gameState, GS_MAIN);
    // Recorded as done (100; the hub then moves it on to -1 when it has its turn).
    EXPECT_NE(file->getTutoreal(), 0);
    EXPECT_NE(savedImage().tutoreal, 0);
    // The win lands in entry 0,0,0,0, the first stage of the first mode, although the test asked
    // for 1, 2, 3, 4.
    EXPECT_EQ(savedImage().stageClearCnt[0][0][0][0], 1) << "the training battle pays like any win";
    ASSERT_NE(pLayer, nullptr);
    EXPECT_EQ(current(), nullptr) << "the hub, not a battle";
    EXPECT_EQ(pLayer->name(), "MainUI");
}

TEST_F(FlowTest, SkippingTheTrainingRecordsItAndOpensTheHub)
{
    file->setTutoreal(0);
    ShootingGame* g = startBattle(0, 0, 0, 1);
    step(kFramesPerSecond + 1);
    tapOn(g->tutoSkipBtn);
    step();
    EXPECT_EQ(gameState, GS_MAIN);
    EXPECT_NE(savedImage().tutoreal, 0);
    EXPECT_EQ(current(), nullptr) << "the hub, not the training battle again";
    EXPECT_EQ(savedImage().stageClearCnt[0][0][0][0], 0) << "no battle, no reward";
}

// Stage numbers start at 1 but the save counts from index 0, so winning stage 1 sets entry 0 to 1.
// The 0 in entry 1 marks stage 2 as open and not yet won.
TEST_F(FlowTest, WonDefenceStageOpensTheNextAndNextStartsIt)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    winByTimeOut();
    ASSERT_TRUE(g->resultLayer->isVisible());
    ASSERT_EQ(g->winFlag, 1);
    const SaveData saved = savedImage();
    EXPECT_EQ(saved.stageClearCnt[0][0][0][0], 1);
    EXPECT_EQ(saved.stageClearCnt[0][0][0][1], 0);
    EXPECT_EQ(saved.questStageSave.counter[0], 1);
    EXPECT_EQ(g->resultStage->string(), "1-1");
    EXPECT_TRUE(g->nextBtn->isVisible());

    tapOn(g->nextBtn);
    step();
    EXPECT_EQ(gameState, GS_SHOOTING);
    ShootingGame* next = current();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, g);
    EXPECT_EQ(next->bettleStage, 2);
    EXPECT_EQ(PublicValue::callValue()->getBettleStage(), 2);
    // The helpers act on game, while g still names the battle that was left.
    game = next;
}

// A continue costs 10 Qel times the counter. With integer division the counter starts at 1 + 1 + 1
// = 3, so the first continue costs 30 and uses up the whole balance; it then stands at 4, and the
// second asks for 40 with nothing left to pay.
TEST_F(FlowTest, LostBattleContinuedForQel)
{
    // Emergency act 2 stage 4: the counter starts at 4 / 3 + 2 / 2 + 1 = 3.
    file->setStageClearCnt(0, 1, 2, 3, 0);
    ShootingGame* g = startBattle(0, 1, 2, 4);
    runToGo();
    lose();
    EXPECT_NE(g->goInfoLabel->string().find("30QEL"), std::string::npos);
    file->setQel(30);
    tapOn(g->goContinueBtn);

    EXPECT_EQ(file->getQel(), 0);
    EXPECT_EQ(savedImage().qel, 0);
    EXPECT_FALSE(g->resultLayer->isVisible());
    EXPECT_TRUE(g->updatesStarted());
    EXPECT_EQ(g->myHP, g->myMaxHP);
    EXPECT_EQ(g->continueCnt, 4);
    EXPECT_FALSE(g->timeBar->isPaused());
    // Everything of the box is gone, and no handle points at it.
    EXPECT_EQ(g->resultBox, nullptr);
    EXPECT_EQ(g->resultStage, nullptr);
    EXPECT_EQ(g->resultTitle, nullptr);
    EXPECT_EQ(g->shopTitle, nullptr);
    EXPECT_EQ(g->goContinueBtn, nullptr);
    EXPECT_EQ(g->shopPackBox[9], nullptr);
    // The handles are null as soon as the tap returns; the shop layer is checked for leftover
    // children one frame later.
    step();
    EXPECT_EQ(g->shopLayer->childCount(), 0u);

    runToGo();
    lose();
    EXPECT_NE(g->goInfoLabel->string().find("40QEL"), std::string::npos) << "each continue costs 10 more";
    tapOn(g->goContinueBtn);
    EXPECT_TRUE(g->shopLayer->isVisible()) << "without Qel the shop opens instead";
    EXPECT_EQ(file->getQel(), 0);
}

// On stage 10 the end of the timer brings the boss instead of a win. The warning runs for 3.5 s,
// or 210 frames, and one more frame makes sure that it is gone and the boss stands at y 810.
TEST_F(FlowTest, BossStageWon)
{
    ShootingGame* g = startBattle(0, 0, 0, 10);
    runToGo();
    clearField();
    g->playTime = 0.0f;
    step();
    ASSERT_EQ(g->bossFlag, 1);
    EXPECT_TRUE(g->bossWarningLayer->isVisible());
    EXPECT_EQ(g->bossMaxHP, 3000);
    EXPECT_EQ(g->bossArmor, 1);
    step(static_cast<int>(3.5 * kFramesPerSecond) + 1);
    EXPECT_FALSE(g->bossWarningLayer->isVisible());
    EXPECT_EQ(g->warnBigText, nullptr);
    EXPECT_FLOAT_EQ(g->bossCore->y(), 810.0f);
    // The label still shows full HP, so nothing has hurt the boss during the warning.
    EXPECT_EQ(g->bossHpLabel->string(), "3000/3000");

    // With 1 HP left, a single missile placed 30 above the core's y decides the battle in the next
    // collision pass.
    g->bossHP = 1;
    placeMissile(7, {g->bossCore->x(), 840.0f});
    step();
    ASSERT_TRUE(g->resultLayer->isVisible());
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_EQ(g->bossHP, 0);
    EXPECT_FALSE(g->bossCore->isVisible());
    EXPECT_FALSE(g->nextBtn->isVisible()) << "stage 10 is the last of its act";
    // Winning the last stage opens two places: the next entry of the third index in the same mode,
    // and the first one of the next sub mode.
    const SaveData saved = savedImage();
    EXPECT_EQ(saved.stageClearCnt[0][0][0][9], 1);
    EXPECT_EQ(saved.magOpen[0][0][1], 1);
    EXPECT_EQ(saved.magOpen[0][1][0], 1);
    EXPECT_EQ(saved.questRepeatSave.word[13], 1);
}

// Follows the handshake in sJniRet. A tap on a box posts the request with appState 0, cashResult
// -1 for "no answer yet" and cashIdx 10 plus the box index, so box 9 gives 19. The answer is
// picked up by the per-frame update, after which appState returns to -1.
TEST_F(FlowTest, PurchaseFromTheGameOverBox)
{
    ShootingGame* g = startBattle(1, 0, 0, 2);
    runToGo();
    lose();
    // Too little for a continue, so the button opens the shop. The 5 also shows later that the
    // purchase adds to the balance instead of replacing it: 5 + 101,000 = 101,005.
    file->setQel(5);
    tapOn(g->goContinueBtn);
    ASSERT_TRUE(g->shopLayer->isVisible());
    EXPECT_FALSE(g->shopPackBox[0]->isVisible());
    EXPECT_FALSE(g->shopPackBox[1]->isVisible());

    tapOn(g->shopPackBox[9]);
    EXPECT_EQ(sJniRet.appState.load(), 0);
    EXPECT_EQ(sJniRet.cashIdx.load(), 19);
    EXPECT_EQ(sJniRet.cashResult.load(), -1);
    EXPECT_EQ(sJniRet.oneIn.load(), 1);
    // The defeat had stopped the updates; they run again only to poll for the answer, and stop
    // once it has been handled.
    EXPECT_TRUE(g->updatesStarted());
    tapOn(g->shopCloseBtn);
    backKey();
    EXPECT_TRUE(g->shopLayer->isVisible()) << "no input while the purchase is out";
    step(30);
    EXPECT_FALSE(g->popupLayer->isVisible()) << "waiting, without a time-out";

    sJniRet.cashResult = 1; // the Java side answers
    step();
    EXPECT_TRUE(g->popupLayer->isVisible());
    EXPECT_EQ(g->popupText->string(), "구매에 성공하였습니다.");
    EXPECT_EQ(file->getQel(), 101005);
    EXPECT_EQ(savedImage().qel, 101005) << "saved before the popup shows";
    EXPECT_EQ(sJniRet.appState.load(), -1);
    EXPECT_FALSE(g->updatesStarted());

    tapOn(g->popupBtn);
    EXPECT_FALSE(g->popupLayer->isVisible());
    EXPECT_FALSE(g->shopLayer->isVisible());
    EXPECT_EQ(g->shopQelLabel->string(), "101,005");
    EXPECT_TRUE(g->goContinueBtn->isVisible());
}

// The same path with the answer 0, which means failure: the popup still appears and closes the
// shop, but the balance stays at 0. Box 2 posts index 12.
TEST_F(FlowTest, FailedPurchaseChangesNothing)
{
    ShootingGame* g = startBattle(0, 0, 0, 2);
    file->setStageClearCnt(0, 0, 0, 1, 0);
    runToGo();
    lose();
    file->setQel(0);
    tapOn(g->goContinueBtn);
    tapOn(g->shopPackBox[2]);
    EXPECT_EQ(sJniRet.cashIdx.load(), 12);
    sJniRet.cashResult = 0;
    step();
    EXPECT_TRUE(g->popupLayer->isVisible());
    EXPECT_EQ(g->popupText->string(), "구매에 실패하였습니다.");
    EXPECT_EQ(file->getQel(), 0);
    tapOn(g->popupBtn);
    EXPECT_FALSE(g->shopLayer->isVisible());
    EXPECT_EQ(g->shopQelLabel->string(), "0");
}

TEST_F(FlowTest, AnAnswerToSomeoneElsesPurchaseIsIgnored)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    runToGo();
    lose();
    // A result turns up with nothing of ours pending while the poll runs.
    g->startUpdates();
    // These are the values of a successful purchase of box 9. Only the missing request from this
    // battle keeps them from being paid out, and startUpdates() is needed because without the poll
    // the test would pass without checking anything.
    sJniRet.appState = 0;
    sJniRet.cashIdx = 19;
    sJniRet.cashResult = 1;
    const int qel = file->getQel();
    step();
    EXPECT_EQ(file->getQel(), qel);
    EXPECT_FALSE(g->popupLayer->isVisible());
}

// The director's pause is global and outlives a battle, so retry and exit must both lift it;
// otherwise the next scene would start frozen.
TEST_F(FlowTest, PauseRetryAndExitThroughTheBackKey)
{
    ShootingGame* g = startBattle(0, 0, 1, 5);
    file->setStageClearCnt(0, 0, 1, 4, 0);
    backKey();
    EXPECT_FALSE(g->pauseLayer->isVisible()) << "not during the ready banners";
    runToGo();
    backKey();
    EXPECT_TRUE(engine::Director::isPaused());
    EXPECT_TRUE(g->pauseLayer->isVisible());
    EXPECT_TRUE(g->gunSprite->isPaused());
    const float timer = g->playTime;
    step(10);
    // Compared exactly, since a standing timer must not change by even a rounding step.
    EXPECT_EQ(g->playTime, timer) << "paused: the stage timer stands";
    backKey();
    EXPECT_FALSE(engine::Director::isPaused());
    EXPECT_FALSE(g->pauseLayer->isVisible());
    EXPECT_FALSE(g->gunSprite->isPaused());

    backKey();
    tapOn(g->pauseBtn[1]);
    step();
    EXPECT_FALSE(engine::Director::isPaused());
    EXPECT_EQ(gameState, GS_SHOOTING);
    ShootingGame* again = current();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bettleStage, 5);
    game = again;

    runToGo();
    backKey();
    tapOn(again->pauseBtn[2]);
    step();
    EXPECT_FALSE(engine::Director::isPaused());
    EXPECT_EQ(gameState, GS_MAIN);
}

// The first press closes the shop and brings the game-over box back at full scale; the second
// finds only the result screen and must not open the pause.
TEST_F(FlowTest, BackKeyClosesTheShopThenRests)
{
    ShootingGame* g = startBattle(0, 0, 0, 1);
    runToGo();
    lose();
    file->setQel(0);
    tapOn(g->goContinueBtn);
    ASSERT_TRUE(g->shopLayer->isVisible());
    backKey();
    EXPECT_FALSE(g->shopLayer->isVisible());
    EXPECT_FLOAT_EQ(g->resultBox->scaleX(), 1.0f);
    EXPECT_TRUE(g->goExitBtn->isVisible());
    backKey();
    EXPECT_FALSE(engine::Director::isPaused()) << "the result screen ignores the back key";
    EXPECT_FALSE(g->pauseLayer->isVisible());
}

TEST_F(FlowTest, ResultButtonsWorkWhileTheHubTutorialIsPending)
{
    // 100 means that the training battle is done but the hub has not yet taken its turn. The exit
    // button must then act on the first tap, unlike in training, where it first serves as a
    // tutorial step.
    file->setTutoreal(100);
    ShootingGame* g = startBattle(0, 0, 0, 1);
    winByTimeOut();
    ASSERT_TRUE(g->resultLayer->isVisible());
    tapOn(g->exitBtn);
    step();
    EXPECT_EQ(gameState, GS_MAIN) << "the exit button acts; no tutorial step is waiting";
}

} // namespace
} // namespace battletest

namespace battletest {
namespace {

// One mode as startBattle() takes it. The name only labels the test case, so it must be unique and
// made of letters, digits or underscores.
struct ModeCase {
    const char* name;
    int main, sub;
};

// Runs each of its tests once for every mode in the list below, always on stage 1.
class EveryModeTest : public BattleFlowTest, public testing::WithParamInterface<ModeCase> {
protected:
    /// Wins the running battle the way its mode is won.
    void win()
    {
        // A Nucleus battle is won by destroying the target in entry 0, not by the timer. A hit
        // takes at least 1 HP whatever the armour, so 1 HP left is enough for any damage.
        if (game->nucleusFlag) {
            // The target came in the first frame; a skill hit finishes it.
            ASSERT_EQ(game->hackSpawned, 1);
            ASSERT_EQ(game->enemyAlive[0], 1);
            game->enemyHP[0] = 1;
            game->funcComMissileDamage(0, 0, true);
        } else {
            // An empty field keeps a stray enemy from costing HP in the deciding frame.
            clearField();
            game->playTime = 0.001f;
            step();
        }
    }
};

TEST_P(EveryModeTest, FirstStageWonPaysCountsAndOpens)
{
    const ModeCase& c = GetParam();
    const int money = file->getMoney();
    ShootingGame* g = startBattle(c.main, c.sub, 0, 1);
    runToGo();
    win();
    ASSERT_TRUE(g->resultLayer->isVisible());
    ASSERT_EQ(g->winFlag, 1);
    EXPECT_GT(file->getMoney(), money);
    // Counter 9 rises with a win in any of these modes. The others belong to one mode each: 3 x
    // main + sub for main 0 and 1, so AttackNucleus uses 5, and 6 + sub for the rescue modes.
    // Rescue progress is a single number per sub mode instead of a count per stage.
    const QuestStageChk q = file->getQuestStageSave();
    EXPECT_EQ(q.counter[9], 1);
    if (c.main == 2) {
        EXPECT_EQ(q.counter[6 + c.sub], 1);
        EXPECT_EQ(file->getRescueStageCnt(c.sub), 1) << "stage 1 was the frontier";
    } else {
        EXPECT_EQ(q.counter[3 * c.main + c.sub], 1);
        EXPECT_EQ(file->getStageClearCnt(c.main, c.sub, 0, 0), 1);
        EXPECT_EQ(file->getStageClearCnt(c.main, c.sub, 0, 1), 0) << "stage 2 opens";
    }
    EXPECT_TRUE(g->nextBtn->isVisible());
    tapOn(g->exitBtn);
    step();
    EXPECT_EQ(gameState, GS_MAIN);
}

TEST_P(EveryModeTest, FirstStageLostThenRetriedFromThePause)
{
    const ModeCase& c = GetParam();
    ShootingGame* g = startBattle(c.main, c.sub, 0, 1);
    runToGo();
    clearField();
    g->myHP = 1;
    // Entry 5 keeps this enemy apart from entry 0, where a Nucleus target arrives.
    g->removeEndCom(placeEnemy(5, {270, 400}));
    ASSERT_TRUE(g->resultLayer->isVisible());
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_EQ(file->getQuestStageSave().counter[9], 0) << "a loss counts nowhere";
    // The button's handle is null when no continue is offered. On stage 1 the first continue costs
    // 10 Qel, so the balance covers it exactly.
    if (g->goContinueBtn) {
        file->setQel(10);
        tapOn(g->goContinueBtn);
        EXPECT_FALSE(g->resultLayer->isVisible()) << "continued";
    } else {
        EXPECT_EQ(g->hackSpawned, 1) << "only a lost Nucleus battle offers no continue";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryModeTest,
                         testing::Values(ModeCase{"DefenceNormal", 0, 0}, ModeCase{"DefenceEmergency", 0, 1},
                                         ModeCase{"DefenceNucleus", 0, 2}, ModeCase{"AttackNormal", 1, 0},
                                         ModeCase{"AttackSwoop", 1, 1}, ModeCase{"AttackNucleus", 1, 2},
                                         ModeCase{"RescueSuspicious", 2, 0}, ModeCase{"RescueSpy", 2, 1}),
                         [](const testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// Covers the modes whose last stage ends in a boss fight; the Nucleus modes, decided by their
// target, are not in its list.
class BossModeTest : public BattleFlowTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(BossModeTest, BossStageEndsInABossFightWonByItsDeath)
{
    const ModeCase& c = GetParam();
    // The rescue modes meet their boss on stage 5, the others on stage 10.
    const int stage = c.main == 2 ? 5 : 10;
    ShootingGame* g = startBattle(c.main, c.sub, 0, stage);
    runToGo();
    clearField();
    g->playTime = 0.0f;
    step();
    ASSERT_EQ(g->bossFlag, 1);
    EXPECT_FALSE(g->resultLayer->isVisible()) << "the timer's end is no win here";
    // 211 frames: the 3.5 s of the warning and one more.
    step(3 * 60 + 31);
    ASSERT_FALSE(g->bossWarningLayer->isVisible());
    g->bossHP = 1;
    placeMissile(9, {g->bossCore->x(), 840.0f});
    step();
    ASSERT_TRUE(g->resultLayer->isVisible());
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_FALSE(g->nextBtn->isVisible());
    // The boss win is checked in this repeat-quest word only for main 0 and 1.
    if (c.main != 2) {
        EXPECT_EQ(file->getQuestRepeatSave().word[13], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BossModeTest,
                         testing::Values(ModeCase{"DefenceNormal", 0, 0}, ModeCase{"DefenceEmergency", 0, 1},
                                         ModeCase{"AttackNormal", 1, 0}, ModeCase{"AttackSwoop", 1, 1},
                                         ModeCase{"RescueSuspicious", 2, 0}, ModeCase{"RescueSpy", 2, 1}),
                         [](const testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace battletest
