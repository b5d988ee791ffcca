#pragma once
// One constant record of a fixed wave table, and a case: the records of one
// stageIndex, written to wave slots 0..n-1.

#include <cstdint>
#include <span>

namespace waves {

struct WaveTableRecord {
    std::int32_t entry; //!< propertyList entry whose value becomes the slot's kind (0..63)
    float fallTime;     //!< seconds to fall from y 960 to y 0
    float period;       //!< seconds between two spawns of the slot
    float x;            //!< spawn x; 0 = a random column at each spawn
    std::int32_t level; //!< 0 plain; above 0 larger and stronger
};

/// The records of one case, in slot order; empty for an index without a case.
using WaveCase = std::span<const WaveTableRecord>;

} // namespace waves
