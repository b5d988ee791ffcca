// The paging table view on the headless host: the 50-point arming, taps,
// touches outside or on a hidden view, and page snapping of a real drag.

#include "menus/MyTableView.hpp"

#include "data/GameFile.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/TableViewCell.hpp"
#include "engine/View.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

/// A list of `count` cells of `cell` size that records the taps.
class Source : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // start() overwrites the size and the count before the application launches, because reload()
    // asks for them during the launch.
    engine::Size cell{540, 200};
    std::size_t count = 10;
    std::vector<std::size_t> taps;

    engine::Size cellSize(engine::TableView*) override { return cell; }
    std::size_t cellCount(engine::TableView*) override { return count; }
    engine::TableViewCell* cellAt(engine::TableView* t, std::size_t) override
    {
        // Takes a cell the table has finished with if there is one, and makes a new one only when
        // there is none. The cells stay blank, as the tests look at nothing but their index.
        engine::TableViewCell* c = t->reusableCell();
        return c != nullptr ? c : engine::TableViewCell::make();
    }
    void onCellTapped(engine::TableView*, engine::TableViewCell* c) override { taps.push_back(c->index()); }
};

// The host builds ListApp through a factory without arguments, so launched() takes its input from
// these globals, and gList carries the finished list back to the tests. start() must fill the
// others before launch().
Source* gSource = nullptr;
MyTableView* gList = nullptr;
engine::Size gViewSize{540, 200};
TableState gState = TS_PACKAGE;

class ListApp : public engine::Application {
public:
    // Builds a scene holding a single horizontal list. Delegate, direction, position and table
    // state are all set before reload(), and the scene starts with the list already filled.
    bool launched() override
    {
        engine::Director::setView(engine::View::make("list"));
        engine::Director::view()->setDesignSize(540, 960);
        engine::Scene* scene = engine::Scene::make();
        gList = MyTableView::create(gSource, gViewSize);
        gList->setDelegate(gSource);
        gList->setDirection(engine::ScrollView::Direction::Horizontal);
        // The lower edge lies at y 300. A view 200 high thus reaches up to 500, which makes 400 a
        // touch inside and 600 one above it; the team lists, 97 high, are touched at 340.
        gList->setPosition(0, 300);
        gList->setTableState(gState);
        scene->addChild(gList);
        gList->reload();
        engine::Director::start(scene);
        return true;
    }
};

