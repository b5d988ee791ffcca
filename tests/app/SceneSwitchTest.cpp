/*
 * Runs the game in a headless host and checks what a change of game state builds, releases and
 * reloads. A test usually sets the tutorial value in the game file, calls sceneSwitch and steps
 * one frame, then compares gameState, pLayer and the running scene's only child. The step matters
 * because the old layer stays usable until the handler that asked for the switch has returned. The
 * tests also pin down what belongs to the logo switch alone: setting the texture key, loading the
 * save and preloading sounds.
 */
#include "app/GameHostFixture.hpp"

#include <array>
#include <cstdint>
#include <filesystem>

#include "battle/ShootingGame.hpp"
#include "engine/Actions.hpp"
#include "engine/Assets.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "menus/MainUI.hpp"
#include "scenes/Logo.hpp"
#include "scenes/Title.hpp"

namespace {

using apptest::GameHost;

class SceneSwitch : public GameHost {};

// Null stands for no scene and also for any child count other than one, so comparing the result
// with a live pLayer fails when a second layer has been stacked on the first.
engine::Node* onlyChildOfRunningScene()
{
    engine::Scene* scene = engine::Director::runningScene();
    return scene != nullptr && scene->childCount() == 1 ? scene->childAt(0) : nullptr;
}

} // namespace

