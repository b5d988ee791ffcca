// The first start on the real host, headless and seeded: from a fresh save
// the logo, the title and the training battle lead into the hub, whose tour
// walks the six menus one touch a line; the tour skipped on its first line in
// English; and a game stopped mid-tour that starts the tour again.

#include "e2e/HostProcess.hpp"

#include "data/GameFile.hpp"

#include "engine/Files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kLobby = "name=MainMenuBettle ";
constexpr const char* kScreens[6] = {"name=MainMenuBettle ", "name=MainMenuTroops ", "name=MainMenuFactory ",
                                     "name=MainMenuShop ",   "name=MainMenuMission ", "name=MainMenuOption "};
constexpr const char* kBox = "tex=res/sprite/mainUI/menuTroops/airInfoBox2.png";
constexpr const char* kSkipButton = "tex=res/sprite/mainUI/publicUI/skip.png";
constexpr const char* kBattle = "TileMap tex=res/sprite/shooting/mapList/";
constexpr const char* kProcureList = "TableView pos=(94,236) size=347x97 vis=1 op=255\n";

/// The lines as the box shows them.
const char* const kLines[22] = {
    "훈련은 잘 받으셨어요?",
    "그럼 이제 메뉴들을 하나씩 둘러볼까요?",
    "첫번째로 보이는 메뉴가 전투 메뉴에요.",
    "방어, 공격, 더미구출은 클리어할 때마다 각각 다른 아이템을 얻을 수 있어요.",
    "조달을 위해 창고로 보낸 팀은 전투에 참여할 수 없어요.",
    "조달은 다른 팀으로 정해진 횟수만큼 전투에서 승리하면 완료돼요.",
    "물음표 아이콘을 누르면 클리어해야 할 스테이지를 확인할 수 있어요.",
    "다음은 부대 메뉴에요.",
    "부대 메뉴에서는 팀 편성, 더미들의 상태와 코스튬, 보유한 아이템을 확인할 수 있어요.",
    "다음은 공장 메뉴에요.",
    "공장 메뉴에서는 전투기와 더미, 장비를 강화하거나 더미를 리셋할 수 있어요.",
    "장비는 장착하지 않아도 보유하기만 하면 더미의 수치에 더해져요.",
    "더미를 리셋하면 수치가 크게 낮아지지만, 일부 능력치가 오르고 레벨 1로 돌아가요.",
    "너무 일찍 리셋하면 오히려 능력치가 떨어질 수 있으니 조심하세요.",
    "다음은 상점 메뉴에요.",
    "상점메뉴에서는 각종 전투에 도움이 되는 아이템 및 QEL, 게임머니로의 환전등이 가능해요.",
    "다음은 미션 메뉴에요.",
    "미션을 클리어하면 보상을 받을 수 있어요.",
    "마지막으로 옵션 메뉴에요.",
    "옵션 메뉴에서는 커뮤니티, 도움말, 각종 설정을 이용할 수 있어요.",
    "선물코드를 받으셨다면 이곳에서 입력해 주세요.",
    "그럼 이제 전투를 시작해 볼까요!?!?",
};
/// The menu each line is shown on.
constexpr int kMenuOfLine[22] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5};

/// Title, then the training battle from its first step to the exit button;
/// the hub is up by frame 4600.
const std::string kTrainingBattle = [] {
    std::string s = "220 tap 270 480\n";
    for (int i = 0; i < 14; ++i) {
        s += std::to_string(300 + 20 * i) + " tap 270 400\n"; // the steps before the battle
    }
    return s + "4400 tap 420 200\n" // result: the exit button waits for the guide
               "4480 tap 270 400\n"
               "4500 tap 270 400\n"
               "4580 tap 420 200\n"; // exit: the hub
}();
constexpr int kTourStart = 4700;

GameFile& readSave(const e2e::HostProcess& p)
{
    engine::Files::setWritablePath(p.dir() + "/");
    GameFile* save = GameFile::callFile();
    save->resetToDefaults();
    save->loadGame();
    return *save;
}

