// The fight on real nodes: enemy creation, the collision pass and its order,
// the damage step with its one-shot bonus flags, the gun hit, the bottom
// line, the gun's shots and boost, and ring entries taken over while in use.

#include "battle/BattleFixture.hpp"

#include "data/GameFile.hpp"

#include "engine/Audio.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/Label.hpp"
#include "engine/Random.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <string>

namespace battletest {
namespace {

// A battle after "go" with an empty field and no critical hits.
class CombatTest : public BattleTest {
protected:
    ShootingGame* fight(int main = 0, int sub = 0, int mag = 0, int stage = 1)
    {
        ShootingGame* g = startBattle(main, sub, mag, stage);
        runToGo();
        clearField();
        g->myCritical = -1;
        g->myFireInterval = 1000.0f; // the gun holds fire unless a test shoots
        return g;
    }

    void setSkill(int character, float skill, float addDamage = 0.0f)
    {
        DummyInfo d = file->getDummyInfo(character);
        d.skill = skill;
        d.addDamage = addDamage;
        file->setDummyInfo(character, d);
    }

    [[nodiscard]] int childrenWithTag(const engine::Node* layer, int tag) const
    {
        int n = 0;
        for (std::size_t k = 0; k < layer->childCount(); ++k) {
            n += layer->childAt(k)->tag() == tag ? 1 : 0;
        }
        return n;
    }

