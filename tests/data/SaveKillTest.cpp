// A save killed at any moment: a child process (tests/savechild) saves in a
// loop, each save a new state, and is killed with SIGKILL at seeded random moments. After every
// kill the file must load as one whole state the child saved (the last one,
// or the one before it), never defaults, never short, never the temporary
// file of the save that was cut.

#include "SaveTestSupport.hpp"

#include <chrono>
#include <cstdint>
#include <algorithm>
#include <random>

#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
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

/// Starts the saving child and returns once it is about to save.
pid_t startChild(const std::string& dir, int first)
{
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    std::string path = DUNMARE_SAVE_LOOP_CHILD;
    std::string firstArg = std::to_string(first);
    std::string fdArg = std::to_string(ready[1]);
    std::string dirArg = dir;
    char* argv[] = {path.data(), dirArg.data(), firstArg.data(), fdArg.data(), nullptr};
    pid_t child = -1;
    if (::posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        child = -1;
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

TEST_F(SaveKill, EveryKillLeavesAWholeSavedState)
{
    constexpr int kKills = 500;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300); // a slow sanitizer build takes about 75 s
    std::mt19937 rng(20261227);

    // Kills land anywhere in the first few saves of a child, whatever a save
    // costs in this build: the waits span three times a typical save.
    save->setUserLv(0);
    save->setQel(0);
    std::vector<std::chrono::steady_clock::duration> took;
    for (int k = 0; k < 11; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(save->saveGame());
        took.push_back(std::chrono::steady_clock::now() - t0);
    }
    std::nth_element(took.begin(), took.begin() + 5, took.end());
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(took[5] * 3).count();
    std::uniform_int_distribution<long> waitMicros(0, std::clamp<long>(span, 500, 20000));
    int last = 0;
    int leftovers = 0;
    int kills = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        const pid_t child = startChild(dir, last + 1);
        ASSERT_GT(child, 0) << "cannot start the saving child";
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
