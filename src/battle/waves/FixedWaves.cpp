/*
 * Ties the fixed table functions to a wave family and a range of its stage indices. Those with a
 * table go through writeStage, which checks the range, fetches the case from the catalogue and
 * writes it to the target. The ranges of a pair do not overlap, so calling both writes at most one
 * case.
 */
#include "battle/waves/FixedWaves.hpp"

#include "battle/waves/WaveCatalogue.hpp"

namespace waves {

namespace {

// Writes case stageIndex - first of the family when it lies in first..first+count-1.
void writeStage(const WaveTarget& target, WaveFamily family, int first, int count, int stageIndex)
{
    // The offset is relative to the range, so first is added back for the catalogue: index 35 with
    // first 30 gives 5, then case 35. A negative offset writes nothing.
    const int r = caseOffset(stageIndex, first, count);
    if (r >= 0) {
        writeCase(target, WaveCatalogue::instance().stageCase(family, first + r));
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
