// `make play`'s script: a window where there is a display, and a plain
// message (then a headless run) where there is none.
#include "ChildProcess.hpp"
#include "XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> playArgs(const fs::path& save)
{
    return {"/bin/bash", DUNMARE_SOURCE_DIR "/tools/play.sh", DUNMARE_BINARY_DIR, "--frames", "30", "--seed", "3",
            "--save-dir", save.string()};
}

fs::path scratch(const char* what)
{
    const fs::path dir = fs::temp_directory_path() / (std::string(what) + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(PlayScript, SaysPlainlyThatThereIsNoDisplayAndRunsHeadless)
{
    const fs::path dir = scratch("play_nodisplay_");
    const ChildResult r = runChild(playArgs(dir), {"DISPLAY=", "WAYLAND_DISPLAY="}, 60);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("No display found"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("headless"), std::string::npos) << r.output;
    fs::remove_all(dir);
}

TEST(PlayScript, OpensTheWindowWhenThereIsADisplay)
{
    XvfbDisplay x;
    if (!x.start())
        GTEST_SKIP() << "no display for the window: " << x.error();
    const fs::path dir = scratch("play_window_");
    // The software renderer: the GPU probe would load Mesa, whose unloaded
    // driver's allocations the sanitizer build cannot tell from ours.
    std::vector<std::string> args = playArgs(dir);
    args.push_back("--software");
    const ChildResult r = runChild(args,
                                   {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy",
                                    "LSAN_OPTIONS=suppressions=" DUNMARE_SOURCE_DIR "/tests/display/lsan.supp"},
                                   60);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("window 540x960"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("No display"), std::string::npos) << r.output;
    fs::remove_all(dir);
}
