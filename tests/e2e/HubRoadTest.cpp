// The main road through the hub on the real host, headless and seeded: from
// the title into the lobby, a stage row, the team page and the battle; a
// start refused for too few keys; keys paid for an Emergency stage.

#include "e2e/SavedRun.hpp"

#include "data/DummyInfo.hpp"
#include "data/GameFile.hpp"
#include "data/QuestStageChk.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kHub = "name=MainUI ";
constexpr const char* kLobby = "name=MainMenuBettle ";
constexpr const char* kBattle = "TileMap tex=res/sprite/shooting/mapList/"; // the battle's scrolling map
constexpr const char* kTooFewKeys = "text=\"열쇠가 부족합니다.\"";

using e2e::has;
using e2e::readSave;
using e2e::writeSave;

e2e::HostResult play(const e2e::HostProcess& p, const std::string& script, const std::string& frames,
                     const std::string& dumps, const std::string& language = "0")
{
    return e2e::runSeeded(p, script, frames, dumps, {"--lang", language});
}

TEST(HubRoad, TitleLobbyTeamPageAndIntoTheBattle)
{
    e2e::HostProcess p;
    writeSave(p, nullptr);
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n" // title: into the hub
                                   "240 tap 270 538\n" // lobby: Defence Nomal stage 1-1
                                   "260 tap 270 358\n", // team page: start
                                   "280", "230,250,280");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(230), kHub)) << r.dumpAt(230);
    EXPECT_TRUE(has(r.dumpAt(230), kLobby));
    EXPECT_TRUE(has(r.dumpAt(250), "tex=res/sprite/mainUI/menuBattle/bgBox.png")) << r.dumpAt(250);
    EXPECT_TRUE(has(r.dumpAt(280), kBattle)) << r.dumpAt(280);
    EXPECT_FALSE(has(r.dumpAt(280), kHub));
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    GameFile& save = readSave(p);
    EXPECT_EQ(save.getSelectTeam(0, 0), 0);
    EXPECT_EQ(save.getTutoreal(), -1);
}

TEST(HubRoad, EmergencyStagePaysItsKeys)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) {
        s.setMagOpenCnt(0, 1, 0, true);
        s.setNowKey(5);
    });
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n"
                                   "240 tap 272 637\n" // Emergency: the act fly-out
                                   "260 tap 266 561\n" // act 1
                                   "280 tap 270 538\n" // stage 1-1, one key
                                   "300 tap 270 358\n",
                                   "320", "290,320");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(320), kBattle)) << r.dumpAt(290);
    GameFile& save = readSave(p);
    EXPECT_EQ(save.getNowKey(), 4);
    EXPECT_EQ(save.getSelectTeam(0, 1), 0);
}

TEST(HubRoad, TooFewKeysKeepsThePlayerInTheLobby)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) {
        s.setMagOpenCnt(0, 1, 0, true);
        s.setNowKey(0);
    });
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n"
                                   "240 tap 272 637\n"
                                   "260 tap 266 561\n"
                                   "280 tap 270 538\n", // refused: a toast
                                   "380", "290,380");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(290), kTooFewKeys)) << r.dumpAt(290);
    EXPECT_FALSE(has(r.dumpAt(290), "tex=res/sprite/mainUI/menuBattle/bgBox.png vis=1"));
    EXPECT_TRUE(has(r.dumpAt(380), kLobby));
    EXPECT_FALSE(has(r.dumpAt(380), kTooFewKeys)) << "the toast is gone after 1.4 s";
    EXPECT_FALSE(has(r.dumpAt(380), kBattle));
    EXPECT_EQ(readSave(p).getNowKey(), 0);
}

TEST(HubRoad, EveryModeAndMenuFindsItsPictures)
{
    e2e::HostProcess p;
    writeSave(p, nullptr);
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n"
                                   "240 tap 394 765\n" // attack
                                   "260 tap 484 765\n" // rescue
                                   "280 tap 302 712\n" // procurement
                                   "300 tap 135 53\n"  // troops
                                   "320 tap 225 53\n"  // factory
                                   "340 tap 315 53\n"  // shop
                                   "360 tap 405 53\n"  // missions
                                   "380 tap 495 53\n"  // options
                                   "400 tap 45 53\n"   // back to the lobby
                                   "420 back\n",       // the exit question
                                   "430", "430");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
    EXPECT_TRUE(has(r.dumpAt(430), kLobby));
    EXPECT_TRUE(has(r.dumpAt(430), "tex=res/sprite/popup/popupBox.png pos=(270,480) size=404x440 vis=1"))
        << r.dumpAt(430);
}

