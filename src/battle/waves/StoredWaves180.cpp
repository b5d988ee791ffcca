/*
 * Nine entry points share one helper, which turns a function number and a stageIndex into a stored
 * case and copies it into the target's slots through writeCase.
 */
#include "battle/waves/StoredWaves180.hpp"

#include "battle/waves/StoredWaves180Data.hpp"
#include "data/GameFile.hpp"

namespace waves {

namespace {

// Function n serves stageIndex 30 * (n - 1) .. 30 * (n - 1) + 29.
void writeStored(const WaveTarget& target, int function, int stageIndex)
{
    // Only the creation of the save object matters here, never the object.
    (void)GameFile::callFile();
    const int base = 30 * (function - 1);
    // For function 8 the base is 210: stageIndex 215 gives c = 5 and reads case 215, while 240
    // gives -1 and no slot is written.
    const int c = caseOffset(stageIndex, base, 30);
    if (c >= 0) {
        writeCase(target, storedWaves180Case(base + c));
    }
}

} // namespace

// The number passed here alone selects the range, so it must match the number in the function's
// name.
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
