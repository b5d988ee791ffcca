/*
 * Prepares a host run in a scratch directory, plays it and reads its save back. The test process
 * has one GameFile object, so writing and reading both point the engine's writable path at that
 * directory and reset the object first. A test writes the save, runs the host, then reads; the
 * reference it gets is to the shared object, which the next write or read changes.
 */
#include "e2e/SavedRun.hpp"

#include "data/GameFile.hpp"

#include "engine/Files.hpp"

#include <gtest/gtest.h>

namespace e2e {

void writeSave(const HostProcess& p, const std::function<void(GameFile&)>& edit)
{
    engine::Files::setWritablePath(p.dir() + "/");
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->setTutoreal(-1);
    if (edit) {
        edit(*save);
    }
    // A failed ASSERT returns from this function only: the test is marked failed but still goes on
    // to its run.
    ASSERT_TRUE(save->saveGame());
}

GameFile& readSave(const HostProcess& p)
{
    engine::Files::setWritablePath(p.dir() + "/");
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->loadGame();
    return *save;
}

HostResult runSeeded(const HostProcess& p, const std::string& script, const std::string& frames,
                     const std::string& dumps, const std::vector<std::string>& more)
{
    std::vector<std::string> args = {"--headless", "--seed", "7"};
    args.insert(args.end(), more.begin(), more.end());
    for (const std::string& a : {std::string("--save-dir"), p.dir(), std::string("--frames"), frames,
                                 std::string("--script"), p.script(script), std::string("--dump-at"), dumps})
        args.push_back(a);
    return p.run(args);
}

HostResult runSeeded(const HostProcess& p, const std::string& script, long frames, const std::string& dumps,
                     const std::vector<std::string>& more)
{
    return runSeeded(p, script, std::to_string(frames), dumps, more);
}

bool has(const std::string& dump, std::string_view what) { return dump.find(what) != std::string::npos; }

} // namespace e2e
