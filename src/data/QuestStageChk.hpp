#pragma once
// Stage quests: 1,768 bytes, stored twice in the save image (credited flags
// and counter goals; achieved flags and counter progress). Flags are indexed
// [track][act][stage index], track = mode * 3 + sub-mode:
// 0 Defence Normal, 1 Defence Emergency, 2 Defence Nucleus, 3 Attack Normal,
// 4 Attack Swoop, 5 Attack Nucleus. Defence Emergency keeps its first clears
// in threeStar[1]; firstClear[1] is never used.

#include <cstddef>
#include <cstdint>

struct QuestStageChk {
    std::uint8_t firstClear[6][9][16]; //!< stage cleared at least once
    std::int32_t counter[10];          //!< 0..5 clears per track, 6 suspicious area, 7 spy area, 8 procurement runs, 9 all battles
    std::uint8_t threeStar[6][9][16];  //!< stage cleared with three stars
};

static_assert(sizeof(QuestStageChk) == 1768, "the stage-quest record is 1,768 bytes in the save file");
static_assert(offsetof(QuestStageChk, counter) == 864 && offsetof(QuestStageChk, threeStar) == 904);
