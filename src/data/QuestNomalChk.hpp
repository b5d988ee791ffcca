#pragma once
// Normal quests: the flags of characters already credited, and the goal bases
// of the two level quests. 1,544 bytes; one in the save image (there is no
// progress twin: the progress is counted live).

#include <cstdint>

struct QuestNomalChk {
    std::uint8_t collectPaid[512];   //!< character id already credited to quest 0 (collect)
    std::uint8_t namePaid[512];      //!< id already credited to quest 1 (learn the name)
    std::uint8_t affectionPaid[512]; //!< id already credited to quest 2 (friendship maximum)
    std::int32_t goalLevel[2];       //!< goal bases of quest 3 (player) and 4 (aircraft); shown goal = value + 9
};

static_assert(sizeof(QuestNomalChk) == 1544, "the normal-quest record is 1,544 bytes in the save file");
