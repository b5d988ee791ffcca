#pragma once
// A whole game on the headless host for one test: fresh temp folders (the
// save lands in its own writable directory), the generated asset package as
// the resource root, a seeded generator and the game's globals back at their
// load-time values. launch() runs the start hook and the launch steps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/JniRet.hpp"
#include "app/SceneSwitch.hpp"
#include "data/GameFile.hpp"
#include "engine/Node.hpp"
#include "engine/NodeRef.hpp"
#include "engine/Random.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

namespace apptest {

class GameHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dunmare-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        host = std::make_unique<engine::HeadlessHost>(DUNMARE_PACKAGE_DIR, dir.string());
        GameFile::callFile()->resetToDefaults(); // the save now lives in `dir`
        engine::Random::reseed(5489);
        sJniRet.init(0, 0);
        gameState = GS_LOGO;
        pLayer = nullptr;
    }

    void TearDown() override
    {
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    /// Launches and runs the logo through to the title (3.5 s and a frame).
    void launchToTitle()
    {
        ASSERT_TRUE(host->launch());
        host->runFor(3.5);
        ASSERT_EQ(gameState, GS_TITLE);
    }

    template <class T>
    [[nodiscard]] T* layerAs() const
    {
        return dynamic_cast<T*>(pLayer);
    }

    [[nodiscard]] std::filesystem::path savePath() const { return dir / "RIVOREVIVA"; }

    /// Calls whose op is `op` in the audio record.
    [[nodiscard]] int audioCount(const std::string& op) const
    {
        int n = 0;
        for (const auto& call : host->audioRecord())
            n += call.op == op ? 1 : 0;
        return n;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
};

} // namespace apptest
