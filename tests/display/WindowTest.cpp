// The game in its window, under a private Xvfb: the real host binary with the
// SDL2 backend and the software renderer, checked by its screenshots. A test
// that cannot get a display is skipped with the reason, never passed.
#include "ChildProcess.hpp"
#include "Screenshot.hpp"
#include "XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Window : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_x.start())
            GTEST_SKIP() << "no display for the window tests: " << m_x.error();
        m_dir = fs::temp_directory_path() / ("display_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "save");
    }
    void TearDown() override
    {
        m_x.stop();
        if (!m_dir.empty())
            fs::remove_all(m_dir);
    }

    /// Runs the host in a window on the private display; `env` comes last
    /// and replaces what is set before.
    ChildResult host(std::vector<std::string> args, double timeout = 90, const std::vector<std::string>& env = {}) const
    {
        std::vector<std::string> argv{DUNMARE_HOST_BIN, "--software", "--seed", "7", "--save-dir",
                                      (m_dir / "save").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> vars{"DISPLAY=" + m_x.display(), "SDL_AUDIODRIVER=dummy",
                                      "XDG_DATA_HOME=" + m_dir.string(),
                                      "LSAN_OPTIONS=suppressions=" DUNMARE_SOURCE_DIR "/tests/display/lsan.supp"};
        vars.insert(vars.end(), env.begin(), env.end());
        return runChild(argv, vars, timeout);
    }

    std::string file(const std::string& name) const { return (m_dir / name).string(); }
    std::string script(const std::string& text) const
    {
        const std::string path = file("script.txt");
        std::ofstream(path) << text;
        return path;
    }

    /// Window frames with a screenshot of the last one.
    Screenshot shoot(int frames, const std::string& name, const std::vector<std::string>& more = {}) const
    {
        std::vector<std::string> args{"--frames", std::to_string(frames), "--screenshot", file(name)};
        args.insert(args.end(), more.begin(), more.end());
        const ChildResult r = host(args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_FALSE(r.timedOut);
        return Screenshot::load(file(name));
    }

    XvfbDisplay m_x;
    fs::path m_dir;
};

bool white(std::uint32_t c) { return c == 0xFFFFFF; }
bool black(std::uint32_t c) { return c == 0x000000; }

} // namespace

TEST_F(Window, OpensAtTheDesignSizeAndDrawsAPicture)
{
    const Screenshot s = shoot(30, "first.png", {"--demo"});
    ASSERT_GT(s.w, 0) << "no screenshot written";
    EXPECT_EQ(s.w, 540);
    EXPECT_EQ(s.h, 960);
    // Not blank: a real picture has many colours and no single one everywhere.
    EXPECT_GT(s.distinctColours(0, 0, s.w, s.h), 16u);
    EXPECT_LT(s.count(0, 0, s.w, s.h, [&](std::uint32_t c) { return c == (s.at(0, 0) & 0xFFFFFF); }), s.w * s.h * 9 / 10);
}

TEST_F(Window, DemoSceneCountsATapMadeThroughTheWindowsMouse)
{
    const Screenshot before = shoot(40, "untapped.png", {"--demo"});
    // The button sits at the centre; each tap counts up the number at (270, 620).
    const Screenshot after = shoot(40, "tapped.png", {"--demo", "--script", script("5 tap 270 480\n")});
    ASSERT_GT(before.w, 0);
    ASSERT_GT(after.w, 0);
    // The counter (design 200..340 x 580..660 = window rows 300..380 at scale 1).
    EXPECT_GT(after.differences(before, 200, 300, 140, 80), 50) << "the count did not change";
    // Elsewhere the same frame shows the same picture: the run is deterministic.
    EXPECT_EQ(after.differences(before, 300, 0, 240, 200), 0);
}

TEST_F(Window, TheGameShowsItsTitleAfterTheLogoAndATapMovesOn)
{
    // 1.5 s in: the logo's white screen with the black bar at mid-height, right half.
    const Screenshot logo = shoot(90, "logo.png");
    ASSERT_GT(logo.w, 0);
    EXPECT_GT(logo.count(0, 0, 540, 960, white), 540 * 960 / 2);
    EXPECT_GT(logo.count(270, 466, 270, 20, black), 270 * 8 * 9 / 10);
    EXPECT_EQ(logo.count(0, 466, 260, 20, black), 0);
    // The logo plays 3.5 s (210 frames); the title is up by frame 240.
    const Screenshot title = shoot(240, "title.png");
    ASSERT_GT(title.w, 0);
    EXPECT_EQ(title.w, 540);
    EXPECT_EQ(title.h, 960);
    EXPECT_GT(title.distinctColours(0, 0, title.w, title.h), 16u);
    // The title text: white glyphs in a thick black outline, centred on design y 870
    // (window rows 40..140).
    EXPECT_GT(title.count(40, 40, 460, 100, white), 800);
    EXPECT_GT(title.count(40, 40, 460, 100, black), 800);
    // The first touch opens the next state (on a fresh save the tutorial battle).
    const Screenshot next = shoot(300, "next.png", {"--script", script("250 tap 270 480\n")});
    ASSERT_GT(next.w, 0);
    EXPECT_GT(next.differences(title, 0, 0, 540, 960), 540 * 960 / 5);
    EXPECT_GT(next.distinctColours(0, 0, next.w, next.h), 16u);  // a picture, not an empty screen
}

TEST_F(Window, BackKeyClosesTheDemoAndStatsReportTheRenderTime)
{
    const ChildResult r = host({"--demo", "--frames", "150", "--stats"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // e.g. "stats: 60.0 fps | frame 16.67 ms | work 1.20 ms (max 3.10) | render 1.10 ms (present ...".
    const std::size_t at = r.output.find("stats: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
    std::printf("window %s\n", line.c_str());
    double fps = 0, frame = 0, work = 0, render = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "stats: %lf fps | frame %lf ms | work %lf ms", &fps, &frame, &work), 3) << line;
    const std::size_t renderAt = line.find("render ");
    ASSERT_NE(renderAt, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + renderAt, "render %lf ms", &render), 1) << line;
    EXPECT_GT(fps, 0);
    EXPECT_GT(frame, 0);
    EXPECT_LE(render, work + 1e-9);  // the rendering is part of the frame's work

    // Back at frame 10 ends the demo: no dump of frame 600 is ever printed.
    const ChildResult back = host({"--demo", "--frames", "600", "--dump-at", "5,600", "--script", script("10 back\n")});
    EXPECT_EQ(back.exitCode, 0) << back.output;
    EXPECT_NE(back.output.find("== frame 5"), std::string::npos) << back.output;
    EXPECT_EQ(back.output.find("== frame 600"), std::string::npos) << "the back key did not end the demo";
}

TEST_F(Window, LogsAsTheHeadlessHostAndAMissingSoundCardInOneLineOfItsOwn)
{
    // SDL's own choice of audio driver: on a machine without a sound card
    // ALSA would print its errors around the game's line.
    const ChildResult r = host({"--frames", "30"}, 90, {"SDL_AUDIODRIVER="});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
    const std::string save = (m_dir / "save" / "RIVOREVIVA").string();
    EXPECT_NE(r.output.find("W/[GameFile] Not File!\nI/[GameFile] No save found at " + save +
                            ": starting a new game, saved there\n"),
              std::string::npos)
        << r.output;
}
