#pragma once
// What a wave-table function works on: the battle's 64 wave slots and 64
// enemy kinds, and the act and stage the generators read. The battle layer
// builds one over its own members and forwards to the functions.

#include "battle/waves/WaveSlot.hpp"
#include "battle/waves/WaveTableRecord.hpp"

#include <cstdint>
#include <span>

namespace waves {

struct WaveTarget {
    std::span<WaveSlot, kWaveSlotCount> waveSlots;        //!< written from slot 0 upward
    std::span<std::int32_t, kWaveSlotCount> propertyList; //!< kinds of this battle; the generators cut its tail to -1
    int bettleMag = 0;                                    //!< act, counted from 0 (generators only)
    int bettleStage = 1;                                  //!< stage, counted from 1 (generators only)
};

/// stageIndex - first when stageIndex lies in first..first+count-1 (count > 0), else -1.
[[nodiscard]] int caseOffset(int stageIndex, int first, int count);

/// Writes a stored case from slot 0 upward: each record's kind is looked up
/// in the target's kinds by its entry.
void writeCase(const WaveTarget& target, WaveCase records);

} // namespace waves

// Example, inside the battle layer:
//   void ShootingGame::initStageCreate1(int stageIndex)
//   {
//       waves::initStageCreate1({waveSlots, propertyList, bettleMag, bettleStage}, stageIndex);
//   }
