/*
 * Checks which enemies are hit by the gun and by missiles in one frame, and in which order. The
 * pass reads rings of boxes and alive flags and reports each hit to a hook object, which may clear
 * those flags while the pass is still running. The outcome therefore depends on the order of
 * tests: enemies ascending, the gun before missiles, then missiles ascending. The last test holds
 * the pass to the result of a plain double loop.
 */
#include "battle/CollisionPass.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns position and size into the two corners that a collision box stores.
CollisionBox boxAt(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

// Rings shaped like the battle's, with hooks that behave like its damage
// step: a hit costs the enemy one HP and removes the missile.
struct Rings {
    std::uint8_t enemyAlive[kRingSize] = {};
    CollisionBox enemyBox[kRingSize] = {};
    int enemyHP[kRingSize] = {};
    std::uint8_t missileAlive[kRingSize] = {};
    CollisionBox missileBox[kRingSize] = {};

    // Recorded in call order, so comparing the list checks the sequence as well as the pairs.
    std::vector<std::pair<int, int>> hits; // (enemy, missile)
    std::vector<int> gunHits;
    bool keepMissiles = false; // a hook that leaves the missile flying

    void addEnemy(int i, CollisionBox b, int hp)
    {
        enemyAlive[i] = 1;
        enemyBox[i] = b;
        enemyHP[i] = hp;
    }
    void addMissile(int j, CollisionBox b)
    {
        missileAlive[j] = 1;
        missileBox[j] = b;
    }

    // A gun hit destroys the enemy outright, whatever its HP, and touches no missile.
    void gunHit(int i)
    {
        gunHits.push_back(i);
        enemyAlive[i] = 0;
    }
    // Returns true once the enemy is destroyed, which tells the pass to stop testing missiles
    // against it. Clearing the missile's flag is what keeps later enemies from being hit by it.
    bool missileHit(int i, int j)
    {
        hits.emplace_back(i, j);
        if (!keepMissiles) {
            missileAlive[j] = 0;
        }
        if (--enemyHP[i] <= 0) {
            enemyAlive[i] = 0;
            return true;
        }
        return false;
    }

    // Gives the pass the live arrays, so flags cleared in a hook are visible to it at once.
    CollisionPass::Rings view() const { return {enemyAlive, enemyBox, missileAlive, missileBox}; }
};

class CollisionPassTest : public testing::Test {
protected:
    // On the heap because the rings hold thousands of boxes.
    std::unique_ptr<Rings> r = std::make_unique<Rings>();
    std::unique_ptr<CollisionPass> pass = std::make_unique<CollisionPass>();

    void run(const std::vector<CollisionBox>& gun = {})
    {
        // The rings serve twice, as the data to test and as the hook object. With no gun boxes the
        // count is 0 and the pointer is not to be read.
        pass->run(r->view(), gun.data(), static_cast<int>(gun.size()), *r);
    }
};

// The missile lies inside both enemies. The higher index is added first to show that the slot
// number decides, not the order of adding.
TEST_F(CollisionPassTest, LowerEnemyIndexTakesTheMissile)
{
    r->addEnemy(900, boxAt(100, 500, 50, 50), 5);
    r->addEnemy(3, boxAt(110, 510, 50, 50), 5);
    r->addMissile(40, boxAt(120, 520, 10, 20));
    run();
    EXPECT_EQ(r->hits, (std::vector<std::pair<int, int>>{{3, 40}}));
    EXPECT_EQ(r->enemyHP[900], 5);
}

TEST_F(CollisionPassTest, MissilesAscendAndADestroyedEnemyStops)
{
    r->addEnemy(0, boxAt(100, 500, 50, 50), 2);
    r->addEnemy(1, boxAt(100, 500, 50, 50), 10);
    // Added out of order on purpose. 63 and 64 lie on both sides of a multiple of 64, and 2047 is
    // the last slot, where an index slip would show.
    for (int j : {2047, 5, 1000, 64, 63}) {
        r->addMissile(j, boxAt(120, 520, 10, 20));
    }
    run();
    // Enemy 0 dies on its second hit; the rest go to enemy 1, in ascending order.
    EXPECT_EQ(r->hits, (std::vector<std::pair<int, int>>{{0, 5}, {0, 63}, {1, 64}, {1, 1000}, {1, 2047}}));
}

// Enemy 10 dies from missile 7, so missile 8 is not tried on it. Missile 7 is still alive and hits
// enemy 11 as well, before missile 8 does.
TEST_F(CollisionPassTest, AMissileThatStaysFliesOnToTheNextEnemy)
{
    r->keepMissiles = true;
    r->addEnemy(10, boxAt(0, 0, 50, 50), 1);
    r->addEnemy(11, boxAt(0, 0, 50, 50), 3);
    r->addMissile(7, boxAt(10, 10, 10, 10));
    r->addMissile(8, boxAt(10, 10, 10, 10));
    run();
    EXPECT_EQ(r->hits, (std::vector<std::pair<int, int>>{{10, 7}, {11, 7}, {11, 8}}));
}

TEST_F(CollisionPassTest, GunHitComesFirstAndEndsTheEnemysFrame)
{
    r->addEnemy(2, boxAt(250, 100, 40, 40), 5);
    r->addEnemy(4, boxAt(400, 600, 40, 40), 5);
    r->addMissile(0, boxAt(260, 110, 10, 10));
    r->addMissile(1, boxAt(410, 610, 10, 10));
    // The first box misses; the other two both meet enemy 2, yet only one gun hit may be reported.
    const std::vector<CollisionBox> gun = {boxAt(0, 0, 1, 1), boxAt(255, 90, 20, 20), boxAt(240, 90, 80, 30)};
    run(gun);
    EXPECT_EQ(r->gunHits, std::vector<int>{2});
    EXPECT_EQ(r->hits, (std::vector<std::pair<int, int>>{{4, 1}}));
    EXPECT_TRUE(r->missileAlive[0]); // the gun hit left the enemy's missile alone

    // A hidden gun (no boxes) tests nothing.
    r->gunHits.clear();
    // Puts enemy 2 back. Missile 0 survived the first run, so now that the gun is hidden it hits.
    r->addEnemy(2, boxAt(250, 100, 40, 40), 5);
    run();
    EXPECT_TRUE(r->gunHits.empty());
    EXPECT_EQ(r->hits.back(), std::make_pair(2, 0));
}

// Boxes whose edges or corners just touch count as meeting, while a gap of 0.01 does not. The
// other pairs lie far outside the screen on both sides, where sorting boxes by position must not
// lose them.
TEST_F(CollisionPassTest, EdgesTouchingCountAndFarBoxesStillMeet)
{
    r->addEnemy(0, boxAt(100, 100, 50, 50), 9);
    r->addMissile(0, boxAt(150, 150, 10, 10)); // corner to corner
    r->addMissile(1, boxAt(150.01f, 100, 10, 10)); // just apart
    r->addEnemy(1, boxAt(880, 1500, 60, 60), 9); // beyond the screen edge
    r->addMissile(2, boxAt(900, 1540, 10, 30));
    r->addMissile(3, boxAt(-400, -300, 10, 30)); // far off the other way
    r->addEnemy(2, boxAt(-395, -290, 20, 20), 9);
    run();
    EXPECT_EQ(r->hits, (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 3}}));
}

