#include "battle/WaveSpawner.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Slots with a few streams; the rest off, as the dispatcher leaves them.
class WaveSpawnerTest : public testing::Test {
protected:
    void SetUp() override
    {
        WaveSpawner::resetSlots(slots);
        WaveSpawner::resetTimers(timers);
    }

    // Runs n frames of dt and returns the frame numbers (1-based) at which
    // slot `index` spawned.
    std::vector<int> spawnFrames(int index, int frames, float dt)
    {
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            WaveSpawner::step(slots, timers, dt, [&](const WaveSlot& s) {
                if (&s == &slots[index]) {
                    at.push_back(f);
                }
            });
        }
        return at;
    }

    WaveSlot slots[kWaveSlotCount];
    float timers[kWaveSlotCount];
};

TEST_F(WaveSpawnerTest, ResetLeavesEverySlotOff)
{
    for (int i = 0; i < kWaveSlotCount; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        EXPECT_EQ(slots[i].kind, -1);
        EXPECT_EQ(slots[i].fallTime, 0.0f);
        EXPECT_EQ(slots[i].period, 0.0f);
        EXPECT_EQ(slots[i].x, 0.0f);
        EXPECT_EQ(slots[i].level, 0);
        EXPECT_EQ(timers[i], 4.0f);
    }
}

TEST_F(WaveSpawnerTest, FirstSpawnAfterPeriodMinusFour)
{
    slots[0] = {0, 5.0f, 3.0f, 0.0f, 0};   // period below 4: first frame
    slots[1] = {1, 5.0f, 10.0f, 0.0f, 0};  // first after 6 s, then every 10 s
    slots[2] = {2, 5.0f, 0.0f, 100.0f, 0}; // period 0: every frame
    const float dt = 0.25f; // exact in binary, so frame counts are exact
    EXPECT_EQ(spawnFrames(0, 1, dt), std::vector<int>{1});
    SetUp();
    slots[1] = {1, 5.0f, 10.0f, 0.0f, 0};
    EXPECT_EQ(spawnFrames(1, 70, dt), (std::vector<int>{24, 64}));
    SetUp();
    slots[2] = {2, 5.0f, 0.0f, 100.0f, 0};
    EXPECT_EQ(spawnFrames(2, 5, dt), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(WaveSpawnerTest, RemainderIsDropped)
{
    slots[7] = {0, 5.0f, 2.0f, 0.0f, 0};
    timers[7] = 1.98f;
    int spawned = 0;
    WaveSpawner::step(slots, timers, 0.05f, [&](const WaveSlot&) { ++spawned; });
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(timers[7], 0.0f); // not 0.03
}

TEST_F(WaveSpawnerTest, OffSlotsKeepTheirTimersAndSlotsSpawnInOrder)
{
    slots[3] = {2, 4.0f, 1.0f, 30.0f, 1};
    slots[9] = {0, 6.0f, 1.0f, 0.0f, 2}; // slot 5 between them stays off: a gap
    std::vector<int> kinds;
    WaveSpawner::step(slots, timers, 1.0f / 60.0f, [&](const WaveSlot& s) { kinds.push_back(s.kind); });
    EXPECT_EQ(kinds, (std::vector<int>{2, 0}));
    EXPECT_EQ(timers[5], 4.0f);
    EXPECT_EQ(timers[3], 0.0f);
    EXPECT_EQ(timers[9], 0.0f);
}

} // namespace
