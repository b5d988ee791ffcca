// `make play`'s script: a window where there is a display; where there is
// none, a plain message and the window on a virtual display with a picture,
// or a headless run when Xvfb is missing too.
#include "ChildProcess.hpp"
#include "XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The build directory comes first, as the script's own argument, and the options after it are the
// game's. A test can therefore append its own flags to the returned list.
std::vector<std::string> playArgs(const fs::path& save)
{
    return {"/bin/bash", DUNMARE_SOURCE_DIR "/tools/play.sh", DUNMARE_BINARY_DIR, "--frames", "30", "--seed", "3",
            "--save-dir", save.string()};
}

// The process id keeps test programs running side by side apart, and the prefix separates the
// tests within one: "play_virtual_" in process 412 gives play_virtual_412. A directory that
// already exists is accepted as it stands, with whatever is in it.
fs::path scratch(const char* what)
{
    const fs::path dir = fs::temp_directory_path() / (std::string(what) + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(PlayScript, WithoutADisplayPlaysOnAVirtualOneAndKeepsAPicture)
{
    // Asked before the scratch directory is made, so a skipped test leaves nothing behind.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth)";
    const fs::path dir = scratch("play_virtual_");
    std::vector<std::string> args = playArgs(dir);
    const std::string shot = (dir / "shot.png").string();
    args.insert(args.end(), {"--software", "--screenshot", shot});
    // Both display variables are set to empty, so the script takes its no-display path even when
    // the tests run from a desktop session.
    const ChildResult r = runChild(args,
                                   {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_AUDIODRIVER=dummy",
                                    "LSAN_OPTIONS=suppressions=" DUNMARE_SOURCE_DIR "/tests/display/lsan.supp"},
                                   60);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("the save is " + (dir / "RIVOREVIVA").string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("no display (DISPLAY and WAYLAND_DISPLAY are not set)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("playing 30 frames in a window on a virtual display"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("look at " + shot), std::string::npos) << r.output;
    // This file_size overload throws when the file does not exist, so a picture that was never
    // written fails the test here as well as an empty one.
    EXPECT_GT(fs::file_size(shot), 0u);
    fs::remove_all(dir);
}

TEST(PlayScript, WithoutADisplayOrXvfbSaysItRunsHeadlessAndDrawsNothing)
{
    const fs::path dir = scratch("play_nodisplay_");
    std::vector<std::string> args = playArgs(dir);
    args.push_back("--software"); // a window flag, left out of the headless run
    // With this PATH no program can be found by name, which hides an installed xvfb-run. It is
    // also why playArgs names bash by its full path.
    const ChildResult r = runChild(args, {"DISPLAY=", "WAYLAND_DISPLAY=", "PATH=/nonexistent"}, 60);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("xvfb-run is missing"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("running the game headless instead: 30 frames as fast as they go, drawing nothing"),
              std::string::npos)
        << r.output;
    fs::remove_all(dir);
}

TEST(PlayScript, OpensTheWindowWhenThereIsADisplay)
{
    XvfbDisplay x;
    // The server lives as long as x: its destructor stops it at the end of the test, so the
    // display outlasts the child that draws on it.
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
    // The no-display message must be absent, which shows that the script took the display it was
    // given and did not fall back to a virtual one.
    EXPECT_EQ(r.output.find("no display"), std::string::npos) << r.output;
    fs::remove_all(dir);
}

TEST(PlayScript, TheHostItselfSaysHowToSeeTheGameWithoutADisplay)
{
    const fs::path dir = scratch("host_nodisplay_");
    // The host is started directly here, without the script. SDL_VIDEODRIVER is emptied too, so a
    // driver chosen in the tester's environment is not inherited.
    const ChildResult r = runChild({DUNMARE_HOST_BIN, "--frames", "5", "--save-dir", dir.string()},
                                   {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 60);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The whole output is compared, not searched, so a single extra line from a library fails the
    // test.
    EXPECT_EQ(r.output,
              "dunmare: cannot open the game window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n"
              "dunmare: to see the game without a display, run it under Xvfb and take a picture:\n"
              "  xvfb-run -a dunmare --frames 240 --screenshot shot.png\n"
              "dunmare: or play it without drawing, with --headless\n")
        << "no window nobody sees, no complaint of SDL's drivers";
    fs::remove_all(dir);
}
