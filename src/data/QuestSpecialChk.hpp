#pragma once
// Special quests: five words, stored twice in the save image (goals and
// progress): 0 package purchases, 1 Qel pack purchases, 2 character
// purchases, 3 equipment purchases, 4 shop purchases of every kind.

#include <cstdint>

struct QuestSpecialChk {
    std::int32_t word[5];
};

static_assert(sizeof(QuestSpecialChk) == 20, "the special-quest record is 5 words in the save file");
