#include "battle/waves/StoredWaves60.hpp"

#include "battle/waves/StoredWaves60Data.hpp"

#include <cstddef>
#include <cstdint>

namespace waves {

namespace {

// Writes the case of stageIndex when it lies in first..first+29.
void writeStored(const WaveTarget& target, int first, int stageIndex)
{
    // One unsigned comparison: stageIndex - first as int would overflow for
    // the most negative indices.
    const std::uint32_t k = static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(first);
    if (k > 29u) {
        return;
    }
    const WaveCase records = storedWaves60Case(first + static_cast<int>(k));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WaveTableRecord& rec = records[i];
        WaveSlot& slot = target.waveSlots[i];
        slot.kind = target.propertyList[static_cast<std::size_t>(rec.entry)];
        slot.fallTime = rec.fallTime;
        slot.period = rec.period;
        slot.x = rec.x;
        slot.level = rec.level;
    }
}

} // namespace

void initStageCreate3(const WaveTarget& target, int stageIndex) { writeStored(target, 60, stageIndex); }
void initStageCreate4(const WaveTarget& target, int stageIndex) { writeStored(target, 90, stageIndex); }
void initStageCreate5(const WaveTarget& target, int stageIndex) { writeStored(target, 120, stageIndex); }
void initStageCreate6(const WaveTarget& target, int stageIndex) { writeStored(target, 150, stageIndex); }

} // namespace waves
