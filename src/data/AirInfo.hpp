#pragma once
// The player's aircraft: 24 bytes, one in the save image. Part of the save
// file format.

#include <cstdint>

struct AirInfo {
    std::int32_t level; //!< aircraft level, 1 in a new save
    float attack;       //!< attack power = 10.0f
    float hp;           //!< maximum HP = 50.0f
    float attackSpeed;  //!< seconds between shots = 0.3f
    float critChance;   //!< critical chance, percent = 10.0f
    float critPower;    //!< critical damage value = 0.0f
};

static_assert(sizeof(AirInfo) == 24, "the aircraft record is 24 bytes in the save file");
