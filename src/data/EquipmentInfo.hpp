#pragma once
// One equipment record: 44 bytes, stored 1,024 times in the save image (by
// equipment id). Part of the save file format.

#include <cstdint>

struct EquipmentInfo {
    float stat[9];        //!< [0] attack bonus %, [1] HP bonus %; even ids raise [0], odd ids [1]
    std::int32_t copies;  //!< -1 not owned; 0 owned once; n > 0 spare copies
    std::int32_t level;   //!< enhancement level, 0 when new
};

static_assert(sizeof(EquipmentInfo) == 44, "an equipment record is 44 bytes in the save file");
