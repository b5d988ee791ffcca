#pragma once
// Repeat quests: 14 words, stored twice in the save image (goals and
// progress). Words 1, 3, 5 and 7 belong to no quest but keep their values.
//
//   0 gifts given        2 money spent       4 Qel spent       6 keys spent
//   8 character enh.     9 equipment enh.   10 aircraft enh.  11 character resets
//  12 missiles shot down 13 bosses shot down

#include <cstdint>

struct QuestRepeatChk {
    std::int32_t word[14];
};

static_assert(sizeof(QuestRepeatChk) == 56, "the repeat-quest record is 14 words in the save file");

/// Progress words kept by GameFile's spending operations.
constexpr int kRepeatMoneySpent = 2;
constexpr int kRepeatQelSpent = 4;
constexpr int kRepeatKeysSpent = 6;
