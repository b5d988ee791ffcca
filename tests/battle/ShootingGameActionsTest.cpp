// The battle's buttons on the headless host: item buttons (spent and saved
// before the effect), team skills and their cool-downs, drops caught by the
// gun, the card volleys, steering and the pause menu's switches.

#include "battle/BattleFlowFixture.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"

#include "engine/DigitLabel.hpp"
#include "engine/Director.hpp"
#include "engine/Label.hpp"
#include "engine/Layer.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <string>

namespace battletest {
namespace {

// step() counts frames, so durations in seconds are multiplied by this.
constexpr int kFramesPerSecond = 60;

// Drives a real battle through taps and direct skill calls, then reads the game's own fields. The
// helpers bring the battle to a known state, so each test only sets the values it checks.
class ActionsTest : public BattleFlowTest {
protected:
    /// A running battle with a clean field.
    ShootingGame* fight(int main = 0, int sub = 0, int mag = 0, int stage = 1)
    {
        ShootingGame* g = startBattle(main, sub, mag, stage);
        runToGo();
        // Cleared after the start, so that enemies already on the field cannot disturb a test's
        // counts or HP.
        clearField();
        return g;
    }

    /// Defence 1-10 after its timer ran out: the boss phase has begun.
    ShootingGame* bossFight()
    {
        ShootingGame* g = fight(0, 0, 0, 10);
        g->playTime = 0.0f;
        // 3.5 s are 210 frames, and two more make sure the change of phase has run.
        step(static_cast<int>(3.5 * kFramesPerSecond) + 2);
        // A function that returns a value cannot use ASSERT, so a failure here does not stop the
        // test. Callers that depend on the phase assert it again.
        EXPECT_EQ(g->bossFlag, 1);
        return g;
    }

    /// Gives the character at team position j skill s and makes its button ready.
    void readySkill(int j, int s)
    {
        // Skills belong to characters, not to team positions, so the position is first turned into
        // a character id.
        const int id = file->getTeam(game->teamIdx, j);
        DummyInfo d = file->getDummyInfo(id);
        d.skillIdx = s;
        file->setDummyInfo(id, d);
        // The running cool-down has to stop first, or it would go on changing the bar after it is
        // set to 0, the ready state.
        game->skillBar[j]->stopActions();
        game->skillBar[j]->setPercent(0.0f);
    }

