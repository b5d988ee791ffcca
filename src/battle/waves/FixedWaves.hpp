#pragma once
// The fixed wave-table functions. Each pair splits the stage indices of its
// mode; the dispatcher calls both with the same stageIndex and only the one
// whose range holds it writes. A function writes case records 0..n-1 into
// waveSlots 0..n-1 (kind = propertyList[entry]) and touches nothing else: it
// resets no slot, draws no random number and reads no other member. Any int is
// a safe stageIndex: one outside the range writes nothing.

#include "battle/waves/WaveTarget.hpp"

namespace waves {

/// Defence Nomal, stageIndex 0..29 (acts 0..2).
void initStageCreate1(const WaveTarget& target, int stageIndex);
/// Defence Nomal, stageIndex 30..59 (acts 3..5).
void initStageCreate2(const WaveTarget& target, int stageIndex);

/// Defence Emergency, stageIndex 0..19 (acts 0 and 1).
void initDefSub1_0(const WaveTarget& target, int stageIndex);
/// Defence Emergency, stageIndex 20..49 (acts 2..4).
void initDefSub1_1(const WaveTarget& target, int stageIndex);

/// Same as initStageCreate1 and initStageCreate2; the dispatcher does not use them.
void initDefSub0_0(const WaveTarget& target, int stageIndex);
void initDefSub0_1(const WaveTarget& target, int stageIndex);
/// Empty: the Nucleus sub-mode has no table.
void initDefSub2_0(const WaveTarget& target, int stageIndex);
void initDefSub2_1(const WaveTarget& target, int stageIndex);

/// Attack Normal, stageIndex 0..29 (acts 0..2).
void initAttackSub0_0(const WaveTarget& target, int stageIndex);
/// Attack Normal, stageIndex 30..59 (acts 3..5).
void initAttackSub0_1(const WaveTarget& target, int stageIndex);

} // namespace waves
