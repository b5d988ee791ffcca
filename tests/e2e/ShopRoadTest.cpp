// The shop on the real host, headless and seeded: a Qel pack bought through
// the host's store answer (success, failure, none), Qel exchanged for money,
// and an eleven-piece draw whose pieces land in the save.

#include "e2e/SavedRun.hpp"

#include "data/EquipmentInfo.hpp"
#include "data/GameFile.hpp"
#include "text/MainUIDate.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The space at the end keeps longer names with the same beginning from matching; kLobby ends in
// one for the same reason.
constexpr const char* kShop = "name=MainMenuShop ";
constexpr const char* kLobby = "name=MainMenuBettle ";
constexpr const char* kBought = "text=\"구매가 완료 되었습니다.\"";
constexpr const char* kFailed = "text=\"구매에 실패하였습니다.\"";
constexpr const char* kSoldOutNotice = "text=\"매진되었습니다.\"";
// vis=1 is part of the text, so a sign that is in the tree but hidden does not match.
constexpr const char* kSoldOutSign = "tex=res/sprite/mainUI/menuShop/soldout.png pos=(120,43) size=300x150 vis=1";

// Into the hub, into the shop; then the script's own lines.
constexpr const char* kToShop = "220 tap 270 480\n"
                                "240 tap 315 53\n";

using e2e::has;
using e2e::readSave;
using e2e::writeSave;

// Puts the two taps of kToShop (frames 220 and 240) in front of `script`, so a test's own lines
// start at frame 260. `purchase` picks how the host's store answers: "success", "fail" or "never".
e2e::HostResult play(const e2e::HostProcess& p, const std::string& script, const std::string& frames,
                     const std::string& dumps, const std::string& purchase = "success")
{
    return e2e::runSeeded(p, std::string(kToShop) + script, frames, dumps, {"--purchase", purchase});
}

// The purchase tapped at frame 280 is answered at about 310, so the dump at 300 must not show the
// result and the one at 320 must. The pack adds 4,000 to the 500 Qel of the crafted save.
TEST(ShopRoad, LimitedQelPackBoughtOnceThroughTheStore)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) { s.setQel(500); });
    const e2e::HostResult r = play(p,
                                   "260 tap 394 765\n" // the Qel page
                                   "280 tap 135 590\n" // limited pack 0; the store answers 30 frames on
                                   "330 tap 270 900\n"
                                   "340 tap 270 322\n" // the popup's button
                                   "360 tap 135 590\n", // sold out now
                                   "380", "300,320,380");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(has(r.dumpAt(300), kBought)) << "still waiting";
    EXPECT_TRUE(has(r.dumpAt(320), kBought)) << r.dumpAt(320);
    EXPECT_TRUE(has(r.dumpAt(320), "text=\"4,500\"")) << "the top bar";
    EXPECT_TRUE(has(r.dumpAt(320), kSoldOutSign));
    EXPECT_TRUE(has(r.dumpAt(380), kSoldOutNotice)) << r.dumpAt(380);
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    GameFile& save = readSave(p);
    // Still 4,500 after the second tap at frame 360: the sold-out pack was not granted again.
    EXPECT_EQ(save.getQel(), 4500);
    EXPECT_NE(save.getShopSolout(10), 0);
    EXPECT_EQ(save.getQuestSpecialSave().word[1], 1);
}

TEST(ShopRoad, FailedPurchaseGrantsNothingAndFreesTheHub)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) { s.setQel(500); });
    const e2e::HostResult r = play(p,
                                   "260 tap 394 765\n"
                                   "280 tap 135 490\n" // pack 2
                                   "330 tap 270 900\n"
                                   "340 tap 270 322\n"
                                   "360 tap 45 53\n", // the lobby
                                   "380", "320,380", "fail");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(320), kFailed)) << r.dumpAt(320);
    // The tap at frame 360 reaches the lobby only because the failed answer unlocked the hub. In
    // the unanswered purchase below, the same tap does nothing.
    EXPECT_TRUE(has(r.dumpAt(380), kLobby));
    GameFile& save = readSave(p);
    EXPECT_EQ(save.getQel(), 500);
    EXPECT_EQ(save.getShopSolout(10), 0);
}