class ListFixture : public ::testing::Test {
protected:
    // Launches a fresh host on its own temporary directory and returns with the list on screen.
    // Each test calls it first, since gList points to a list only after the launch.
    void start(TableState state, engine::Size viewSize, engine::Size cell, std::size_t count)
    {
        // mkdtemp writes the final name into this array, so it has to be a modifiable buffer and
        // not a pointer to a literal.
        char pattern[] = "/tmp/dunmare-list-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        source.cell = cell;
        source.count = count;
        gSource = &source;
        gViewSize = viewSize;
        gState = state;
        host = std::make_unique<engine::HeadlessHost>(DUNMARE_PACKAGE_DIR, dir.string(), [] { new ListApp; });
        ASSERT_TRUE(host->launch());
        // Runs after the launch and puts the game data back to its defaults, so a test that needs
        // a certain team count must set it after start().
        GameFile::callFile()->resetToDefaults();
        host->step();
    }
    void TearDown() override
    {
        // The host goes first, so nothing is still running on the directory when it is removed.
        // The error_code form keeps a failed removal from throwing out of the teardown.
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Lets the snap animation reach its page before offsets are compared.
    void settle() { host->step(20); }

    Source source;
    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(ListFixture, ShortMoveStillTapsTheCell)
{
    start(TS_NONE, {540, 200}, {540, 200}, 3);
    // Stays below the 50-point line, so the list never arms and the release still counts as a tap.
    // Both ends of the move lie in cell 0.
    host->drag({300, 400}, {260, 400}, 4); // 40 points
    host->step();
    EXPECT_EQ(source.taps, std::vector<std::size_t>{0});
    EXPECT_FLOAT_EQ(gList->offset().x, 0.0f);
    EXPECT_FALSE(gList->getTouchStartF());
}

TEST_F(ListFixture, MoveThatCrossesTheLineOnlyArms)
{
    start(TS_NONE, {540, 200}, {540, 200}, 3);
    host->touchDown({400, 400});
    host->step();
    host->touchMove({340, 400}); // 60 points: arms, does not scroll
    host->step();
    EXPECT_FLOAT_EQ(gList->offset().x, 0.0f);
    EXPECT_TRUE(gList->getTouchStartF());
    host->touchMove({320, 400}); // from now on the content follows
    host->step();
    // Only the second move counts: 340 to 320 gives -20. The 60 points that armed the list are not
    // made up for, otherwise this would be -80.
    EXPECT_FLOAT_EQ(gList->offset().x, -20.0f);
    host->touchUp({320, 400});
    host->step();
    EXPECT_TRUE(source.taps.empty());
    EXPECT_FALSE(gList->getTouchStartF());
}

TEST_F(ListFixture, TouchOutsideOrOnAHiddenViewIsIgnored)
{
    start(TS_NONE, {540, 200}, {540, 200}, 3);
    host->drag({400, 600}, {100, 600}, 10); // above the view
    host->step();
    EXPECT_TRUE(source.taps.empty());
    EXPECT_FLOAT_EQ(gList->offset().x, 0.0f);
    gList->setVisible(false);
    host->tap({300, 400});
    host->step();
    EXPECT_TRUE(source.taps.empty());
    EXPECT_FALSE(gList->getTouchStartF());
}

TEST_F(ListFixture, ViewHiddenDuringTheTouchKeepsItsFlag)
{
    start(TS_NONE, {540, 200}, {540, 200}, 3);
    host->touchDown({300, 400});
    host->step();
    // The flag is set by the touch going down, before any movement.
    EXPECT_TRUE(gList->getTouchStartF());
    gList->setVisible(false);
    host->touchUp({300, 400});
    host->step();
    // A hidden view ignores the release too, and the release is what would have cleared the flag.
    EXPECT_TRUE(gList->getTouchStartF());
}

TEST_F(ListFixture, PackagePagesSnapByTheDrag)
{
    start(TS_PACKAGE, {540, 200}, {540, 200}, 10);
    // Page 3 of 540-point cells lies at -3 * 540 = -1620. Offset and selection are set together so
    // that the drag starts from a matching pair.
    gList->setOffset({-1620, 0});
    gList->setScrollSelect(3);

    // Moves of 20 points arm the list at 60, so the content follows for 140 and lets go at -1760.
    // That is enough to turn to page 4 at -2160.
    host->drag({400, 400}, {200, 400}, 10); // left 200: next page
    host->step();
    settle();
    EXPECT_FLOAT_EQ(gList->offset().x, -2160.0f);
    EXPECT_EQ(gList->getScrollSelect(), 4);

    host->drag({400, 400}, {300, 400}, 5); // left 100: back to the same page
    host->step();
    settle();
    EXPECT_FLOAT_EQ(gList->offset().x, -2160.0f);
    EXPECT_EQ(gList->getScrollSelect(), 4);

    // Leftward, 100 points were too few to turn the page, yet 80 are enough to the right: the two
    // directions do not share one threshold.
    host->drag({200, 400}, {280, 400}, 4); // right 80: previous page
    host->step();
    settle();
    EXPECT_FLOAT_EQ(gList->offset().x, -1620.0f);
    EXPECT_EQ(gList->getScrollSelect(), 3);
    EXPECT_TRUE(source.taps.empty());
}

TEST_F(ListFixture, DragLongerThanAPageSelectsThePageShown)
{
    // The view is 347 wide but a page is one cell, 350, so team n rests at -350 * n.
    start(TS_BATTLE_TEAM_SELECT, {347, 97}, {350, 97}, 5);
    GameFile::callFile()->setTeamCnt(5);
    gList->setOffset({-350, 0});
    gList->setScrollSelect(1);
    // 440 points left, 380 of them moving the content: past team 2 into team 3.
    host->drag({340, 340}, {-100, 340}, 22);
    host->step();
    settle();
    // The content lets go at -350 - 380 = -730, just past team 2 at -700, and travels on to team 3
    // at -3 * 350 = -1050. The selection must name that page, not simply the one after the old
    // selection.
    EXPECT_FLOAT_EQ(gList->offset().x, -1050.0f);
    EXPECT_EQ(gList->getScrollSelect(), 3);
}

TEST_F(ListFixture, OneTeamNeverSnaps)
{
    start(TS_BATTLE_TEAM_SELECT, {347, 97}, {350, 97}, 1);
    GameFile::callFile()->setTeamCnt(1);
    host->drag({300, 340}, {100, 340}, 10);
    host->step();
    EXPECT_EQ(gList->getScrollSelect(), 0);
    host->step(150); // coasts, then springs back by itself
    // One 350-point cell in a 347-point view leaves 3 points of scroll room, so any rest position
    // from -3 to 0 is valid.
    EXPECT_GE(gList->offset().x, -3.0f);
    EXPECT_LE(gList->offset().x, 0.0f);
}

} // namespace
