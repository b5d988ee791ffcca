#pragma once
// The wave slots' clock. An active slot (kind 0 or more) is a stream: its
// timer grows by each normal-phase frame's time and, once it reaches the
// slot's period, drops to 0 and the slot spawns one enemy. The remainder
// beyond the period is dropped, so spawns fall on whole frames. Timers start
// at 4.0 s: a slot first spawns about max(0, period - 4) s after "go".

#include "battle/waves/WaveSlot.hpp"

class WaveSpawner {
public:
    WaveSpawner() = delete;

    /// Timer value of every slot at battle start.
    static constexpr float kTimerStart = 4.0f;

    /// Every slot off: kind -1, every other field 0.
    static void resetSlots(WaveSlot* slots);

    /// Every timer at kTimerStart.
    static void resetTimers(float* timers);

    /// One frame: slots in order, `spawn(const WaveSlot&)` for each slot whose
    /// period has elapsed. Off slots keep their timers.
    template <class Spawn>
    static void step(const WaveSlot* slots, float* timers, float dt, Spawn&& spawn)
    {
        for (int i = 0; i < kWaveSlotCount; ++i) {
            const WaveSlot& slot = slots[i];
            if (slot.kind < 0) {
                continue;
            }
            timers[i] += dt;
            if (timers[i] >= slot.period) {
                timers[i] = 0.0f;
                spawn(slot);
            }
        }
    }
};