TEST_F(SceneSwitch, FirstStartWithoutASaveReachesTheTutorialBattle)
{
    ASSERT_FALSE(std::filesystem::exists(savePath()));
    ASSERT_TRUE(host->launch());
    EXPECT_EQ(gameState, GS_LOGO);
    EXPECT_NE(layerAs<Logo>(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(savePath())) << "the logo switch writes a save of defaults";
    EXPECT_EQ(std::filesystem::file_size(savePath()), kSaveFileSize);

    host->runFor(3.5);
    ASSERT_EQ(gameState, GS_TITLE);
    EXPECT_EQ(host->logCount("missing"), 0) << "every picture and sound of logo and title is packaged:\n"
                                            << host->logText();
    host->tap({270, 480});
    host->step();
    EXPECT_EQ(gameState, GS_MAIN);
    EXPECT_EQ(GameFile::callFile()->getTutoreal(), 0);
    EXPECT_NE(layerAs<ShootingGame>(), nullptr) << "tutorial value 0 builds the tutorial battle";
    EXPECT_EQ(onlyChildOfRunningScene(), pLayer);
}

// Of the values tried, only 0 leads to the tutorial battle. Each row starts from the layer the row
// before it left, so the order covers hub to hub, hub to battle and battle back to hub.
TEST_F(SceneSwitch, TheTutorialValueChoosesBetweenHubAndTutorialBattle)
{
    launchToTitle();
    const struct {
        int tutorial;
        bool hub;
    } rows[] = {{100, true}, {-1, true}, {0, false}, {7, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tutorial);
        GameFile::callFile()->setTutoreal(row.tutorial);
        EXPECT_EQ(funcTutorealChk(), !row.hub);
        sceneSwitch(GS_MAIN, false);
        host->step();
        EXPECT_EQ(getMainGameState(), GS_MAIN);
        EXPECT_EQ(layerAs<MainUI>() != nullptr, row.hub);
        EXPECT_EQ(layerAs<ShootingGame>() != nullptr, !row.hub);
        EXPECT_EQ(onlyChildOfRunningScene(), pLayer);
    }
}

TEST_F(SceneSwitch, RetriesFromInsideTheBattleDoNotAccumulateLayers)
{
    launchToTitle();
    GameFile::callFile()->setTutoreal(-1);
    sceneSwitch(GS_SHOOTING, false);
    host->step();
    // Size of the tree with one battle in it, the baseline for every retry. A layer left behind by
    // a retry would add lines to the dump.
    const std::size_t treeLines = host->dumpTree().size();

    for (int retry = 0; retry < 5; ++retry) {
        SCOPED_TRACE(retry);
        engine::Layer* old = pLayer;
        // The reference turns false when the node is destroyed, which the raw pointer `old` cannot
        // show. After the step below, `old` serves only as an address to compare.
        const engine::NodeRef<> oldRef(old);
        bool usedAfterSwitch = false;
        // As the result screen's retry button does: switch, then go on using
        // the old layer inside the same handler.
        old->run(engine::call([old, &usedAfterSwitch] {
            // Runs as an action of the layer that is being replaced. If the switch destroyed that
            // layer at once, the next two lines would work on a dead node.
            sceneSwitch(GS_SHOOTING, false);
            old->setVisible(false);
            usedAfterSwitch = !old->isVisible();
        }));
        host->step();
        ASSERT_TRUE(usedAfterSwitch);
        EXPECT_EQ(gameState, GS_SHOOTING);
        EXPECT_NE(pLayer, old);
        EXPECT_FALSE(oldRef) << "the replaced battle layer is destroyed with its scene";
        EXPECT_EQ(onlyChildOfRunningScene(), pLayer);
        EXPECT_EQ(host->dumpTree().size(), treeLines) << "the live tree does not grow";
    }
}

TEST_F(SceneSwitch, TextureKeySaveLoadAndSoundPreloadHappenOncePerLogoSwitch)
{
    ASSERT_TRUE(host->launch());
    const std::array<std::uint32_t, 4> configured = {GAME_TEXTURE_KEY_SETTING};
    ASSERT_TRUE(engine::Assets::hasTextureKey());
    EXPECT_EQ(engine::Assets::textureKey(), configured);
    // The count runs over the whole audio record, so a second logo switch must bring it to 22 + 22
    // = 44, as checked at the end.
    EXPECT_EQ(audioCount("preload"), 22);

    // None of the other states repeats them: the key stays unset, nothing is
    // preloaded, and the image in memory is not reloaded from the file.
    engine::Assets::reset();
    host->runFor(3.5);
    ASSERT_EQ(gameState, GS_TITLE);
    GameFile::callFile()->setTutoreal(100); // in memory only
    // Taken once the title is up, so the preloads of the launch are not counted against the
    // switches that follow.
    const std::size_t before = host->audioRecord().size();
    for (GameState s : {GS_TITLE, GS_MAIN, GS_SHOOTING, GS_MAIN}) {
        sceneSwitch(s, false);
        host->step();
    }
    EXPECT_FALSE(engine::Assets::hasTextureKey());
    int preloads = 0;
    for (std::size_t i = before; i < host->audioRecord().size(); ++i)
        preloads += host->audioRecord()[i].op == "preload" ? 1 : 0;
    EXPECT_EQ(preloads, 0);
    EXPECT_NE(layerAs<MainUI>(), nullptr) << "the unsaved tutorial value 100 is still in memory";

    // A value changed only in memory must not survive the logo switch.
    GameFile::callFile()->setTutoreal(-1);
    // The file now holds -1 and memory is then set to 100. Reading -1 after the logo switch can
    // therefore only come from the file.
    ASSERT_TRUE(GameFile::callFile()->saveGame());
    GameFile::callFile()->setTutoreal(100);
    sceneSwitch(GS_LOGO, false);
    EXPECT_TRUE(engine::Assets::hasTextureKey());
    EXPECT_EQ(audioCount("preload"), 44);
    EXPECT_EQ(GameFile::callFile()->getTutoreal(), -1) << "the logo switch reloads the save file";
}

TEST_F(SceneSwitch, AnUnknownStateLogsOneLineAndChangesNothing)
{
    launchToTitle();
    engine::Layer* title = pLayer;
    // Drops the lines of the launch, so that a count of 3 means one line for each bad value.
    host->clearLog();
    for (int bad : {-1, 4, 99}) {
        sceneSwitch(static_cast<GameState>(bad), false);
        // Checked before any frame runs: a bad value must not even queue a scene.
        EXPECT_EQ(engine::Director::pendingScene(), nullptr);
    }
    EXPECT_EQ(host->logCount("unknown game state"), 3);
    host->step();
    EXPECT_EQ(gameState, GS_TITLE);
    EXPECT_EQ(pLayer, title);
    EXPECT_EQ(onlyChildOfRunningScene(), title);
}
