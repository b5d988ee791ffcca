#pragma once
// The random wave generators of Attack Swoop and the two Rescue sub-modes.
// Each fills all 64 slots from a fixed six-slot cycle of draw ranges: first
// the 64 fall times, then the 64 periods, then (where the mode has any) the 64
// levels, every draw from the game's shared generator in that order. Slots
// from the active count on are switched off by cutting propertyList to -1
// before the kinds are copied. The int argument is ignored.

#include "battle/waves/WaveTarget.hpp"

namespace waves {

/// Attack Swoop: active count and levels by act (bettleMag) and stage
/// (bettleStage); acts 3 and later keep all 64 kinds at level 0 and draw no
/// levels. Any act outside 0..2 takes that branch.
void initAttackSub1_0(const WaveTarget& target, int ignored);
/// Empty: nothing calls it.
void initAttackSub1_1(const WaveTarget& target, int ignored);

/// Rescue, Suspicious Area: 12 + 2k active slots, levels in [0, k], k = stage / 5.
void initReSub2_0(const WaveTarget& target, int ignored);
/// Rescue, Spy Area: 14 + 4k active slots, levels in [k, stage / 2], k = stage / 5.
void initReSub2_1(const WaveTarget& target, int ignored);

} // namespace waves