    [[nodiscard]] bool soundPlayed(const std::string& name) const
    {
        const std::string path = "res/sound/" + name + ".mp3";
        const auto& r = host.audioRecord();
        return std::any_of(r.begin(), r.end(), [&](const engine::AudioCall& c) { return c.path == path; });
    }
};

TEST_F(CombatTest, EnemyCreation)
{
    ShootingGame* g = fight();
    g->enemyIdx = 7;
    g->funcComObject(2, 5.0f, 0.0f, 2);
    engine::Sprite* e = g->enemyNodeAt(7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tag(), 7);
    EXPECT_EQ(e->parent(), g->enemyLayer);
    EXPECT_EQ(e->textureName(), "res/sprite/shooting/missile/m2.png");
    EXPECT_GE(e->x(), 30.0f); // x 0 is a random column
    EXPECT_LE(e->x(), 489.0f);
    EXPECT_FLOAT_EQ(e->y(), 960.0f);
    EXPECT_TRUE(e->isFlippedY());
    EXPECT_FLOAT_EQ(e->scale(), 0.7f);
    EXPECT_EQ(g->enemyHP[7], 10); // 6 + trunc(0.8 x 6)
    EXPECT_EQ(g->enemyMaxHP[7], 10);
    EXPECT_EQ(g->enemyAttack[7], 1);
    EXPECT_EQ(g->enemyArmor[7], 0);
    EXPECT_FLOAT_EQ(g->enemyFxScale[7], 0.4f);
    EXPECT_EQ(g->enemyProperty[7], 2);
    EXPECT_EQ(g->enemyIdx, 8);
    ASSERT_NE(e->childWithTag(0), nullptr); // the HP bar
    EXPECT_FLOAT_EQ(e->childWithTag(0)->x(), 50.0f - 25.0f);
    EXPECT_NE(e->actionWithTag(100), nullptr); // the fall
    EXPECT_EQ(g->infoLabel->string(), "Atack = 1\nHP = 10\nArmor = 0");

    g->enemyIdx = kRingSize - 1;
    g->funcComObject(0, 5.0f, 333.0f, 0);
    EXPECT_FLOAT_EQ(g->enemyNodeAt(kRingSize - 1)->x(), 333.0f);
    EXPECT_EQ(g->enemyIdx, 0); // the cursor wraps
}

TEST_F(CombatTest, LowerEnemyIndexTakesTheMissile)
{
    ShootingGame* g = fight();
    placeEnemy(5, {200, 500});
    placeEnemy(2, {210, 510});
    g->enemyHP[2] = g->enemyHP[5] = 1000;
    const engine::Sprite* missile = placeMissile(7, {205, 480});
    g->scheCollision();
    EXPECT_EQ(g->enemyHP[2], 1000 - 13);
    EXPECT_EQ(g->enemyHP[5], 1000);
    EXPECT_EQ(g->missileAlive[7], 0);
    EXPECT_EQ(missile->parent(), nullptr); // the hit effect removed it
    EXPECT_EQ(g->missileNodeAt(7), nullptr);
    EXPECT_TRUE(soundPlayed("boom"));
}

TEST_F(CombatTest, MissilesAscendAndADestroyedEnemyTestsNoMore)
{
    ShootingGame* g = fight();
    placeEnemy(0, {200, 500});
    g->enemyHP[0] = 20; // two hits of 13
    for (int j : {9, 4, 30}) {
        placeMissile(j, {205, 480});
    }
    g->missileBonusH[30] = 1; // would show if 30 were tested
    g->scheCollision();
    EXPECT_EQ(g->enemyAlive[0], 0);
    EXPECT_EQ(g->killCnt, 1);
    EXPECT_EQ(g->combo, 1);
    EXPECT_EQ(g->missileAlive[4], 0);
    EXPECT_EQ(g->missileAlive[9], 0);
    EXPECT_EQ(g->missileAlive[30], 1);
    EXPECT_EQ(g->missileBonusH[30], 1);
    EXPECT_EQ(g->enemyNodeAt(0), nullptr);
}

TEST_F(CombatTest, OneShotBonusFlags)
{
    ShootingGame* g = fight();
    setSkill(0, 50.0f); // team skill sum 50 %
    placeEnemy(3, {200, 500});
    g->enemyHP[3] = 1000;
    placeMissile(6, {205, 480});
    g->missileBonusH[6] = 1;
    g->scheCollision();
    EXPECT_EQ(g->enemyHP[3], 980); // 13 + 6.5 off 1000 is 980.5, truncated
    EXPECT_EQ(g->missileBonusH[6], 0);

    // A skill hit reads the flags of missile entry 0, and clears them too.
    g->missileBonusV[0] = 1;
    g->skillMult = 2;
    EXPECT_FALSE(g->funcComMissileDamage(3, 0, true));
    EXPECT_EQ(g->enemyHP[3], 960); // 0.5 x 2 x 13 = 13, +50 %
    EXPECT_EQ(g->missileBonusV[0], 0);
    EXPECT_FALSE(g->funcComMissileDamage(3, 0, true));
    EXPECT_EQ(g->enemyHP[3], 947);

    // Damage-up adds on every hit and stays.
    g->damageUpFlag = 1;
    EXPECT_FALSE(g->funcComMissileDamage(3, 0, true));
    EXPECT_EQ(g->enemyHP[3], 927);
}

TEST_F(CombatTest, CriticalElementsAndArmour)
{
    ShootingGame* g = fight();
    setSkill(1, 0.0f, 40.0f); // element bonus 40 %
    placeEnemy(1, {200, 500}, 2);
    g->enemyHP[1] = 1000;
    g->enemyMaxHP[1] = 1000;
    // A shot of character 0 (element 0) against an enemy of kind 2: advantage.
    g->missileElement[0] = 0;
    g->myCritical = 0;
    g->myCriticalPower = 10.0f;
    engine::Random::script({0}); // critical roll 0: hits even at a chance of 0
    EXPECT_FALSE(g->funcComMissileDamage(1, 0, false));
    EXPECT_EQ(g->enemyHP[1], 963); // (13 + 13) x 1.4 = 36.4
    g->enemyArmor[1] = 500;
    engine::Random::script({99});
    EXPECT_FALSE(g->funcComMissileDamage(1, 0, false));
    EXPECT_EQ(g->enemyHP[1], 962); // armour above the damage: 1 HP
    EXPECT_FLOAT_EQ(g->enemyNodeAt(1)->childWithTag(0)->contentSize().width, 50.0f / 1000.0f * 962.0f);
}

TEST_F(CombatTest, KillDropsCountsAndCombo)
{
    ShootingGame* g = fight();
    placeEnemy(0, {100, 500});
    placeEnemy(1, {300, 500});
    g->enemyHP[0] = g->enemyHP[1] = 1;
    EXPECT_TRUE(g->funcComMissileDamage(0, 0, false));
    EXPECT_FALSE(g->comboSprite->isVisible()); // a single kill starts no display
    EXPECT_TRUE(g->funcComMissileDamage(1, 0, false));
    EXPECT_EQ(g->combo, 2);
    EXPECT_EQ(g->maxCombo, 2);
    EXPECT_EQ(g->killCnt, 2);
    EXPECT_TRUE(g->comboSprite->isVisible());
    EXPECT_TRUE(g->comboLabel->isVisible());
    EXPECT_EQ(g->comboLabel->string(), "2");
    // The combo ends 3 s after its last kill.
    step(179);
    EXPECT_EQ(g->combo, 2);
    step(2);
    EXPECT_EQ(g->combo, 0);
    EXPECT_EQ(g->comboSum, 2);
}

TEST_F(CombatTest, GunHit)
{
    ShootingGame* g = fight();
    placeEnemy(4, {270, 120});
    g->enemyAttack[4] = 7;
    placeMissile(8, {270, 130}); // the gun comes first: the missile stays
    g->combo = 3;
    g->scheCollision();
    EXPECT_EQ(g->myHP, 69 - 7);
    EXPECT_EQ(g->enemyAlive[4], 0);
    EXPECT_EQ(g->enemyNodeAt(4), nullptr);
    EXPECT_EQ(g->missileAlive[8], 1);
    EXPECT_EQ(g->combo, 0);
    EXPECT_EQ(g->comboSum, 3);
    EXPECT_EQ(g->hpLabel->string(), "62");
    EXPECT_FLOAT_EQ(g->hpBar->contentSize().width, 110.0f / 69.0f * 62.0f);
    EXPECT_GT(g->gunSprite->actionCount(), 0u); // red and white tints
    EXPECT_TRUE(soundPlayed("boom1"));
    ASSERT_FALSE(host.vibrations().empty());
    EXPECT_DOUBLE_EQ(host.vibrations().back(), 0.1);

    // A hidden gun is never hit.
    g->missileAlive[8] = 0;
    g->gunSprite->setVisible(false);
    placeEnemy(5, {270, 120});
    g->scheCollision();
    EXPECT_EQ(g->enemyAlive[5], 1);
}

TEST_F(CombatTest, BottomLine)
{
    ShootingGame* g = fight();
    g->enemyIdx = 10;
    g->funcComObject(0, 0.5f, 60.0f, 0);
    g->enemyAttack[10] = 9;
    step(29);
    EXPECT_EQ(g->enemyAlive[10], 1);
    step(); // a 0.5-s fall ends in its 30th frame
    EXPECT_EQ(g->enemyAlive[10], 0);
    EXPECT_EQ(g->myHP, 60);
    EXPECT_EQ(g->enemyNodeAt(10), nullptr);
    // The screen shakes and comes back to rest.
    step(30);
    EXPECT_FLOAT_EQ(g->enemyLayer->x(), 0.0f);
    EXPECT_FLOAT_EQ(g->enemyLayer->y(), 0.0f);

    // The shield cuts the damage by the team's skill percentage, never below 1.
    setSkill(25, 60.0f);
    g->shieldFlag = 1;
    placeEnemy(11, {60, 300});
    g->enemyAttack[11] = 9;
    g->removeEndCom(g->enemyNodeAt(11));
    EXPECT_EQ(g->myHP, 57); // trunc(9 x 0.4) = 3
}

TEST_F(CombatTest, LosingTheLastHitPoint)
{
    ShootingGame* g = fight();
    placeEnemy(0, {60, 300});
    placeEnemy(1, {160, 300});
    g->enemyAttack[0] = 500;
    g->removeEndCom(g->enemyNodeAt(0));
    EXPECT_EQ(g->myHP, 0);
    EXPECT_EQ(g->hpLabel->string(), "0");
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_TRUE(g->resultLayer->isVisible());
    EXPECT_FALSE(g->updatesStarted());
    EXPECT_EQ(g->enemyAlive[1], 0); // the end of battle clears the field
    EXPECT_TRUE(soundPlayed("fail"));
}

TEST_F(CombatTest, TrainingCostsNoHitPoints)
{
    ShootingGame* g = fight();
    g->tutoFlag = 30;
    placeEnemy(0, {60, 300});
    g->enemyAttack[0] = 50;
    g->combo = 2;
    g->removeEndCom(g->enemyNodeAt(0));
    EXPECT_EQ(g->myHP, 69);
    EXPECT_EQ(g->combo, 0);
    EXPECT_EQ(g->enemyAlive[0], 0);
}

TEST_F(CombatTest, NucleusTargetEndsTheBattle)
{
    ShootingGame* g = startBattle(0, 2, 0, 3);
    runToGo();
    ASSERT_EQ(g->enemyAlive[0], 1);
    g->myCritical = -1;
    // Hits update the target's bar and label.
    g->enemyHP[0] = 1000;
    g->enemyArmor[0] = 0;
    EXPECT_FALSE(g->funcComMissileDamage(0, 0, false));
    EXPECT_EQ(g->targetHpLabel->string(), "987/" + std::to_string(g->enemyMaxHP[0]));
    EXPECT_TRUE(g->targetHpLabel->isVisible());
    // Destroying it wins at once: no kill count, no combo.
    g->enemyHP[0] = 5;
    EXPECT_TRUE(g->funcComMissileDamage(0, 0, false));
    EXPECT_EQ(g->winFlag, 1);
    EXPECT_EQ(g->killCnt, 0);
    EXPECT_EQ(g->combo, 0);
    EXPECT_TRUE(g->resultLayer->isVisible());
}

TEST_F(CombatTest, NucleusTargetAtTheBottomLoses)
{
    ShootingGame* g = startBattle(1, 2, 0, 1);
    runToGo();
    g->removeEndCom(g->enemyNodeAt(0));
    EXPECT_EQ(g->winFlag, 0);
    EXPECT_EQ(g->myHP, 1);
    EXPECT_TRUE(g->resultLayer->isVisible());
    // No explosion, shake or bottom-line vibration: only the result screen's 0.2 s.
    ASSERT_EQ(host.vibrations().size(), 1u);
    EXPECT_DOUBLE_EQ(host.vibrations()[0], 0.2);
    EXPECT_EQ(g->hackSpawned, 1);
    EXPECT_FALSE(g->retryBtn->isVisible()) << "a lost Nucleus battle offers only the exit";
}

TEST_F(CombatTest, ReusedEntriesRetireTheirOldNodes)
{
    ShootingGame* g = fight();
    engine::Sprite* first = placeEnemy(0, {100, 600});
    engine::Sprite* second = placeEnemy(0, {300, 600});
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(childrenWithTag(g->enemyLayer, 0), 1);
    EXPECT_EQ(g->enemyLayer->childWithTag(0), second);

    engine::Sprite* shot = placeMissile(5, {100, 300});
    engine::Sprite* again = placeMissile(5, {200, 300});
    EXPECT_EQ(shot->parent(), nullptr);
    EXPECT_EQ(childrenWithTag(g->missileLayer, 5), 1);
    EXPECT_EQ(g->missileLayer->childWithTag(5), again);
    step(200);
    EXPECT_EQ(childrenWithTag(g->enemyLayer, 0), 1);
}

TEST_F(CombatTest, AMissileRetiredByAHitIsNotRetiredAgain)
{
    ShootingGame* g = fight();
    g->missileIdx = 3;
    g->scheGun();
    step(40);
    g->funcMyMissileEffect(3); // a hit, halfway up
    ASSERT_EQ(g->missileAlive[3], 0);
    g->missileIdx = 3;
    g->scheGun(); // the entry goes to a new shot at once
    step(50);     // past the end of the first shot's flight
    EXPECT_EQ(g->missileAlive[3], 1);
    EXPECT_NE(g->missileNodeAt(3), nullptr);
}

TEST_F(CombatTest, ShotsAndTheirShooter)
{
    file->setTeam(0, 0, -1);
    file->setTeam(0, 1, -1); // only position 2: character 25
    ShootingGame* g = fight();
    for (int k = 0; k < 5; ++k) {
        g->scheGun();
        SCOPED_TRACE(testing::Message() << "shot " << k);
        EXPECT_EQ(g->missileShooter[k], 25);
        EXPECT_EQ(g->missileElement[k], 1);
        engine::Sprite* m = g->missileNodeAt(k);
        EXPECT_EQ(m->textureName(), "res/sprite/longIcon/bg1.png");
        EXPECT_FLOAT_EQ(m->scale(), 0.25f);
        EXPECT_FLOAT_EQ(m->x(), 270.0f);
        EXPECT_FLOAT_EQ(m->y(), 114.0f);
        EXPECT_NE(m->childWithTag(3000), nullptr);
        EXPECT_NE(m->childWithTag(3001), nullptr);
        EXPECT_EQ(m->childWithTag(100), nullptr);
    }
    g->damageUpFlag = 1;
    g->scheGun();
    EXPECT_NE(g->missileNodeAt(5)->childWithTag(100), nullptr);
    EXPECT_EQ(g->missileNodeAt(4)->childWithTag(100), nullptr);
    // A shot flies to the top in 1.4 s and leaves its entry.
    step(85);
    EXPECT_EQ(g->missileAlive[0], 0);
    EXPECT_EQ(g->missileShooter[0], -1);
}

TEST_F(CombatTest, ATeamWithoutCharactersHoldsFire)
{
    for (int k = 0; k < 3; ++k) {
        file->setTeam(0, k, -1);
    }
    ShootingGame* g = fight();
    g->myFireInterval = 0.05f;
    step(30);
    EXPECT_EQ(g->missileIdx, 0);
    EXPECT_EQ(g->missileAlive[0], 0);
}

TEST_F(CombatTest, BoostHalvesThenDoublesTheInterval)
{
    ShootingGame* g = fight();
    g->myFireInterval = 0.3f;
    g->funcBoost(); // not charged yet
    EXPECT_FLOAT_EQ(g->myFireInterval, 0.3f);
    g->callMissaleEnd();
    EXPECT_EQ(g->boostReady, 1);
    g->funcBoost();
    EXPECT_EQ(g->boostReady, 0);
    EXPECT_EQ(g->myFireInterval, 0.15f);
    g->callMissaleEnd1();
    EXPECT_EQ(g->myFireInterval, 0.3f);
}

TEST_F(CombatTest, EveryLiveEntryLiesBelowItsRingsMark)
{
    // The per-frame loops stop at the marks: an entry above one would never
    // collide, steer or be caught.
    ShootingGame* g = startBattle(0, 0, 2, 5);
    runToGo();
    g->myHP = 1 << 30;
    g->funcItemHorizontalAttack();
    for (int f = 0; f < 20 * 60; ++f) {
        step();
        if (f % 97 == 0) {
            g->funcItemVerticalAttack();
        }
        for (int i = 0; i < kRingSize; ++i) {
            if (g->enemyAlive[i]) {
                ASSERT_LT(i, g->enemyTop()) << "frame " << f;
            }
            if (g->missileAlive[i]) {
                ASSERT_LT(i, g->missileTop()) << "frame " << f;
            }
            if (g->dropKind[i] >= 0) {
                ASSERT_LT(i, g->dropTop()) << "frame " << f;
            }
        }
    }
    EXPECT_GT(g->killCnt, 0);
    // Once the field empties the marks come back down.
    g->myFireInterval = 1000.0f;
    for (WaveSlot& slot : g->waveSlots) {
        slot.kind = -1;
    }
    step(12 * 60);
    EXPECT_EQ(g->missileTop(), 0);
    EXPECT_EQ(g->enemyTop(), 0);
}

} // namespace
} // namespace battletest
