/*
 * Follows the start of the game from logo to title and out of it, by tap and by back key. The
 * screen is recognised in the frame dumps by the title's background texture: absent during the
 * logo, present on the title, absent again afterwards. The runs are headless and seeded, so events
 * and dumps can be tied to exact frame numbers.
 */
#include "e2e/HostProcess.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr const char* kTitleBackground = "tex=res/sprite/title/bg1.png";

TEST(GameStart, LogoThenTitleThenATapEntersTheGame)
{
    e2e::HostProcess p;
    const std::string script = p.script("220 tap 270 480\n");
    const e2e::HostResult r = p.run({"--headless", "--seed", "3", "--save-dir", p.dir(), "--frames", "240",
                                     "--script", script, "--dump-at", "0,209,210,240"});
    ASSERT_EQ(r.status, 0) << r.err;

    // The logo runs for 3.5 s: the title is built in frame 210, not before.
    EXPECT_EQ(r.dumpAt(0).find(kTitleBackground), std::string::npos) << r.dumpAt(0);
    // 3.5 s at 60 frames a second is 210 frames, so frame 209 is the last one without the title.
    EXPECT_EQ(r.dumpAt(209).find(kTitleBackground), std::string::npos) << r.dumpAt(209);
    EXPECT_NE(r.dumpAt(210).find(kTitleBackground), std::string::npos) << r.dumpAt(210);
    // The tap on the title left it for state 2.
    EXPECT_EQ(r.dumpAt(240).find(kTitleBackground), std::string::npos) << r.dumpAt(240);

    // The first start wrote a fresh save.
    std::error_code ec;
    // With an error code this call does not throw: a missing save gives a wrong size, and ec says
    // why.
    EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(p.dir()) / "RIVOREVIVA", ec), 409600u) << ec.message();
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
}

TEST(GameStart, BackKeyOnTheTitleEntersTheGameToo)
{
    e2e::HostProcess p;
    const std::string script = p.script("220 back\n");
    // Frame 219 is the last one before the key, and shows that the title was up to receive it.
    const e2e::HostResult r = p.run({"--headless", "--seed", "3", "--save-dir", p.dir(), "--frames", "230",
                                     "--script", script, "--dump-at", "219,230"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.dumpAt(219).find(kTitleBackground), std::string::npos);
    EXPECT_EQ(r.dumpAt(230).find(kTitleBackground), std::string::npos) << r.dumpAt(230);
}

} // namespace
