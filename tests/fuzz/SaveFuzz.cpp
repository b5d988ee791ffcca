// Any bytes as the save file's contents: the load never crashes, and every
// accessor that takes a stored value as an index stays in range. The bytes go
// straight to the image (GameFile::loadImage): the file's reading, moving
// aside and rewriting (two syncs a save) depend on no content, and cost the
// fuzzer most of its runs.

#include "FuzzSupport.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietLog();
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    static_cast<void>(save->loadImage(data, size));

    long sum = save->getTeamCnt() + save->getDummyOrder() + save->getTutoreal();
    for (int id = 0; id < 30; ++id) {
        const DummyInfo d = save->getDummyInfo(id);
        sum += d.level + d.skillIdx + d.property + save->geDummyObjectIdx(id);
    }
    for (int t = 0; t < 8; ++t) {
        for (int m = 0; m < 3; ++m) {
            sum += save->getTeam(t, m);
        }
    }
    for (int slot = 0; slot < 64; ++slot) {
        sum += save->getDummyInven(slot) + save->getEquipmentInven(slot);
    }
    for (int k = 0; k < 3; ++k) {
        sum += save->getProcureTeamIdx(k) + save->getProcureNowCnt(k) + save->getBettleGiftKind(k, 0);
    }
    static_cast<void>(sum);
    return 0;
}
