#include "battle/waves/FixedWaves.hpp"

#include "battle/waves/WaveCatalogue.hpp"

#include <cstddef>
#include <cstdint>

namespace waves {

namespace {

// Writes case stageIndex - first of the family when it lies in first..first+count-1.
void writeStage(const WaveTarget& target, WaveFamily family, int first, int count, int stageIndex)
{
    // Unsigned wrap-around turns both "below first" and "past the end" into one
    // comparison, and no int input can overflow.
    const std::uint32_t r = static_cast<std::uint32_t>(stageIndex) - static_cast<std::uint32_t>(first);
    if (r > static_cast<std::uint32_t>(count - 1)) {
        return;
    }
    const WaveCase records =
        WaveCatalogue::instance().stageCase(family, first + static_cast<int>(r));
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

void initStageCreate1(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::DefenceNomal, 0, 30, stageIndex);
}

void initStageCreate2(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::DefenceNomal, 30, 30, stageIndex);
}

void initDefSub1_0(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::DefenceEmergency, 0, 20, stageIndex);
}

void initDefSub1_1(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::DefenceEmergency, 20, 30, stageIndex);
}

void initDefSub0_0(const WaveTarget& target, int stageIndex) { initStageCreate1(target, stageIndex); }

void initDefSub0_1(const WaveTarget& target, int stageIndex) { initStageCreate2(target, stageIndex); }

void initDefSub2_0(const WaveTarget& /*target*/, int /*stageIndex*/) {}

void initDefSub2_1(const WaveTarget& /*target*/, int /*stageIndex*/) {}

void initAttackSub0_0(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::AttackNormal, 0, 30, stageIndex);
}

void initAttackSub0_1(const WaveTarget& target, int stageIndex)
{
    writeStage(target, WaveFamily::AttackNormal, 30, 30, stageIndex);
}

} // namespace waves
