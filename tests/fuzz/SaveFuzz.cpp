// Any bytes as the save file: the load never crashes, and every accessor
// that takes a stored value as an index stays in range.

#include "FuzzSupport.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "engine/Files.hpp"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietLog();
    const std::string& dir = fuzz::scratchDir();
    engine::Files::setWritablePath(dir);
    fuzz::writeFile(dir + GAME_NAME, data, size);
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->loadGame();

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
    std::error_code ec;
    for (const char* kept : {".bad", ".bad.1", ".bad.2", ".bad.3", ".bad.4"}) {
        std::filesystem::remove(dir + GAME_NAME + kept, ec);
    }
    return 0;
}
