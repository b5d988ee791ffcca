// The options and missions screens on the real host, headless and seeded:
// gift codes typed through the script's text event, the switches, the
// requests the Java side sees, and mission claims on a crafted save.

#include "e2e/SavedRun.hpp"

#include "data/GameFile.hpp"
#include "data/QuestRepeatChk.hpp"
#include "data/QuestStageChk.hpp"
#include "text/MainMenuOptionDate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::has;
using e2e::readSave;
using e2e::runSeeded;
using e2e::writeSave;

// The position is part of the match, so the same words elsewhere on the screen do not count as a
// toast.
std::string toast(const std::string& text) { return "Label text=\"" + text + "\" pos=(270,480)"; }

// By frame 220 the logo has given way to the title, so this tap enters the hub. Every script here
// starts with it and schedules its own events later.
constexpr const char* kIntoTheHub = "220 tap 270 480\n";

// Types one code per visit to the options screen and checks the toast and the box ten frames into
// that visit, then checks the totals in the save once the host has exited. A paid code empties the
// box, while a refused one stays in it.
TEST(OptionRoad, GiftCodesTypedThroughTheScript)
{
    struct Press {
        std::string typed; // "" presses OK on an empty box
        std::string toast;
        std::string boxAfter;
    };
    // Used for two presses in a row: the first pays, the second must be refused with the empty-box
    // message and leave the code standing in the box.
    const std::string b = MainMenuOptionDate::getTop20Code(11);
    // The doubled backslashes put escapes, not raw bytes, into the script, so a typed newline
    // cannot split the event line. In the V9F row the newline falls between the bytes EA B0 and
    // 80; the expected 가 shows that it is dropped and the character is joined again.
    const std::vector<Press> presses = {
        {"", "선물코드를 입력해주세요.", ""},
        {b, "TOP 10 : 7,000QEL, 지원사격 100, 연사 100, 게임머니 5만", ""},
        {b, "선물코드를 입력해주세요.", b},
        {MainMenuOptionDate::getCode(19), "지급된 코드입니다.", ""},
        {MainMenuOptionDate::getCode(508), "", ""},
        {MainMenuOptionDate::getCode(250), "", ""},
        {"va2fvlnsz", "잘못된 선물코드입니다.", "va2fvlnsz"},
        {"VA2F\\nVLNSZ", "사전예약 : 2000QEL, 지원사격 20, 연사 20", ""},
        {"V9F\\xEA\\xB0\\n\\x80PU", "잘못된 선물코드입니다.", "V9F가PU"},
        {"QQQQQQQQQ", "잘못된 선물코드입니다.", "QQQQQQQQQ"},
    };
    // Each press on a new options screen (via the lobby), so every box starts empty.
    std::string script = kIntoTheHub;
    std::string dumps;
    // Visit i starts at 300 + 100 * i and is dumped ten frames later. For i = 2 that means lobby
    // at 500, options at 502, box at 504, text at 506, OK at 508 and the dump at 510.
    long frame = 300;
    for (const Press& p : presses) {
        script += std::to_string(frame) + " tap 45 53\n" + std::to_string(frame + 2) + " tap 495 53\n";
        if (!p.typed.empty()) {
            script += std::to_string(frame + 4) + " tap 292 510\n" + std::to_string(frame + 6) + " text " + p.typed + "\n";
        }
        script += std::to_string(frame + 8) + " tap 293 465\n";
        dumps += (dumps.empty() ? "" : ",") + std::to_string(frame + 10);
        frame += 100;
    }
    e2e::HostProcess host;
    // Starting from zero makes the totals checked at the end exactly what the codes paid.
    writeSave(host, [](GameFile& s) {
        s.setQel(0);
        s.setItemCnt(10, 0);
        s.setItemCnt(11, 0);
    });
    const e2e::HostResult r = runSeeded(host, script, frame, dumps);
    ASSERT_EQ(r.status, 0) << r.err;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(presses[i].typed);
        // Must stay in step with the start frame, the spacing and the dump offset used when the
        // script was built.
        const std::string dump = r.dumpAt(310 + 100 * static_cast<long>(i));
        EXPECT_TRUE(has(dump, toast(presses[i].toast))) << dump;
        EXPECT_TRUE(has(dump, "EditBox text=\"" + presses[i].boxAfter + "\"")) << dump;
    }
    EXPECT_EQ(r.err.find("VA2F"), std::string::npos) << "typed codes are never logged";

    GameFile& save = readSave(host);
    EXPECT_EQ(save.getGiftCode(19), 1);
    EXPECT_EQ(save.getGiftCode(508), 1);
    EXPECT_EQ(save.getGiftCode(250), 1);
    EXPECT_EQ(save.getGiftCode(4), 1);
    // 7000 comes from the first press of b and 2000 from the VA2F code; the rest belongs to the
    // three codes taken by index. Paying b twice would raise the sum by another 7000.
    EXPECT_EQ(save.getQel(), 7000 + 44700 + 2000);
    EXPECT_EQ(save.getItemCnt(10), 100 + 30 + 20);
    EXPECT_EQ(save.getItemCnt(11), 100 + 30 + 20);
}

