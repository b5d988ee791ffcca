// The headless driver: launch, stepping, input helpers, lifecycle, records.

#include "engine/Actions.hpp"
#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs the engine through a headless host and checks what the host reports about launch, frames,
// exit, log and nodes. This application writes a word for each lifecycle callback into a vector
// owned by the test, and its background and foreground callbacks stop and restart the Director's
// frames. The start lambda given to the host only has to construct an application, since
// construction alone makes it Application::instance(). The vector must outlive the application,
// because the destructor writes to it too.
class LifecycleApp : public Application {
public:
    std::vector<std::string>* log;
    explicit LifecycleApp(std::vector<std::string>* l) : log(l) {}
    ~LifecycleApp() override { log->push_back("destroyed"); }
    void contextAttributes() override
    {
        log->push_back("attributes");
        View::setContextAttributes({8, 8, 8, 8, 24, 8}); // before any view
    }
    bool launched() override
    {
        log->push_back("launched");
        Director::setView(View::make("dunMarE-like"));
        Director::view()->setDesignSize(540, 960);
        Director::start(Scene::make());
        return true;
    }
    void enteredBackground() override
    {
        log->push_back("background");
        Director::stopFrames();
    }
    void enteringForeground() override
    {
        log->push_back("foreground");
        Director::startFrames();
    }
};

} // namespace

TEST(HeadlessHostTest, LaunchOrderLifecycleAndExit)
{
    enginetest::TempDir dir;
    // Declared outside the block so that it is still alive when the application is destroyed and
    // appends its last word.
    std::vector<std::string> log;
    {
        HeadlessHost host(dir.path().string(), (dir.path() / "save").string(),
                          [&] { log.push_back("start"); new LifecycleApp(&log); });
        EXPECT_TRUE(host.launch());
        EXPECT_EQ(log, (std::vector<std::string>{"start", "attributes", "launched"}));
        EXPECT_EQ(host.backend().lastViewName(), "dunMarE-like");
        EXPECT_EQ(host.backend().lastAttributes(), (ContextAttributes{8, 8, 8, 8, 24, 8}));
        EXPECT_EQ(Director::designSize(), Size(540, 960));
        EXPECT_EQ(Application::instance() != nullptr, true);
        EXPECT_TRUE(Files::writablePath().ends_with("save/"));
        host.step(2);
        host.background();
        host.step(5); // frames stopped
        // Still the 2 frames from before: the background callback stopped the frames, so the five
        // further steps count nothing.
        EXPECT_EQ(host.frame(), 2u);
        host.foreground();
        // Half a second at 60 frames a second is 30 frames, and with the first 2 that makes 32.
        // Time follows the counted frames alone, so the steps taken in the background do not add
        // to it.
        host.runFor(0.5);
        EXPECT_EQ(host.frame(), 32u);
        EXPECT_NEAR(host.time(), 32.0 / 60, 1e-12);
        EXPECT_FALSE(host.exitRequested());
        // The exit request sits in an action, so it is made during the next step and not on this
        // line; the checks have to wait for that step.
        Director::runningScene()->run(engine::call([] { requestExit(3); }));
        host.step();
        EXPECT_TRUE(host.exitRequested());
        EXPECT_EQ(host.exitStatus(), 3);
        // Deletes the application but keeps the exit status readable.
        host.destroy();
        EXPECT_EQ(Application::instance(), nullptr);
        EXPECT_EQ(host.exitStatus(), 3);
    }
    EXPECT_EQ(log.back(), "destroyed");
    // A single entry shows that the host's destructor, run at the end of the block, does not
    // delete the application a second time after destroy().
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed"), 1);
}

TEST(HeadlessHostTest, ApplicationInstanceIsTheLastConstructed)
{
    struct App : Application {
        bool launched() override { return true; }
    };
    auto* a = new App;
    auto* b = new App;
    EXPECT_EQ(Application::instance(), b);
    delete a; // not the current one: instance() stays
    EXPECT_EQ(Application::instance(), b);
    delete b;
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST(HeadlessHostTest, CapturesTheLogAndFindsNodes)
{
    enginetest::TempDir dir;
    HeadlessHost host(dir.path().string(), (dir.path() / "s").string(),
                      [] { new enginetest::TestApp([] {
                               // Runs during launch, when there is already a running scene to add
                               // to. The tag is what the search below looks for.
                               Director::runningScene()->addChild(Sprite::fromFile("missing.png"))->setTag(4);
                           }); });
    host.launch();
    EXPECT_EQ(host.logCount("missing image: missing.png (placeholder 64x64)"), 1);
    Node* found = host.find([](const Node& n) { return n.tag() == 4; });
    ASSERT_NE(found, nullptr);
    // The scene counts as a node too, so a search that matches everything returns the scene and
    // the sprite.
    EXPECT_EQ(host.findAll([](const Node&) { return true; }).size(), 2u);
    EXPECT_NE(host.logText().find("engine: missing image"), std::string::npos);
}

TEST(HeadlessHostTest, TapAndDragTiming)
{
    enginetest::TempDir dir;
    HeadlessHost host(dir.path().string(), (dir.path() / "s").string(), [] { new enginetest::TestApp(nullptr); });
    host.launch();
    std::vector<std::string> seen;
    auto* l = Director::runningScene()->addTouchListener();
    l->began = [&](const Touch& t) {
        // An entry is a letter, the frame and the x position: b2@0 is a touch that began in frame
        // 2 at x 0.
        seen.push_back("b" + std::to_string(Director::frameCount()) + "@" + std::to_string(int(t.location().x)));
        return true;
    };
    l->moved = [&](const Touch& t) {
        seen.push_back("m" + std::to_string(Director::frameCount()) + "@" + std::to_string(int(t.location().x)));
    };
    l->ended = [&](const Touch& t) {
        seen.push_back("e" + std::to_string(Director::frameCount()) + "@" + std::to_string(int(t.location().x)));
    };
    host.tap({5, 5});
    host.step();
    // Three steps over 30 points give moves at x 10, 20 and 30. drag() runs frames itself: the
    // down goes out in frame 2 and the first two moves in frames 3 and 4, which leaves frame 5 to
    // the step below.
    host.drag({0, 0}, {30, 0}, 3);
    host.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"b1@5", "e1@5", "b2@0", "m3@10", "m4@20", "m5@30", "e5@30"}));
    // The last move and the up arrive together in the step after drag().
    EXPECT_EQ(host.frame(), 5u);
}
