// The troops screen on the real host, headless and seeded, from crafted
// saves: gifts in the dormitory until a character's name shows on the
// organizing page, the gift question left open while the screen is tapped,
// and the back key from every page.

#include "e2e/SavedRun.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "text/MainMenuTroopsText.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr const char* kTroops = "name=MainMenuTroops ";
constexpr const char* kLobby = "name=MainMenuBettle ";

/// A fresh save with the tutorials done and characters 0..4 in slots 0..4;
/// character 0 also sits in team 0. Then `edit`.
void writeCraftedSave(const e2e::HostProcess& p, const std::function<void(GameFile&)>& edit)
{
    e2e::writeSave(p, [&edit](GameFile& save) {
        for (int i = 0; i < 30; ++i) {
            save.setDummyInven(i, i < 5 ? i : -1);
        }
        for (int i = 0; i < 5; ++i) {
            DummyInfo d = save.getDummyInfo(i);
            std::snprintf(d.name, sizeof d.name, "Crafted%d", i);
            d.affection = 0;
            d.giftIdx = -1;
            d.nameOpen = 0;
            save.setDummyInfo(i, d);
        }
        if (edit) {
            edit(save);
        }
    });
}

using e2e::has;
using e2e::readSave;
using e2e::runSeeded;

/// Title, troops menu, dormitory page, character in column 0.
std::string intoDormitory()
{
    return "220 tap 270 480\n"
           "240 tap 135 53\n"
           "250 tap 394 765\n"
           "260 tap 56 580\n"
           "270 tap 200 800\n"; // closes the greeting
}

/// From frame `from`, `cycles` times: talk, close the talk box, the gift
/// button (shown only after a wish), and the popup's Yes when `answer`.
std::string talkAndGive(int from, int cycles, bool answer)
{
    std::string s;
    int f = from;
    for (int i = 0; i < cycles; ++i) {
        s += std::to_string(f) + " tap 460 410\n";
        s += std::to_string(f + 3) + " tap 200 800\n";
        s += std::to_string(f + 6) + " tap 460 290\n";
        if (answer) {
            s += std::to_string(f + 9) + " tap 201 322\n";
        }
        f += 12;
    }
    return s;
}

TEST(TroopsRoad, GiftsUntilAffection100ShowTheNameOnTheOrganizingPage)
{
    e2e::HostProcess p;
    writeCraftedSave(p, [](GameFile& s) {
        s.setTeam(0, 0, 0);
        DummyInfo d = s.getDummyInfo(0);
        d.affection = 98;
        s.setDummyInfo(0, d);
        for (int g = 0; g < 8; ++g) {
            s.setItemCnt(g, 40); // two gifts of 40 at most: 98 and 99 want 40 each
        }
    });
    const int cycles = 120;
    const int end = 280 + 12 * cycles;
    const std::string script = intoDormitory() + talkAndGive(280, cycles, true) +
                               std::to_string(end) + " tap 200 800\n" +     // a box, if one is open
                               std::to_string(end + 5) + " tap 460 230\n" + // the view's back button
                               std::to_string(end + 10) + " tap 302 765\n"; // organizing
    const e2e::HostResult r = runSeeded(p, script, end + 20, std::to_string(end + 20));
    ASSERT_EQ(r.status, 0) << r.err;
    GameFile& save = readSave(p);
    const DummyInfo d = save.getDummyInfo(0);
    EXPECT_EQ(d.affection, 100);
    EXPECT_EQ(d.nameOpen, 1);
    EXPECT_EQ(save.getQuestRepeatSave().word[0], 2);
    const std::string dump = r.dumpAt(end + 20);
    EXPECT_TRUE(has(dump, kTroops)) << dump;
    EXPECT_TRUE(has(dump, "text=\"Crafted0\"")) << dump;
}

TEST(TroopsRoad, TheGiftQuestionLeftOpenIgnoresTheScreen)
{
    e2e::HostProcess p;
    writeCraftedSave(p, [](GameFile& s) {
        for (int g = 0; g < 8; ++g) {
            s.setItemCnt(g, 10);
        }
    });
    // Never answered: once the question is open, every later talk, close and
    // gift tap lands on the open popup's screen and must do nothing.
    const int cycles = 80;
    const int taps = 280 + 12 * cycles;
    const int end = taps + 10;
    const e2e::HostResult r = runSeeded(p,
                                        intoDormitory() + talkAndGive(280, cycles, false) + std::to_string(taps) +
                                            " tap 460 160\n", // hide
                                        end, std::to_string(end));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dump = r.dumpAt(end);
    ASSERT_TRUE(has(dump, "tex=res/sprite/popup/popupBox.png pos=(270,480) size=404x440 vis=1")) << dump;
    // The view is still open, with its buttons and costume bar.
    EXPECT_TRUE(has(dump, "tex=res/sprite/mainUI/publicUI/btnMid.png pos=(460,410) size=96x56 vis=1")) << dump;
    EXPECT_TRUE(has(dump, "ColorLayer pos=(0,0) size=540x80 vis=1")) << dump;
    GameFile& save = readSave(p);
    const DummyInfo d = save.getDummyInfo(0);
    ASSERT_GE(d.giftIdx, 0);
    // The popup still asks for the gift the save wants, and nothing was given.
    char asked[160];
    std::snprintf(asked, sizeof asked, MainMenuTroopsText::getMsg(1), MainMenuTroopsText::getGiftName(d.giftIdx), 2);
    std::string line = asked;
    line.replace(line.find('\n'), 1, "\\n");
    EXPECT_TRUE(has(dump, "text=\"" + line + "\"")) << dump;
    EXPECT_EQ(d.affection, 0);
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(save.getItemCnt(g), 10) << g;
    }
}

TEST(TroopsRoad, BackLeavesEveryPageForTheLobby)
{
    e2e::HostProcess p;
    writeCraftedSave(p, nullptr);
    const e2e::HostResult r = runSeeded(p,
                                        "220 tap 270 480\n"
                                        "230 tap 135 53\n"  // organizing
                                        "240 back\n"
                                        "250 tap 135 53\n"
                                        "260 tap 104 450\n" // the inventory view
                                        "270 back\n"
                                        "280 tap 135 53\n"
                                        "290 tap 394 765\n" // dormitory list
                                        "300 back\n"
                                        "310 tap 135 53\n"
                                        "320 tap 484 765\n" // garage
                                        "330 back\n"
                                        "340 tap 135 53\n"
                                        "350 tap 394 765\n"
                                        "360 tap 56 580\n"  // the dormitory view
                                        "370 back\n"        // its greeting
                                        "380 back\n"        // the view
                                        "390 back\n",
                                        400, "235,245,265,275,295,305,325,335,375,385,395");
    ASSERT_EQ(r.status, 0) << r.err;
    for (long f : {235L, 265L, 295L, 325L, 375L, 385L}) {
        EXPECT_TRUE(has(r.dumpAt(f), kTroops)) << f;
    }
    for (long f : {245L, 275L, 305L, 335L, 395L}) {
        EXPECT_TRUE(has(r.dumpAt(f), kLobby)) << f;
        EXPECT_FALSE(has(r.dumpAt(f), kTroops)) << f;
    }
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
}

} // namespace