TEST(HubRoad, EnglishLobbyRefusesInEnglishAndAsksTheReviewInKorean)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) {
        s.setMagOpenCnt(0, 1, 0, true);
        s.setMagOpenCnt(0, 0, 2, true);
        for (int k = 1; k < 19; ++k) {
            s.setTempValue1(k, false); // a milestone is due; the request was only written in Korean
        }
    });
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n"
                                   "232 back\n" // no thanks
                                   "240 tap 272 637\n"
                                   "260 tap 266 561\n"
                                   "280 tap 270 538\n",
                                   "290", "230,290", "2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(230), "tex=res/sprite/popup/popupBox.png pos=(270,480) size=404x440 vis=1"));
    EXPECT_TRUE(has(r.dumpAt(230), "유저분의 댓글이 큰힘이 됩니다.")) << r.dumpAt(230);
    EXPECT_TRUE(has(r.dumpAt(290), "text=\"There is not enough key.\"")) << r.dumpAt(290);
    EXPECT_EQ(readSave(p).getTempValue1(1), 1);
}

TEST(HubRoad, ProcurementRunPaysOnceEvenWhenTheGameStopsOnItsPopup)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) {
        for (int m = 0; m < 3; ++m) {
            DummyInfo d = s.getDummyInfo(2 + m);
            d.copies = 0;
            d.level = 30;
            s.setDummyInfo(2 + m, d);
            s.setTeam(1, m, 2 + m);
        }
    });
    const std::string intoProcurement = "220 tap 270 480\n"  // title
                                        "240 tap 302 712\n"; // the procurement slot

    // Run 1: team 1 leaves for the small warehouse.
    e2e::HostResult r = play(p, intoProcurement + "260 drag 400 280 200 280 10\n" // to team 1
                                                  "300 tap 361 189\n",          // start
                             "320", "320");
    ASSERT_EQ(r.status, 0) << r.err;
    {
        GameFile& s = readSave(p);
        ASSERT_EQ(s.getProcureTeamIdx(0), 1);
        ASSERT_EQ(s.getBettleProcureRefresh(0), 1);
        s.setProcureNowCnt(0, 120); // the wins the battles count
        ASSERT_TRUE(s.saveGame());
    }
    const GameFile& before = readSave(p);
    const int money = before.getMoney();
    const int qel = before.getQel();
    const int runs = before.getQuestStageSave().counter[8];

    // Run 2: completed; the game stops while the completion popup is open.
    r = play(p, intoProcurement + "260 tap 361 189\n", "280", "280");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(280), "tex=res/sprite/popup/popupBox.png pos=(270,480) size=404x440 vis=1"));
    GameFile& paid = readSave(p);
    EXPECT_EQ(paid.getProcureTeamIdx(0), -1);
    EXPECT_EQ(paid.getProcureNowCnt(0), 0);
    EXPECT_EQ(paid.getQuestStageSave().counter[8], runs + 1);
    const int moneyPaid = paid.getMoney();
    const int qelPaid = paid.getQel();
    EXPECT_TRUE(moneyPaid >= money && qelPaid >= qel);

    // Run 3: the warehouse is idle; its button starts, it does not pay again.
    r = play(p, intoProcurement + "260 tap 361 189\n", "300", "300");
    ASSERT_EQ(r.status, 0) << r.err;
    GameFile& after = readSave(p);
    EXPECT_EQ(after.getMoney(), moneyPaid);
    EXPECT_EQ(after.getQel(), qelPaid);
    EXPECT_EQ(after.getQuestStageSave().counter[8], runs + 1);
}

} // namespace

// A drag from the open act fly-out onto the hub's procurement slot changed the
// page under the fly-out; the next touch then closed a fly-out of mode 3.
TEST(HubRoad, PageChangeUnderTheOpenFlyOutKeepsTheLobbyAlive)
{
    e2e::HostProcess p;
    writeSave(p, nullptr);
    const e2e::HostResult r = play(p,
                                   "220 tap 270 480\n"                  // title: into the hub
                                   "224 tap 276.4 629.1\n"              // a sub-mode button: the fly-out opens
                                   "233 drag 270.2 188.2 311.9 722.6 2\n" // ends on the strip's slot 3
                                   "239 tap 72.1 193.9\n",
                                   "300", "300");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(300), kLobby)) << r.dumpAt(300);
}