e2e::HostResult play(const e2e::HostProcess& p, const std::string& script, int frames, const std::string& dumps,
                     const std::string& language = "0")
{
    return p.run({"--headless", "--seed", "7", "--lang", language, "--save-dir", p.dir(), "--frames",
                  std::to_string(frames), "--script", p.script(script), "--dump-at", dumps});
}

bool has(const std::string& dump, const std::string& what) { return dump.find(what) != std::string::npos; }
bool shows(const std::string& dump, const char* line) { return has(dump, std::string("text=\"") + line + "\""); }

/// Content offset of the procurement team list in a dump ("" if not shown).
std::string procureListOffset(const std::string& dump)
{
    const auto at = dump.find(kProcureList);
    if (at == std::string::npos) {
        return "";
    }
    const auto pos = dump.find("pos=(", at + std::string(kProcureList).size());
    return dump.substr(pos, dump.find(')', pos) - pos + 1);
}

TEST(HubTourRoad, FreshSaveTrainingBattleThenTwentyTwoTouchesIntoTheLobby)
{
    e2e::HostProcess p;
    // Each touch lands on a control that would act if its screen were live.
    const char* const touches[22] = {
        "tap 270 538",  // 0: a stage row of the lobby
        "tap 315 53",   // 1: the shop's bottom box
        "tap 394 765",  // 2: the attack slot of the title strip
        "tap 400 400",  // 3: -> the procurement page
        "tap 361 189",  // 4: its start button
        "drag 400 280 200 280 10", // 5: the team list, towards team 1
        "tap 400 400",  // 6: -> troops
        "tap 173 651",  // 7: team button 1
        "tap 400 400",  // 8: -> factory
        "tap 272 928",  // 9: the key shortcut
        "tap 400 400", "tap 400 400", "tap 400 400",
        "tap 400 400",  // 13: -> shop
        "tap 270 200",  // 14: buy the first package
        "tap 400 400",  // 15: -> missions
        "tap 200 602",  // 16: a mission row
        "tap 400 400",  // 17: -> options
        "tap 56 633",   // 18: the sound switch
        "tap 400 400", "tap 400 400",
        "tap 400 400",  // 21: the end
    };
    std::string script = kTrainingBattle;
    std::string dumps = std::to_string(kTourStart - 10);
    for (int i = 0; i < 22; ++i) {
        const int frame = kTourStart + 20 * i;
        script += std::to_string(frame) + " " + touches[i] + "\n";
        dumps += "," + std::to_string(frame + 15);
    }
    const int end = kTourStart + 20 * 21;
    script += std::to_string(end + 80) + " tap 270 538\n"   // the lobby is live: a stage row
              + std::to_string(end + 100) + " tap 270 358\n"; // and the team page's start
    dumps += "," + std::to_string(end + 70) + "," + std::to_string(end + 120);
    const e2e::HostResult r = play(p, script, end + 120, dumps);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    const std::string first = r.dumpAt(kTourStart - 10);
    EXPECT_TRUE(has(first, kLobby)) << first;
    EXPECT_TRUE(shows(first, kLines[0]));
    EXPECT_TRUE(has(first, kSkipButton));
    const std::string listAtRest = procureListOffset(r.dumpAt(kTourStart + 20 * 3 + 15));
    ASSERT_FALSE(listAtRest.empty());
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE("after touch " + std::to_string(i + 1));
        const std::string d = r.dumpAt(kTourStart + 20 * i + 15);
        EXPECT_TRUE(shows(d, kLines[i + 1])) << d;
        EXPECT_TRUE(has(d, kScreens[kMenuOfLine[i + 1]]));
        EXPECT_TRUE(has(d, kBox));
        if (i + 1 >= 4 && i + 1 <= 6) {
            EXPECT_TRUE(has(d, "menuCur.png pos=(251,680)")) << "the cursor on the procurement slot";
            EXPECT_EQ(procureListOffset(d), listAtRest) << "the team list does not scroll";
        }
    }
    const std::string ended = r.dumpAt(end + 15);
    EXPECT_TRUE(has(ended, kLobby)) << ended;
    EXPECT_FALSE(has(ended, kScreens[5]));
    EXPECT_TRUE(has(r.dumpAt(end + 15), "menuCur.png pos=(251,733)"));
    EXPECT_FALSE(has(r.dumpAt(end + 70), kBox)) << "the guide has left";
    EXPECT_FALSE(has(r.dumpAt(end + 70), kSkipButton));
    EXPECT_TRUE(has(r.dumpAt(end + 120), kBattle)) << r.dumpAt(end + 120);

    GameFile& save = readSave(p);
    EXPECT_EQ(save.getTutoreal(), -1);
    EXPECT_EQ(save.getProcureTeamIdx(0), -1) << "no procurement started";
    EXPECT_EQ(save.getQel(), 0) << "no package bought";
    EXPECT_EQ(save.getSetup(0), 1) << "the sound stays on";
}

