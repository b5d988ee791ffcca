#pragma once
// One spawn record of a battle; the battle holds 64 of them, filled once per
// battle by the wave tables.

#include <cstdint>

struct WaveSlot {
    std::int32_t kind;  //!< enemy kind; -1 leaves the slot off
    float fallTime;     //!< seconds to fall from y 960 to y 0
    float period;       //!< seconds between two spawns from the slot
    float x;            //!< spawn x; 0 = a random column at each spawn
    std::int32_t level; //!< 0 plain; above 0 larger and stronger
};

static_assert(sizeof(WaveSlot) == 20, "a wave slot is 20 bytes");

constexpr int kWaveSlotCount = 64;
