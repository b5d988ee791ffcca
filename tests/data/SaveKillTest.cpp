// A save killed at any moment: a child process saves in a loop, each save a
// new state, and is killed with SIGKILL at seeded random moments. After every
// kill the file must load as one whole state the child saved (the last one,
// or the one before it), never defaults, never short, never the temporary
// file of the save that was cut.

#include "SaveTestSupport.hpp"

#include <chrono>
#include <cstdint>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveKill : public savetest::SaveFixture {};

/// The state number a loaded image holds, or -1 when its three copies
/// (spread over the image) disagree.
int stateOf(const GameFile& save)
{
    const SaveData& d = save.getSaveData();
    const int n = d.userLv;
    return d.qel == n && d.questSpecialSave.word[4] == n ? n : -1;
}

/// What the child runs until it is killed: saves states first, first+1, ...
[[noreturn]] void saveForever(GameFile* save, int first)
{
    for (int n = first;; ++n) {
        save->setUserLv(n);
        save->setQel(n);
        QuestSpecialChk q = save->getQuestSpecialSave();
        q.word[4] = n;
        save->setQuestSpecialSave(q);
        save->saveGame();
    }
}

TEST_F(SaveKill, EveryKillLeavesAWholeSavedState)
{
    constexpr int kKills = 500;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    std::mt19937 rng(20261227);
    // Up to 3 ms: a few saves' worth, so kills land in every phase of one.
    std::uniform_int_distribution<int> waitMicros(0, 3000);

    save->setUserLv(0);
    save->setQel(0);
    ASSERT_TRUE(save->saveGame());
    int last = 0;
    int leftovers = 0;
    int kills = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            saveForever(save, last + 1);
        }
        ::usleep(static_cast<useconds_t>(waitMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child saves until it is killed";

        leftovers += exists("RIVOREVIVA.tmp") ? 1 : 0;
        ASSERT_EQ(savetest::readBytes(path()).size(), kSaveFileSize) << "kill " << kills;
        save->resetToDefaults();
        logs.clear();
        save->loadGame();
        const int n = stateOf(*save);
        ASSERT_GE(n, last) << "kill " << kills << ": a whole state at least as new as the last one read";
        ASSERT_FALSE(exists("RIVOREVIVA.bad")) << "kill " << kills;
        ASSERT_FALSE(exists("RIVOREVIVA.tmp")) << "kill " << kills << ": the load removes the leftover";
        last = n;
    }
    EXPECT_EQ(kills, kKills) << "ran out of time";
    EXPECT_GT(last, 0) << "the child never finished a save";
    // The moments are random, so say how often a kill cut a save mid-way.
    RecordProperty("leftoverTemporaryFiles", leftovers);
    RecordProperty("statesSaved", last);
}

} // namespace
