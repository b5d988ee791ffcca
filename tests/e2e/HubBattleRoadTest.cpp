// The road from the hub into a battle and through it, in one process on the
// headless host with the game's own start hook and a seeded generator: the
// save (tutorials done) is written first, the logo loads it, a tap on the
// title enters the hub, the lobby picks Defence Emergency 1-1, the team page
// starts it and pays its key, and the battle runs to its end, won.

#include "app/SceneSwitch.hpp"
#include "battle/ShootingGame.hpp"
#include "data/GameFile.hpp"
#include "menus/MainUI.hpp"

#include "engine/Files.hpp"
#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class HubBattleRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dunmare-road-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        // The save the game will load: tutorials done, the first Emergency
        // act open, five keys, and an aircraft that outlasts an unsteered stage.
        engine::Files::setWritablePath(dir.string() + "/");
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->setTutoreal(-1);
        save->setMagOpenCnt(0, 1, 0, true);
        save->setNowKey(5);
        AirInfo air = save->getAirInfo();
        air.attack = 200.0f;
        air.hp = 100000.0f;
        save->setAirInfo(air);
        ASSERT_TRUE(save->saveGame());
        host = std::make_unique<engine::HeadlessHost>(DUNMARE_PACKAGE_DIR, dir.string());
        ASSERT_TRUE(host->launch());
        engine::Random::reseed(20240601);
    }
    void TearDown() override
    {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void tap(engine::Vec2 p, int frames = 20)
    {
        host->tap(p);
        host->step(frames);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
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