TEST_F(CollisionPassTest, EndingTheBattleInAHookStopsThePass)
{
    // A hook that clears every enemy (the end of battle) must be seen at once.
    struct Ending : Rings {
        bool missileHit(int i, int j)
        {
            hits.emplace_back(i, j);
            missileAlive[j] = 0;
            for (auto& a : enemyAlive) {
                a = 0;
            }
            return true;
        }
    };
    // The hook above hides the base version and is not virtual, so the object has to be passed as
    // its own type; going through the fixture's pointer would call the base hook instead.
    auto e = std::make_unique<Ending>();
    e->addEnemy(0, boxAt(0, 0, 50, 50), 1);
    e->addEnemy(1, boxAt(0, 0, 50, 50), 1);
    e->addMissile(0, boxAt(0, 0, 10, 10));
    e->addMissile(1, boxAt(0, 0, 10, 10));
    pass->run(e->view(), nullptr, 0, *e);
    // Both missiles overlap both enemies, so a pass working from stale flags would report more
    // than this one hit.
    EXPECT_EQ(e->hits, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// The filter must never change the outcome: compare with the plain double
// loop on scattered boxes, many of them meeting.
TEST_F(CollisionPassTest, SameHitsAsTheNaiveLoop)
{
    // A small generator of its own keeps the boxes independent of the game's random numbers.
    // Unsigned arithmetic wraps by definition, and the top 24 bits divided by 2^24 give an exact
    // float from 0 to just below 1.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kRingSize; i += 3) {
        // Positions run from -80 to 620 and from -70 to 1030, so some boxes lie partly or wholly
        // at negative coordinates. HP is 1 to 3, so some enemies die midway and others survive.
        r->addEnemy(i, boxAt(next() * 700 - 80, next() * 1100 - 70, 20 + next() * 60, 20 + next() * 60),
                    1 + static_cast<int>(next() * 3));
    }
    for (int j = 0; j < kRingSize; j += 2) {
        r->addMissile(j, boxAt(next() * 700 - 80, next() * 1100 - 70, 10 + next() * 30, 10 + next() * 80));
    }
    // Copied before the run, because the hooks use up missiles and enemies; both loops have to
    // start from the same state.
    auto naive = std::make_unique<Rings>(*r);
    run();
    for (int i = 0; i < kRingSize; ++i) {
        if (!naive->enemyAlive[i]) {
            continue;
        }
        for (int j = 0; j < kRingSize; ++j) {
            // The hook comes last in the condition because it changes state: it may run only for a
            // living missile that really meets the enemy.
            if (naive->missileAlive[j] && naive->missileBox[j].intersects(naive->enemyBox[i]) &&
                naive->missileHit(i, j)) {
                break;
            }
        }
    }
    // Guards against a comparison of two empty or nearly empty lists, which would prove nothing.
    ASSERT_GT(naive->hits.size(), 100u);
    EXPECT_EQ(r->hits, naive->hits);
}

} // namespace
