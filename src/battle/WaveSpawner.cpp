/*
 * Turns all slots off and gives all timers the same head start before step runs.
 */
#include "battle/WaveSpawner.hpp"

void WaveSpawner::resetSlots(WaveSlot* slots)
{
    for (int i = 0; i < kWaveSlotCount; ++i) {
        slots[i] = WaveSlot{-1, 0.0f, 0.0f, 0.0f, 0};
    }
}

void WaveSpawner::resetTimers(float* timers)
{
    for (int i = 0; i < kWaveSlotCount; ++i) {
        timers[i] = kTimerStart;
    }
}