// The switches are checked in the save after the host has exited, the requests through the lines
// the host writes to stderr.
TEST(OptionRoad, SwitchesAreSavedAndRequestsReachTheJavaSide)
{
    e2e::HostProcess host;
    // Two different counts, so the ranking line also shows that the areas are not swapped.
    writeSave(host, [](GameFile& s) {
        s.setRescueStageCnt(0, 12);
        s.setRescueStageCnt(1, 3);
    });
    const e2e::HostResult r = runSeeded(host,
                                        std::string(kIntoTheHub) +
                                            "240 tap 495 53\n"  // options
                                            "260 tap 56 633\n"  // sound off
                                            "270 tap 142 633\n" // vibration off
                                            "280 tap 244 633\n" // community page
                                            "290 tap 324 633\n" // the hidden backup button
                                            "300 tap 486 633\n", // the hidden ranking button
                                        310, "310");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.err, "community page opened")) << r.err;
    EXPECT_TRUE(has(r.err, "save backup requested"));
    EXPECT_TRUE(has(r.err, "ranking submitted: suspiciousArea 12, intelligenceArea 3"));
    GameFile& save = readSave(host);
    EXPECT_EQ(save.getSetup(0), 0);
    EXPECT_EQ(save.getSetup(1), 0);
}

// Covers the three mission tabs in one run: repeated claims on a normal row until it is refused, a
// repeat goal of zero, and a stage mission claimed once. Rows are reached by their spacing, so row
// 1 is at 644 - 77 = 567.
TEST(OptionRoad, MissionClaimsOnACraftedSave)
{
    e2e::HostProcess host;
    writeSave(host, [](GameFile& s) {
        s.setQel(0);
        QuestRepeatChk g = s.getQuestRepeatChk();
        // Progress 0 against goal 0 would pass a plain "reached" comparison, so this row shows
        // that a zero goal is refused.
        g.word[0] = 0; // a damaged goal: never claimable
        s.setQuestRepeatChk(g);
        QuestStageChk p = s.getQuestStageSave();
        // Sets the progress only; the claim itself is recorded separately and checked through
        // getQuestStageChk at the end.
        p.threeStar[1][0][0] = 1;
        s.setQuestStageSave(p);
    });
    // Rows sit 77 apart from y 644 down; tabs are title slots 0..2.
    const e2e::HostResult r = runSeeded(host,
                                        std::string(kIntoTheHub) +
                                            "240 tap 405 53\n"   // missions, normal tab
                                            "250 tap 200 644\n"  // row 0, three times, then refused
                                            "260 tap 200 644\n"
                                            "270 tap 200 644\n"
                                            "280 tap 200 644\n"
                                            "300 tap 394 765\n"  // repeat tab
                                            "310 tap 200 644\n"  // row 0: goal 0
                                            "320 tap 484 765\n"  // stage tab
                                            "330 tap 200 567\n"  // row 1
                                            "400 tap 200 567\n", // again: refused
                                        410, "290,315,410");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(290), toast("미션 조건을 만족해주세요."))) << r.dumpAt(290);
    EXPECT_TRUE(has(r.dumpAt(315), "Label text=\"0/0\"")) << r.dumpAt(315);
    EXPECT_TRUE(has(r.dumpAt(315), toast("미션 조건을 만족해주세요.")));
    EXPECT_TRUE(has(r.dumpAt(410), toast("미션 조건을 만족해주세요.")));
    GameFile& save = readSave(host);
    // The balance started at 0, so 420 is everything the claims paid. A refused tap that still
    // paid would raise it.
    EXPECT_EQ(save.getQel(), 300 + 120);
    EXPECT_EQ(save.getQuestStageChk().threeStar[1][0][0], 1);
}

} // namespace
