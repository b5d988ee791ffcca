#pragma once
// The Defence Nomal base catalogue: the authored records of the 60 Defence
// Nomal stages. The other fixed tables are derived from it (WaveCatalogue).

#include "battle/waves/WaveTableRecord.hpp"

namespace waves {

inline constexpr int kDefenceNomalCaseCount = 60;

/// The records of Defence Nomal stageIndex 0..59 (act x 10 + stage - 1), as
/// stored; an empty case for any other index.
[[nodiscard]] WaveCase defenceNomalCase(int stageIndex);

} // namespace waves
