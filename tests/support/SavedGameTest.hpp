#pragma once
// The whole game on the headless host, started by its own start hook over the
// asset package, from a save written first into a scratch folder: the logo
// loads it as a player's device would.

#include "data/GameFile.hpp"

#include "engine/Files.hpp"
#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace testsupport {

/// Ready for a battle: the first Emergency act open, five keys, and an
/// aircraft that lives through a stage nobody steers.
inline void openFirstEmergencyAct(GameFile& save)
{
    save.setMagOpenCnt(0, 1, 0, true);
    save.setNowKey(5);
    AirInfo air = save.getAirInfo();
    air.hp = 100000.0f;
    save.setAirInfo(air);
}

/// `Base` is ::testing::Test or a ::testing::TestWithParam.
template <class Base = ::testing::Test>
class SavedGameTest : public Base {
protected:
    /// Changes the fresh save (tutorials done) before it is written.
    virtual void prepareSave(GameFile& /*save*/) {}

    void SetUp() override
    {
        char pattern[] = "/tmp/dunmare-game-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        engine::Files::setWritablePath(dir.string() + "/");
        GameFile* save = GameFile::callFile();
        save->resetToDefaults();
        save->setTutoreal(-1);
        prepareSave(*save);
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

    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
};

} // namespace testsupport
