// The road from the hub into a battle and through it, in one process on the
// headless host with the game's own start hook and a seeded generator: the
// save (tutorials done) is written first, the logo loads it, a tap on the
// title enters the hub, the lobby picks Defence Emergency 1-1, the team page
// starts it and pays its key, and the battle runs to its end, won.

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "menus/MainUI.hpp"

#include "support/SavedGameTest.hpp"

#include <gtest/gtest.h>

namespace {

class HubBattleRoad : public testsupport::SavedGameTest<> {
protected:
    // ... with an aircraft that also wins an unsteered stage.
    void prepareSave(GameFile& save) override
    {
        testsupport::openFirstEmergencyAct(save);
        AirInfo air = save.getAirInfo();
        air.attack = 200.0f;
        save.setAirInfo(air);
    }
    void tap(engine::Vec2 p, int frames = 20)
    {
        host->tap(p);
        host->step(frames);
    }
};

TEST_F(HubBattleRoad, LobbyIntoAnEmergencyBattleWonWithItsKeyPaid)
{
    host->runFor(3.6); // the logo
    ASSERT_EQ(gameState, GS_TITLE);
    tap({270, 480});
    ASSERT_EQ(gameState, GS_MAIN);
    ASSERT_NE(dynamic_cast<MainUI*>(pLayer), nullptr);

    tap({272, 637}); // Emergency: the act fly-out
    tap({266, 561}); // act 1
    tap({270, 538}); // stage 1-1: one key
    tap({270, 358}, 2); // start
    ASSERT_EQ(gameState, GS_SHOOTING);
    auto* battle = dynamic_cast<ShootingGame*>(pLayer);
    ASSERT_NE(battle, nullptr);

    GameFile* save = GameFile::callFile();
    EXPECT_EQ(save->getNowKey(), 4);
    EXPECT_EQ(save->getSelectTeam(0, 1), 0);

    for (int f = 0; f < 70 * 60 && !battle->resultLayer->isVisible(); ++f) {
        host->step();
    }
    EXPECT_TRUE(battle->resultLayer->isVisible());
    EXPECT_EQ(battle->winFlag, 1);
    EXPECT_EQ(host->logCount("missing"), 0) << host->logText();

    save->loadGame(); // what the start left on disk
    EXPECT_EQ(save->getNowKey(), 4);
}

} // namespace
