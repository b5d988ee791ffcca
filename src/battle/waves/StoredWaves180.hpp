#pragma once
// The stored wave tables of stageIndex 180..449, 30 indices per function. No
// mode dispatches to them; they are kept complete all the same. Each one first
// makes sure the save object exists (for every index, in range or not), then,
// when its range holds stageIndex, writes the case's 16 or 32 records into
// waveSlots 0..n-1 (kind = propertyList[i]) and touches nothing else: it
// resets no slot, so records after the case keep what they held.

#include "battle/waves/WaveTarget.hpp"

namespace waves {

/// stageIndex 180..209.
void initStageCreate7(const WaveTarget& target, int stageIndex);
/// stageIndex 210..239.
void initStageCreate8(const WaveTarget& target, int stageIndex);
/// stageIndex 240..269.
void initStageCreate9(const WaveTarget& target, int stageIndex);
/// stageIndex 270..299.
void initStageCreate10(const WaveTarget& target, int stageIndex);
/// stageIndex 300..329.
void initStageCreate11(const WaveTarget& target, int stageIndex);
/// stageIndex 330..359.
void initStageCreate12(const WaveTarget& target, int stageIndex);
/// stageIndex 360..389.
void initStageCreate13(const WaveTarget& target, int stageIndex);
/// stageIndex 390..419.
void initStageCreate14(const WaveTarget& target, int stageIndex);
/// stageIndex 420..449.
void initStageCreate15(const WaveTarget& target, int stageIndex);

} // namespace waves