    /// Index of the first audio call playing a path that ends with name, or -1.
    int soundAt(const std::string& name, int from = 0) const
    {
        const auto& calls = host.audioRecord();
        for (int i = from; i < static_cast<int>(calls.size()); ++i) {
            const std::string& p = calls[static_cast<std::size_t>(i)].path;
            // The length check has to come before compare: for a path shorter than name the
            // subtraction would wrap around and compare would throw.
            if (calls[static_cast<std::size_t>(i)].op == "playSound" && p.size() >= name.size() &&
                p.compare(p.size() - name.size(), name.size(), name) == 0) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(ActionsTest, ItemButtonSpendsAndSavesBeforeItsEffect)
{
    ShootingGame* g = fight();
    ASSERT_EQ(file->getItemCnt(12), 5);
    placeEnemy(3, {270, 600});
    const int hp = g->enemyHP[3];
    tapOn(g->itemBtn[1]);
    EXPECT_EQ(file->getItemCnt(12), 4);
    EXPECT_EQ(g->itemCntLabel[1]->string(), "x4");
    // A killed enemy is accepted too, since its HP field need not show the hit.
    EXPECT_TRUE(!g->enemyAlive[3] || g->enemyHP[3] < hp) << "the bomb hit every enemy";
    // Loading replaces the values in memory, so the 4 below can only come from the file.
    GameFile::callFile()->loadGame();
    EXPECT_EQ(file->getItemCnt(12), 4) << "the file holds the spending";
}

TEST_F(ActionsTest, TheLastItemLeavesTheButtonAtZero)
{
    ShootingGame* g = fight();
    // One item left: the first tap spends it, and the second finds the count at 0.
    file->setItemCnt(11, 1);
    tapOn(g->itemBtn[3]);
    EXPECT_EQ(g->itemCntLabel[3]->string(), "x0");
    EXPECT_TRUE(g->itemBtn[3]->isVisible());
    // Firing cards moves this index on, so an unchanged value shows that the second tap fired
    // nothing.
    const int cards = g->missileIdx;
    tapOn(g->itemBtn[3]);
    EXPECT_EQ(file->getItemCnt(11), 0);
    EXPECT_EQ(g->missileIdx, cards) << "an empty button fires nothing";
}

TEST_F(ActionsTest, TimeItemTakesTheStageTimerDown)
{
    ShootingGame* g = fight();
    g->playTime = 30.0f;
    const float a = g->timeItemSec;
    tapOn(g->itemBtn[0]);
    // The tap itself lets one frame pass, so the timer loses 1/60 s on top of the item's time.
    EXPECT_NEAR(g->playTime, 30.0f - a - 1.0f / 60.0f, 1e-3f);
    EXPECT_EQ(file->getItemCnt(14), 4);

    // 0.05 - 5 would be negative, so the timer has to stop at exactly 0.
    g->playTime = 0.05f;
    g->timeItemSec = 5.0f;
    tapOn(g->itemBtn[0]);
    EXPECT_EQ(g->playTime, 0.0f) << "never below 0";
}

TEST_F(ActionsTest, TimeItemRestsDuringTheBossPhase)
{
    ShootingGame* boss = bossFight();
    ASSERT_EQ(boss->bossFlag, 1);
    const int left = file->getItemCnt(14);
    // The tap must be refused before the item is spent, so the count stays the same.
    tapOn(boss->itemBtn[0]);
    EXPECT_EQ(file->getItemCnt(14), left) << "the time item rests during the boss phase";
}

TEST_F(ActionsTest, SkillButtonRunsItsSkillAndRestartsTheCoolDown)
{
    ShootingGame* g = fight();
    readySkill(0, 0); // heal
    // Low HP leaves room for the whole heal, a tenth of the maximum in integer division.
    g->myHP = 10;
    tapOn(g->skillBtn[0]);
    EXPECT_EQ(g->myHP, 10 + g->myMaxHP / 10);
    // The bar counts down from 100, and the button only works again at 0.
    EXPECT_FLOAT_EQ(g->skillBar[0]->percent(), 100.0f);
    EXPECT_GE(soundAt("hell.mp3"), 0);

    // A bar at 1 % ignores the touch.
    g->skillBar[0]->stopActions();
    g->skillBar[0]->setPercent(1.0f);
    g->myHP = 10;
    tapOn(g->skillBtn[0]);
    EXPECT_EQ(g->myHP, 10);
}

TEST_F(ActionsTest, NukeSkillWinsAgainstABossAtOneHP)
{
    ShootingGame* g = bossFight();
    ASSERT_EQ(g->bossFlag, 1);
    readySkill(1, 1);
    // At 1 HP the nuke is sure to kill, because a hit takes at least 1.
    g->bossHP = 1;
    // Only sounds recorded after this point count, so earlier ones cannot satisfy the search.
    const int from = static_cast<int>(host.audioRecord().size());
    tapOn(g->skillBtn[1]);
    EXPECT_EQ(g->bossHP, 0);
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_TRUE(g->resultLayer->isVisible());
    const int win = soundAt("win.mp3", from);
    const int hack = soundAt("hack.mp3", from);
    ASSERT_GE(win, 0);
    ASSERT_GE(hack, 0);
    // The record keeps the order of the calls, so a smaller index means an earlier sound.
    EXPECT_LT(win, hack) << "the win sound comes before the nuke's";
}

TEST_F(ActionsTest, TargetSkillsWaitForTheNucleusTarget)
{
    // startBattle is used instead of fight() because the test needs the moment before "go", and
    // the target must not be cleared away.
    ShootingGame* g = startBattle(0, 2, 0, 1);
    readySkill(0, 4);
    // Before "go" no target exists: the skill does nothing and fails nothing.
    g->funcDummyHackHpDown();
    EXPECT_EQ(g->enemyHP[0], 0);
    runToGo();
    // One frame after "go" the target is there, in enemy entry 0.
    step();
    ASSERT_EQ(g->hackSpawned, 1);
    const int max = g->enemyMaxHP[0];
    g->funcDummyHackHpDown();
    // The skill takes a tenth of the target's maximum HP, in integer division, not a tenth of what
    // is left.
    EXPECT_EQ(g->enemyHP[0], max - max / 10);
    // Once it is gone the skill has nothing to hit either.
    g->enemyAlive[0] = 0;
    // Only the alive flag is cleared. The HP stays above 0, so an unchanged value proves that the
    // skill checks the flag.
    g->funcDummyHackHpDown();
    EXPECT_EQ(g->enemyHP[0], max - max / 10);
}

TEST_F(ActionsTest, StopSkillsHoldEnemiesAndSpareOrTakeTheTarget)
{
    ShootingGame* g = fight();
    engine::Sprite* enemy = placeEnemy(2, {200, 900});
    g->funcDummyMissailStop(); // 2.5 s with the templates' skill stat 0
    const float y = enemy->y();
    // The hold lasts 2.5 s, so the enemy has not moved after 2 s and is falling again after 3 s.
    step(2 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(enemy->y(), y) << "held";
    step(kFramesPerSecond);
    EXPECT_LT(enemy->y(), y) << "falling again";
    g->funcDummyMissailStop(); // a second stop on a held enemy must not fail
}

TEST_F(ActionsTest, OnlyTheNuclearStopHoldsTheTarget)
{
    ShootingGame* n = startBattle(1, 2, 0, 1);
    runToGo();
    step();
    engine::Sprite* target = n->enemyNodeAt(0);
    // The node is used below, so the test has to end here if there is no target.
    ASSERT_NE(target, nullptr);
    n->funcDummyMissailStop();
    // Action 100 is the fall. Looking for the action shows the difference at once, without waiting
    // for the target to move.
    EXPECT_NE(target->actionWithTag(100), nullptr) << "the missile stop leaves the target falling";
    n->funcDummyHackStop();
    EXPECT_EQ(target->actionWithTag(100), nullptr) << "the nuclear stop holds it";
}

TEST_F(ActionsTest, DropChanceSkillLastsThreeSeconds)
{
    ShootingGame* g = fight();
    g->funcDummyGameMoneyUP();
    EXPECT_EQ(g->myDropChance, 20);
    // The extra frame carries the run past the 3 s, when the chance returns from 20 to 10.
    step(3 * kFramesPerSecond + 1);
    EXPECT_EQ(g->myDropChance, 10);
}

TEST_F(ActionsTest, ShieldAndDamageUpShareTheShieldFlag)
{
    ShootingGame* g = fight();
    g->funcDummyDiageDown();
    step();
    EXPECT_EQ(g->shieldFlag, 1);
    // Damage up starts about a second after the shield, so the two 3 s effects end at different
    // times.
    step(kFramesPerSecond);
    g->funcDummyDiageUP();
    EXPECT_EQ(g->damageUpFlag, 1);
    // By now the shield has run 1 + 60 + 121 = 182 frames, past its 180, but damage up only 121. A
    // further 61 frames end that one too.
    step(2 * kFramesPerSecond + 1);
    EXPECT_EQ(g->shieldFlag, 0) << "the first to end clears it";
    EXPECT_EQ(g->damageUpFlag, 1);
    step(kFramesPerSecond + 1);
    EXPECT_EQ(g->damageUpFlag, 0);
}

TEST_F(ActionsTest, CaughtDropsApplyAtOnceAndMissedOnesLeave)
{
    ShootingGame* g = fight();
    // At 1 HP the heal of a fifth of the maximum fits in whole, so the sum is exact.
    g->myHP = 1;
    g->initEctItem(4, g->gunSprite); // dropped right on the gun

    // The entry holds the pickup's kind until it is caught, and -1 marks it free again.
    ASSERT_EQ(g->dropKind[0], 4);
    step();
    EXPECT_EQ(g->myHP, 1 + g->myMaxHP / 5) << "the heal pickup gives 20 %";
    EXPECT_EQ(g->dropKind[0], -1);

    // An item that misses the gun leaves the ring at the end of its fall.
    g->gunSprite->setPosition(40.0f, g->gunY);
    g->initEctItem(1, g->menuBtn); // far from the gun

    // The fall takes 2.4 s, about 144 frames, and the two extra ones let the entry be released.
    step(static_cast<int>(2.4 * kFramesPerSecond) + 2);
    EXPECT_EQ(g->dropKind[1], -1);
    EXPECT_EQ(g->dropNodeAt(1), nullptr);
}

TEST_F(ActionsTest, DropsCannotBeCaughtDuringTheBossPhase)
{
    ShootingGame* g = bossFight();
    ASSERT_EQ(g->bossFlag, 1);
    g->myHP = 1;
    // The same drop on the gun is caught in one frame in a normal fight. Here it has to stay in
    // its entry and heal nothing.
    g->initEctItem(4, g->gunSprite);
    step();
    EXPECT_EQ(g->dropKind[0], 4);
    EXPECT_EQ(g->myHP, 1);
}

TEST_F(ActionsTest, SupportFireCardsKeepTheirColumnsWhileTheGunMoves)
{
    ShootingGame* g = fight();
    g->funcItemHorizontalAttack();
    EXPECT_EQ(g->missileIdx, 56);
    int sweeps = 0;
    for (int i = 0; i < 56; ++i) {
        // The flag is 1 for a card that keeps its column, so the sum shows that the whole volley
        // has it.
        sweeps += g->missileSweep[i];
        ASSERT_EQ(g->missileBonusH[i], 0) << "the item's cards carry no skill bonus";
    }
    EXPECT_EQ(sweeps, 56);
    const float x = g->missileNodeAt(3)->x();
    // The drag moves the gun while the cards fly. Card 3 must keep its x, and the check on the gun
    // proves that it really moved.
    host.drag({270, 100}, {370, 100}, 5);
    step(6);
    EXPECT_FLOAT_EQ(g->missileNodeAt(3)->x(), x);
    EXPECT_GT(g->gunSprite->x(), 270.0f);

    // The index before the volley is that of its first card, which is why it is used to look up
    // the flags below.
    const int before = g->missileIdx;
    g->funcDummyVertical();
    EXPECT_EQ(g->missileIdx, before + 10);
    EXPECT_EQ(g->missileBonusV[before], 1) << "the skill's cards carry the bonus";
    EXPECT_EQ(g->missileSweep[before], 0);
}

TEST_F(ActionsTest, SteeringMovesTheGunAndRestoresItsPicture)
{
    ShootingGame* g = fight();
    host.touchDown({270, 100});
    step();
    host.touchMove({280, 100});
    step();
    // The finger moves 10 but the gun ends 12 to the right of the touch's start, so the gun
    // travels further than the finger.
    EXPECT_FLOAT_EQ(g->gunSprite->x(), 282.0f);
    // While steering, the normal picture is made transparent and a tilted one shows instead: entry
    // 1 for a move to the right.
    EXPECT_EQ(g->gunSprite->opacity(), 0);
    EXPECT_TRUE(g->gunTilt[1]->isVisible());
    host.touchMove({-200, 100});
    step();
    // The finger is far off the left edge, and the gun stops at x 20.
    EXPECT_FLOAT_EQ(g->gunSprite->x(), 20.0f);
    host.touchUp({-200, 100});
    step();
    EXPECT_EQ(g->gunSprite->opacity(), 255);
    EXPECT_FALSE(g->gunTilt[0]->isVisible());
    EXPECT_FALSE(g->gunTilt[1]->isVisible());
}

TEST_F(ActionsTest, PauseMenuSwitchesAndInterfaceSide)
{
    ShootingGame* g = fight();
    tapOn(g->menuBtn);
    ASSERT_TRUE(g->pauseLayer->isVisible());
    // The menu stops the game, yet its own buttons have to answer touches while the game is
    // paused.
    ASSERT_TRUE(engine::Director::isPaused());

    // The switch starts on, so the first tap stores 0 and shows the off mark. The second tap
    // undoes both.
    tapOn(g->pauseToggleIcon[0]);
    EXPECT_EQ(file->getSetup(0), 0);
    EXPECT_TRUE(g->pauseToggleOff[0]->isVisible());
    tapOn(g->pauseToggleIcon[0]);
    EXPECT_EQ(file->getSetup(0), 1);
    EXPECT_FALSE(g->pauseToggleOff[0]->isVisible());

    tapOn(g->pauseSideArrow);
    EXPECT_EQ(file->getShootingUI(), 1);
    // The other side moves the item buttons and the skill panel to the left and the combo label to
    // the right.
    EXPECT_FLOAT_EQ(g->itemBtn[2]->x(), 60.0f);
    EXPECT_FLOAT_EQ(g->skillPanel->x(), 60.0f);
    EXPECT_FLOAT_EQ(g->comboLabel->x(), 470.0f);
    GameFile::callFile()->loadGame();
    EXPECT_EQ(file->getShootingUI(), 1) << "the side is saved at once";

    tapOn(g->pauseBtn[0]);
    EXPECT_FALSE(g->pauseLayer->isVisible());
    EXPECT_FALSE(engine::Director::isPaused());
}

TEST_F(ActionsTest, PauseButtonRestsDuringTheTutorials)
{
    // Set before the battle starts, so the whole battle runs as a tutorial. The button and the
    // back key are tried separately because both can open the pause menu.
    file->setTutoreal(100);
    ShootingGame* g = fight();
    tapOn(g->menuBtn);
    EXPECT_FALSE(g->pauseLayer->isVisible());
    backKey();
    EXPECT_FALSE(engine::Director::isPaused());
}

TEST_F(ActionsTest, ContinueAfterTheBackKeyLetsTheBuffEnd)
{
    ShootingGame* g = fight();
    g->funcDummyDiageUP(); // damage up for 3 s, ended by an action on the gun
    ASSERT_EQ(g->damageUpFlag, 1);
    backKey();
    ASSERT_TRUE(g->pauseLayer->isVisible());
    // These frames pass while paused and must not use up the buff.
    step(30);
    tapOn(g->pauseBtn[0]); // Continue
    ASSERT_FALSE(engine::Director::isPaused());
    // If Continue left the gun's actions paused, the buff would not end and the flag would still
    // be 1 after this.
    step(3 * kFramesPerSecond);
    EXPECT_EQ(g->damageUpFlag, 0) << "the buff ends after its 3 s of play";
}

TEST_F(ActionsTest, OnlyASwitchValueOfOneIsOn)
{
    // An edited save may hold any value; the marks and the toggles read
    // everything but 1 as off, like playback does.
    struct Case {
        int stored;
        bool offMark;
        int afterTap;
    };
    // Values other than 1 count as off, so a tap stores 1 for them. Flipping the stored number
    // instead could turn 2 into 0 and leave the switch off.
    const Case cases[] = {{1, false, 0}, {0, true, 1}, {2, true, 1}, {-1, true, 1}, {1 << 30, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The values are stored before the battle is built, so the menu starts from them.
        for (int k = 0; k < 2; ++k) {
            file->setSetup(k, c.stored);
        }
        ShootingGame* g = fight();
        tapOn(g->menuBtn);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(g->pauseToggleOff[k]->isVisible(), c.offMark) << "switch " << k;
            tapOn(g->pauseToggleIcon[k]);
            EXPECT_EQ(file->getSetup(k), c.afterTap) << "switch " << k;
            EXPECT_EQ(g->pauseToggleOff[k]->isVisible(), c.afterTap != 1);
        }
        // Continue lifts the pause, so the next row does not start its battle while the game is
        // stopped.
        tapOn(g->pauseBtn[0]);
    }
}

TEST_F(ActionsTest, AnEntryTakenOverStartsFromEmpty)
{
    ShootingGame* g = fight();
    // Skill support fire: cards that keep their column and carry the bonus.
    g->funcDummyHorizontal();
    // The entry must carry both flags first, or finding them at 0 after the gun shot would prove
    // nothing.
    ASSERT_EQ(g->missileSweep[3], 1);
    ASSERT_EQ(g->missileBonusH[3], 1);
    // The boss trigger starts the missile ring over while the cards fly.
    g->missileIdx = 3;
    // The gun shot takes entry 3, which still holds a flying card. Each flag has to be written
    // again, or the shot would keep its column and carry the skill's bonus.
    g->scheGun();
    EXPECT_EQ(g->missileSweep[3], 0) << "a gun shot follows the gun";
    EXPECT_EQ(g->missileBonusH[3], 0);
    EXPECT_EQ(g->missileBonusV[3], 0);
    EXPECT_EQ(g->missileAlive[3], 1);

    // A drop entry taken over holds only the new drop.
    g->initEctItem(1, g->menuBtn);
    engine::Sprite* first = g->dropNodeAt(0);
    // Moving the index back makes the next drop take an entry that is still in use.
    g->dropIdx = 0;
    g->initEctItem(3, g->menuBtn);
    EXPECT_EQ(g->dropKind[0], 3);
    // The old drop's node has to leave the scene, or it would go on falling with no entry to track
    // it.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(g->dropNodeAt(0), first);
}

TEST_F(ActionsTest, ABossShotTakesAnEntryWithoutTheOldExplosionSize)
{
    ShootingGame* g = bossFight();
    // The next enemy entry to be used, which the boss shot will take.
    const int i = g->enemyIdx;
    // Both values stand for leftovers of an earlier enemy. The shot has to overwrite them: the
    // explosion size returns to 0, and the armour may be anything but the old 99.
    g->enemyFxScale[i] = 0.7f;
    g->enemyArmor[i] = 99;
    g->scheBossGun();
    EXPECT_EQ(g->enemyAlive[i], 1);
    EXPECT_FLOAT_EQ(g->enemyFxScale[i], 0.0f);
    EXPECT_NE(g->enemyArmor[i], 99);
}

} // namespace
} // namespace battletest