TEST(HubTourRoad, SkippedOnTheFirstLineInEnglish)
{
    e2e::HostProcess p;
    const std::string script = kTrainingBattle + std::to_string(kTourStart) + " tap 60 800\n" +
                               std::to_string(kTourStart + 100) + " tap 270 538\n" +
                               std::to_string(kTourStart + 120) + " tap 270 358\n";
    const std::string dumps = std::to_string(kTourStart - 10) + "," + std::to_string(kTourStart + 1) + "," +
                              std::to_string(kTourStart + 70) + "," + std::to_string(kTourStart + 140);
    const e2e::HostResult r = play(p, script, kTourStart + 140, dumps, "2");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string first = r.dumpAt(kTourStart - 10);
    EXPECT_TRUE(shows(first, kLines[0])) << "no English line: the Korean one\n" << first;
    EXPECT_TRUE(has(first, "text=\"BATTLE\""));
    const std::string skipped = r.dumpAt(kTourStart + 1);
    EXPECT_TRUE(has(skipped, kLobby));
    EXPECT_TRUE(shows(skipped, kLines[0])) << "the box leaves showing its line";
    EXPECT_FALSE(has(r.dumpAt(kTourStart + 70), kBox));
    EXPECT_TRUE(has(r.dumpAt(kTourStart + 140), kBattle)) << r.dumpAt(kTourStart + 140);
    EXPECT_EQ(readSave(p).getTutoreal(), -1);
}

TEST(HubTourRoad, StoppedMidTourStartsAgainFromTheFirstLine)
{
    e2e::HostProcess p;
    std::string script = kTrainingBattle;
    for (int i = 0; i < 10; ++i) { // to line 10, on the factory
        script += std::to_string(kTourStart + 20 * i) + " tap 400 400\n";
    }
    const int stop = kTourStart + 20 * 10;
    e2e::HostResult r = play(p, script, stop, std::to_string(stop));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(has(r.dumpAt(stop), kScreens[2]));
    ASSERT_TRUE(shows(r.dumpAt(stop), kLines[10]));
    EXPECT_EQ(readSave(p).getTutoreal(), 100) << "the line shown is not saved";

    // Started again: the hub opens on the lobby with the first line.
    script = "220 tap 270 480\n";
    for (int i = 0; i < 22; ++i) {
        script += std::to_string(300 + 20 * i) + " tap 400 400\n";
    }
    r = play(p, script, 300 + 20 * 21 + 10, "290,300," + std::to_string(300 + 20 * 21 + 10));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(290), kLobby)) << r.dumpAt(290);
    EXPECT_TRUE(shows(r.dumpAt(290), kLines[0]));
    EXPECT_TRUE(shows(r.dumpAt(300), kLines[1]));
    EXPECT_TRUE(has(r.dumpAt(300 + 20 * 21 + 10), kLobby));
    EXPECT_EQ(readSave(p).getTutoreal(), -1);

    // And once more: no tour.
    r = play(p, "220 tap 270 480\n", 260, "260");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(260), kLobby));
    EXPECT_FALSE(has(r.dumpAt(260), kBox));
}

} // namespace
