// A gift code typed into the options screen's field in the window: the tap
// starts SDL's text input, the script's text arrives as SDL text events, Enter
// ends the typing and OK redeems the code.
#include "ChildProcess.hpp"
#include "XvfbDisplay.hpp"

#include "data/GameFile.hpp"
#include "text/MainMenuOptionDate.hpp"

#include "engine/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(GiftCodeWindow, TypedWithALineBreakAndRedeemed)
{
    XvfbDisplay x;
    if (!x.start())
        GTEST_SKIP() << "no display for the window tests: " << x.error();
    const fs::path dir = fs::temp_directory_path() / ("giftwindow_" + std::to_string(::getpid()));
    fs::create_directories(dir / "save");
    engine::Files::setWritablePath((dir / "save").string() + "/");
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->setTutoreal(-1);
    save->setQel(0);
    ASSERT_TRUE(save->saveGame());

    const std::string code = MainMenuOptionDate::getCode(4);
    const std::string script = (dir / "script.txt").string();
    std::ofstream(script) << "220 tap 270 480\n"  // into the hub
                             "240 tap 495 53\n"   // options
                             "260 tap 292 510\n"  // the field: text input starts
                          << "262 text " << code.substr(0, 4) << "\\n" << code.substr(4) << "\n"
                          << "264 key 35\n"       // Enter: typing ends
                             "270 tap 293 465\n"; // OK
    const ChildResult r = runChild({DUNMARE_HOST_BIN, "--software", "--seed", "7", "--save-dir", (dir / "save").string(),
                                    "--frames", "280", "--script", script, "--dump-at", "266,280"},
                                   {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir.string(),
                                    "LSAN_OPTIONS=suppressions=" DUNMARE_SOURCE_DIR "/tests/display/lsan.supp"},
                                   90);
    x.stop();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::size_t typed = r.output.find("EditBox text=\"" + code + "\"");
    const std::size_t second = r.output.find("== frame 280");
    EXPECT_LT(typed, second) << r.output;
    EXPECT_NE(r.output.find("사전예약 : 2000QEL", second), std::string::npos) << r.output;

    save->resetToDefaults();
    save->loadGame();
    EXPECT_EQ(save->getGiftCode(4), 1);
    EXPECT_EQ(save->getQel(), 2000);
    fs::remove_all(dir);
}

} // namespace
