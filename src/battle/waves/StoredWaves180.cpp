#include "battle/waves/StoredWaves180.hpp"

#include "battle/waves/StoredWaves180Data.hpp"
#include "data/GameFile.hpp"

#include <cstddef>
#include <cstdint>

namespace waves {

namespace {

// Function n serves stageIndex 30 * (n - 1) .. 30 * (n - 1) + 29.
void writeStored(const WaveTarget& target, int function, int stageIndex)
{
    // Only the creation of the save object matters here, never the object.
    (void)GameFile::callFile();
    const int base = 30 * (function - 1);
    // One unsigned comparison rejects both sides of the range, INT_MIN included.
    const std::uint32_t c = static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(base);
    if (c > 29u) {
        return;
    }
    const WaveCase records = storedWaves180Case(base + static_cast<int>(c));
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

void initStageCreate7(const WaveTarget& target, int stageIndex) { writeStored(target, 7, stageIndex); }
void initStageCreate8(const WaveTarget& target, int stageIndex) { writeStored(target, 8, stageIndex); }
void initStageCreate9(const WaveTarget& target, int stageIndex) { writeStored(target, 9, stageIndex); }
void initStageCreate10(const WaveTarget& target, int stageIndex) { writeStored(target, 10, stageIndex); }
void initStageCreate11(const WaveTarget& target, int stageIndex) { writeStored(target, 11, stageIndex); }
void initStageCreate12(const WaveTarget& target, int stageIndex) { writeStored(target, 12, stageIndex); }
void initStageCreate13(const WaveTarget& target, int stageIndex) { writeStored(target, 13, stageIndex); }
void initStageCreate14(const WaveTarget& target, int stageIndex) { writeStored(target, 14, stageIndex); }
void initStageCreate15(const WaveTarget& target, int stageIndex) { writeStored(target, 15, stageIndex); }

} // namespace waves
