// The saving child of the kill test: saves states first, first+1, ... into
// the folder it is given, each state written into three fields spread over
// the image, until it is killed. It writes one byte to the ready pipe just
// before its first save.
//
//     save_loop_child DIR FIRST READY_FD

#include "data/GameFile.hpp"
#include "data/QuestSpecialChk.hpp"
#include "engine/Files.hpp"

#include <cstdlib>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        return 2;
    }
    engine::Files::setWritablePath(argv[1]);
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    const int readyFd = std::atoi(argv[3]);
    const char ready = 1;
    static_cast<void>(::write(readyFd, &ready, 1));
    ::close(readyFd);
    for (int n = std::atoi(argv[2]);; ++n) {
        save->setUserLv(n);
        save->setQel(n);
        QuestSpecialChk q = save->getQuestSpecialSave();
        q.word[4] = n;
        save->setQuestSpecialSave(q);
        save->saveGame();
    }
}
