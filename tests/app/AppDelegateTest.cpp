/*
 * Drives the application on a headless host through launch, background, foreground and
 * destruction, and checks the view, frames, audio and number of live applications on the way. The
 * fixture builds a new host and resets the game's globals before each AppStart test, so each one
 * launches for itself. The last test needs no host, as it only compares addresses.
 */
#include "app/GameHostFixture.hpp"

#include <cmath>

#include "app/AppDelegate.hpp"
#include "engine/Application.hpp"
#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/View.hpp"
#include "scenes/Logo.hpp"

namespace {

using apptest::GameHost;

// Gives these tests their own suite name; set-up, tear-down and the launch helpers come from
// GameHost.
class AppStart : public GameHost {};

} // namespace

TEST_F(AppStart, LaunchSetsUpTheViewAndShowsTheLogoAtOnce)
{
    ASSERT_TRUE(host->launch());

    EXPECT_EQ(host->logCount("onStart"), 1);
    // Other lines may be logged too, so the loop accepts a match anywhere in the log.
    bool debugMain = false;
    for (const auto& line : host->log())
        debugMain |= line.tag == "main" && line.text == "onStart" && line.level == engine::LogLevel::Debug;
    EXPECT_TRUE(debugMain) << "one debug line tagged main";

    const engine::ContextAttributes gl = engine::View::contextAttributes();
    EXPECT_EQ(gl, (engine::ContextAttributes{8, 8, 8, 8, 24, 8}));
    ASSERT_NE(engine::Director::view(), nullptr);
    EXPECT_EQ(engine::Director::view()->name(), "dunMarE");
    EXPECT_EQ(engine::Director::view()->designSize(), (engine::Size{540, 960}));
    EXPECT_FALSE(engine::Director::showsStats());
    EXPECT_DOUBLE_EQ(engine::Director::frameInterval(), 1.0 / 60.0);

    EXPECT_EQ(gameState, GS_LOGO);
    ASSERT_NE(engine::Director::runningScene(), nullptr) << "the first scene runs without waiting for a frame";
    EXPECT_EQ(engine::Director::runningScene()->childAt(0), pLayer);
    EXPECT_NE(dynamic_cast<Logo*>(pLayer), nullptr);
}

TEST_F(AppStart, BackgroundStopsFramesAndAudioForegroundResumesThem)
{
    launchToTitle();
    engine::Audio& audio = engine::Audio::shared();
    // Music must be playing first, or the paused and resumed checks below would prove nothing.
    ASSERT_TRUE(audio.musicPlaying());

    host->background();
    EXPECT_FALSE(engine::Director::framesRunning());
    EXPECT_TRUE(audio.musicPaused());
    EXPECT_TRUE(audio.soundsPaused());
    // Counted after the pause, so the 30 steps that follow must not raise it.
    const auto frames = host->frame();
    host->tap({270, 480});
    host->step(30);
    EXPECT_EQ(host->frame(), frames);
    EXPECT_EQ(gameState, GS_TITLE) << "no frame and no input while in the background";

    host->foreground();
    EXPECT_TRUE(engine::Director::framesRunning());
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_FALSE(audio.soundsPaused());
}

TEST_F(AppStart, TheStartHookTwiceLeavesExactlyOneApplication)
{
    ASSERT_TRUE(host->launch());
    engine::Application* first = engine::Application::instance();
    ASSERT_NE(dynamic_cast<AppDelegate*>(first), nullptr);
    EXPECT_EQ(AppDelegate::liveCount(), 1);

    // The first application still exists here. From this call on, the test asks for the instance
    // again and does not use the old pointer, which may no longer be valid.
    engine::onStart();
    EXPECT_EQ(AppDelegate::liveCount(), 1);
    EXPECT_NE(dynamic_cast<AppDelegate*>(engine::Application::instance()), nullptr);

    host->destroy();
    EXPECT_EQ(AppDelegate::liveCount(), 0);
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

TEST_F(AppStart, DestructionShutsTheAudioPlayerDown)
{
    launchToTitle();
    host->destroy();
    // Stops the test on an empty record, since back() on an empty container is undefined.
    ASSERT_FALSE(host->audioRecord().empty());
    EXPECT_EQ(host->audioRecord().back().op, "shutdown");
}

TEST(AppDelegate, TheNativesRecordIsTheGamesRecord)
{
    EXPECT_EQ(AppDelegate::cJavaReturn(), &sJniRet);
    EXPECT_EQ(AppDelegate::cJavaReturn(), jniRecord());
}
