/*
 * Four entry points hand the first stageIndex of their range to one helper, which writes the
 * matching case or nothing.
 */
#include "battle/waves/StoredWaves60.hpp"

#include "battle/waves/StoredWaves60Data.hpp"

namespace waves {

namespace {

// Writes the case of stageIndex when it lies in first..first+29.
void writeStored(const WaveTarget& target, int first, int stageIndex)
{
    // With first = 90, stageIndex 119 gives k = 29 and case 119, while 120 gives -1. The table is
    // read by absolute stageIndex, hence first + k.
    const int k = caseOffset(stageIndex, first, 30);
    if (k >= 0) {
        writeCase(target, storedWaves60Case(first + k));
    }
}

} // namespace

void initStageCreate3(const WaveTarget& target, int stageIndex) { writeStored(target, 60, stageIndex); }
void initStageCreate4(const WaveTarget& target, int stageIndex) { writeStored(target, 90, stageIndex); }
void initStageCreate5(const WaveTarget& target, int stageIndex) { writeStored(target, 120, stageIndex); }
void initStageCreate6(const WaveTarget& target, int stageIndex) { writeStored(target, 150, stageIndex); }

} // namespace waves
