#pragma once
// The stored wave-table functions of stageIndex 60..179. No battle mode calls
// them: the dispatcher never reaches them, and they stay as wave data. Each
// holds thirty stage indices and, like the fixed tables, writes case records
// 0..n-1 into waveSlots 0..n-1 (kind = propertyList[i], the -1 of an unused
// entry included) and touches nothing else. Any int is a safe stageIndex: one
// outside the function's range writes nothing.

#include "battle/waves/WaveTarget.hpp"

namespace waves {

/// stageIndex 60..89.
void initStageCreate3(const WaveTarget& target, int stageIndex);
/// stageIndex 90..119.
void initStageCreate4(const WaveTarget& target, int stageIndex);
/// stageIndex 120..149.
void initStageCreate5(const WaveTarget& target, int stageIndex);
/// stageIndex 150..179.
void initStageCreate6(const WaveTarget& target, int stageIndex);

} // namespace waves
