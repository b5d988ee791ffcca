#include "battle/waves/WaveTarget.hpp"

#include <cstddef>
#include <cstdint>

namespace waves {

int caseOffset(int stageIndex, int first, int count)
{
    // Unsigned wrap-around turns both "below first" and "past the end" into one
    // comparison, and no int input (INT_MIN included) can overflow.
    const std::uint32_t r = static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(first);
    return r > static_cast<std::uint32_t>(count - 1) ? -1 : static_cast<int>(r);
}

void writeCase(const WaveTarget& target, WaveCase records)
{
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

} // namespace waves