// The back key comes 220 frames after the purchase tap, long past the 30 frames an answer takes,
// so this checks the lock itself and not a slow answer. There is no time-out that opens the hub by
// frame 600.
TEST(ShopRoad, UnansweredPurchaseKeepsTheHubLockedAndGrantsNothing)
{
    e2e::HostProcess p;
    writeSave(p, [](GameFile& s) { s.setQel(500); });
    const e2e::HostResult r = play(p,
                                   "260 tap 394 765\n"
                                   "280 tap 135 590\n"
                                   "500 back\n"
                                   "520 tap 45 53\n",
                                   "600", "600", "never");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(600), kShop)) << "neither the back key nor the menu left the shop";
    EXPECT_FALSE(has(r.dumpAt(600), kLobby));
    EXPECT_EQ(readSave(p).getQel(), 500);
}

TEST(ShopRoad, ExchangeTheWholeBalance)
{
    e2e::HostProcess p;
    // Exactly the price of the box: a balance equal to the price must be enough, and nothing may
    // be left over.
    writeSave(p, [](GameFile& s) { s.setQel(50000); });
    const e2e::HostResult r = play(p,
                                   "260 tap 394 712\n" // the exchange page
                                   "280 tap 405 290\n" // box 7: 50,000 for 250,000
                                   "300 tap 270 900\n"
                                   "310 tap 201 322\n", // Yes
                                   "330", "330");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(330), "text=\"251,000\"")) << r.dumpAt(330);
    GameFile& save = readSave(p);
    EXPECT_EQ(save.getQel(), 0);
    // 250,000 from the exchange on top of the 1,000 a fresh save starts with.
    EXPECT_EQ(save.getMoney(), 251000);
}

TEST(ShopRoad, ElevenDrawsLandInTheSave)
{
    e2e::HostProcess p;
    // The draw costs all 100, so the count must end at 0.
    writeSave(p, [](GameFile& s) { s.setItemCnt(13, 100); });
    const e2e::HostResult r = play(p,
                                   "260 tap 302 712\n" // the draw page
                                   "280 tap 270 480\n" // ten plus one
                                   "380 tap 270 480\n" // fan the cards out
                                   "480 tap 270 480\n", // boxes back
                                   "500", "300,450,500");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.dumpAt(300), "tex=res/sprite/mainUI/menuShop/shopEquipmentBuy.png"));
    EXPECT_TRUE(has(r.dumpAt(450), "pos=(50,510)")) << r.dumpAt(450);
    EXPECT_FALSE(has(r.dumpAt(500), "tex=res/sprite/mainUI/menuShop/shopEquipmentBuy.png"));
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    GameFile& save = readSave(p);
    EXPECT_EQ(save.getItemCnt(13), 0);
    // Counts what the draw left in the save, over both kinds of piece. The total can be eleven
    // only because the fresh save holds none of the pieces counted here.
    int pieces = 0;
    for (int e = 0; e < 60; ++e) {
        const int copies = save.getEquipmentInfo(e).copies;
        // `copies` counts the extras beyond the first piece, and a negative value means not owned:
        // -1 adds 0, 0 adds 1, 2 adds 3.
        pieces += copies >= 0 ? copies + 1 : 0;
    }
    for (int d = 0; d < 30; ++d) {
        // The upper bound differs from character to character and is exclusive. Index 0 is left
        // out, so a bound of 1 adds nothing.
        for (int c = 1; c < MainUIDate::getIdxDummyObject(d); ++c) {
            pieces += save.getDummyObject(d, c) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(pieces, 11);
}

} // namespace
