// Scroll and table views: queries, reuse, reload, offsets, coasting, taps.

#include "engine/ScrollView.hpp"
#include "engine/TableView.hpp"
#include "engine/TouchListener.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Moves scroll and table views by code and by touches, then checks offsets, shown cells and the
// queries made. Source is data source and delegate in one: it logs the queries, takes a queued
// cell before making one, and records taps and scrolls. An offset is the position of the content
// inside the view, so -800 shows y 800..1000 of a content 1000 high. Touch tests feed input first
// and step the host before reading the result.
struct Source : TableViewDataSource, TableViewDelegate {
    std::size_t count = 20;
    Size size{100, 50};
    std::vector<std::string> calls;
    std::vector<std::size_t> tapped;
    int scrolls = 0;
    int made = 0;
    Size cellSize(TableView*) override
    {
        calls.push_back("size");
        return size;
    }
    std::size_t cellCount(TableView*) override
    {
        calls.push_back("count");
        return count;
    }
    TableViewCell* cellAt(TableView* t, std::size_t i) override
    {
        calls.push_back("cell" + std::to_string(i));
        // made counts the times the queue was empty, so tests can tell a recycled cell from a new
        // one. The index is not set here, yet index() is read back later, so the table must assign
        // it.
        TableViewCell* c = t->reusableCell();
        if (!c) {
            c = TableViewCell::make();
            ++made;
        }
        return c;
    }
    void onCellTapped(TableView*, TableViewCell* c) override { tapped.push_back(c->index()); }
    void onScroll(ScrollView*) override { ++scrolls; }
    // Hands over the log and empties it, so the next expectation sees just the calls made since.
    std::vector<std::string> take()
    {
        auto out = calls;
        calls.clear();
        return out;
    }
};

std::vector<std::size_t> indices(const TableView& t)
{
    std::vector<std::size_t> out;
    for (TableViewCell* c : t.shownCells())
        out.push_back(c->index());
    return out;
}

using Calls = std::vector<std::string>;
using Indices = std::vector<std::size_t>;

} // namespace

class Tables : public EngineTest {
protected:
    Source src;
    TableView* table = nullptr;
    void SetUp() override
    {
        table = scene->addChild(TableView::make(&src, {100, 200}));
        table->setFillOrder(TableView::FillOrder::TopDown);
        table->setDelegate(&src);
    }
};

// 20 cells of 50 make 1000 points, and the top is shown at 200 - 1000 = -800. Cell 0 then sits at
// 1000 - 50 = 950. Cell 4 covers 750..800 and merely touches the visible 800..1000, so it is not
// asked for.
TEST_F(Tables, ReloadAsksCountSizeAndTheCellsInViewTopDown)
{
    table->reload();
    EXPECT_EQ(src.take(), (Calls{"count", "size", "cell0", "cell1", "cell2", "cell3"}));
    EXPECT_EQ(table->contentSize(), Size(100, 1000));
    EXPECT_EQ(table->offset(), Vec2(0, -800));
    EXPECT_EQ(table->cellAtIndex(0)->position(), Vec2(0, 950));
    EXPECT_EQ(table->viewSize(), Size(100, 200));
    EXPECT_EQ(table->boundingBox(), Rect(0, 0, 100, 200));
}

TEST_F(Tables, BottomUpPutsIndexZeroAtTheBottom)
{
    table->setFillOrder(TableView::FillOrder::BottomUp);
    table->reload();
    EXPECT_EQ(table->offset(), Vec2(0, 0));
    EXPECT_EQ(indices(*table), (Indices{0, 1, 2, 3}));
    EXPECT_EQ(table->cellAtIndex(1)->position(), Vec2(0, 50));
}

TEST_F(Tables, ScrollingQueriesOnlyNewCellsAndReusesTheOnesThatLeft)
{
    table->reload();
    src.take();
    // Shows 775..975, so cell 4 (750..800) comes in while cell 0 (950..1000) is still partly
    // visible. At -750 the visible part ends at 950 and cell 0 leaves.
    table->setOffset({0, -775});
    EXPECT_EQ(src.take(), (Calls{"cell4"}));
    table->setOffset({0, -750}); // cell 0 leaves: queued
    EXPECT_TRUE(src.take().empty());
    EXPECT_EQ(table->queuedCells(), 1u);
    EXPECT_EQ(indices(*table), (Indices{1, 2, 3, 4}));
    table->setOffset({0, -700});
    EXPECT_EQ(src.take(), (Calls{"cell5"}));
    EXPECT_EQ(src.made, 5); // cell 5 reused cell 0's node
    EXPECT_EQ(indices(*table), (Indices{2, 3, 4, 5}));
    EXPECT_EQ(src.scrolls, 4); // reload's reset plus three moves
}

TEST_F(Tables, ReloadRecyclesAndResets)
{
    table->reload();
    // Shows 300..500, which is cells 10 to 13. None of the first four stay, so they must be queued
    // before the new ones are requested for made to remain at 4.
    table->setOffset({0, -300});
    src.count = 3;
    src.take();
    table->reload();
    EXPECT_EQ(src.take(), (Calls{"count", "size", "cell0", "cell1", "cell2"}));
    EXPECT_EQ(table->offset(), Vec2(0, 50)); // 200 - 150: pinned to the top
    EXPECT_EQ(src.made, 4); // every cell so far came back from the queue
}

TEST_F(Tables, AHiddenTableIsNeverQueried)
{
    table->setVisible(false);
    table->reload();
    table->setOffset({0, -500});
    host.step(3);
    EXPECT_TRUE(src.take().empty());
    table->setVisible(true); // the reload waited for this
    EXPECT_EQ(src.take(), (Calls{"count", "size", "cell0", "cell1", "cell2", "cell3"}));
    table->setVisible(false);
    table->setOffset({0, -600});
    EXPECT_TRUE(src.take().empty());
    table->setVisible(true);
    // Content y 600..800 holds cells 4 to 7. Count and size are not asked again because the layout
    // was already loaded, unlike the first time the table was shown.
    EXPECT_EQ(src.take(), (Calls{"cell4", "cell5", "cell6", "cell7"}));
}

TEST_F(Tables, AnimatedOffsetsStepFromTheNextFrameAndEndExactly)
{
    table->reload();
    src.scrolls = 0;
    table->setOffset({0, -500}, true); // 0.15 s = 9 frames
    EXPECT_EQ(table->offset(), Vec2(0, -800));
    // The call itself moves nothing. Each of the 9 frames covers 300 / 9 points and reports one
    // scroll, so 3 frames reach -700.
    host.step(3);
    EXPECT_NEAR(table->offset().y, -800 + 300 * 3.0 / 9, 1e-3);
    host.step(6);
    EXPECT_EQ(table->offset(), Vec2(0, -500));
    EXPECT_EQ(src.scrolls, 9);
    EXPECT_FALSE(table->isMoving());
    table->animateOffset({0, -700}, 1.0f / 60);
    host.step();
    EXPECT_EQ(table->offset(), Vec2(0, -700));
}

TEST_F(Tables, TapReportsTheCellDragDoesNot)
{
    table->reload();
    host.tap({50, 175}); // cell 0 spans y 150..200 in the view
    host.step();
    EXPECT_EQ(src.tapped, (Indices{0}));
    host.drag({50, 120}, {50, 100}, 2);
    host.step();
    EXPECT_EQ(src.tapped, (Indices{0}));
    EXPECT_TRUE(table->wasDragged());
    host.tap({50, 500}); // outside the view: not claimed
    host.step();
    EXPECT_EQ(table->trackedTouches(), 0);
    EXPECT_EQ(src.tapped.size(), 1u);
}

class Scrolls : public EngineTest {
protected:
    ScrollView* view = nullptr;
    void SetUp() override
    {
        view = scene->addChild(ScrollView::make({100, 200}));
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize({100, 1000});
        // The lowest offset in bounds, 200 - 1000, which leaves 800 points of room for upward
        // drags and coasting.
        view->setOffset({0, -800});
    }
};

TEST_F(Scrolls, DraggingMovesByTheFingerAndCoastingDecays)
{
    host.touchDown({50, 50});
    host.step();
    EXPECT_EQ(view->trackedTouches(), 1);
    host.touchMove({60, 70}); // vertical only
    host.step();
    EXPECT_EQ(view->offset(), Vec2(0, -780));
    host.touchMove({60, 90});
    host.touchUp({60, 90});
    // The release keeps the speed of the last move. The next frames add 20 and then 20 * 0.95 =
    // 19, which gives -740 and -721.
    host.step(); // last delta 20: coasting starts next frame
    EXPECT_EQ(view->offset(), Vec2(0, -760));
    host.step();
    EXPECT_EQ(view->offset(), Vec2(0, -740));
    host.step();
    EXPECT_FLOAT_EQ(view->offset().y, -721);
    host.step(100);
    // 20 * 0.95^k summed until the speed drops under 0.5 (72 steps).
    double expected = -760, v = 20;
    // The sum is about 390 points, so coasting ends near -370, well short of the bound at 0 where
    // a bounce would disturb it.
    for (int k = 0; k < 72; ++k) {
        expected += v;
        v *= 0.95;
    }
    EXPECT_NEAR(view->offset().y, expected, 1e-2);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Scrolls, OutOfBoundsBouncesBackOrClampsWithoutBounce)
{
    view->setOffset({0, -10});
    host.drag({50, 50}, {50, 90}, 2); // +40 beyond the top bound 0
    host.step();
    EXPECT_GT(view->offset().y, 0);
    host.step(200);
    EXPECT_EQ(view->offset(), Vec2(0, 0));

    // The same drag asks for -10 + 40 = 30. Without bounce the offset stops at the bound 0 during
    // the drag and has nothing to settle afterwards.
    view->setBounce(false);
    view->setOffset({0, -10});
    host.drag({50, 50}, {50, 90}, 2);
    host.step();
    EXPECT_EQ(view->offset(), Vec2(0, 0));
    host.step(100);
    EXPECT_EQ(view->offset(), Vec2(0, 0));
    view->setOffset({0, 500}); // code is never clamped
    EXPECT_EQ(view->offset(), Vec2(0, 500));
}

TEST_F(Scrolls, BoundsFollowTheSizes)
{
    EXPECT_EQ(view->minOffset(), Vec2(0, -800));
    EXPECT_EQ(view->maxOffset(), Vec2(0, 0));
    view->setContentSize({300, 50});
    // The minimum is view size minus content size: 100 - 300 = -200 across and 200 - 50 = 150 up.
    // Content shorter than the view has one legal height, pinned to the top, so both bounds give
    // 150.
    EXPECT_EQ(view->minOffset(), Vec2(-200, 150));
    EXPECT_EQ(view->maxOffset(), Vec2(0, 150));
}

TEST_F(Scrolls, ClaimsWithoutSwallowingAndOnlyWhenEnabledAndShown)
{
    int below = 0;
    Node* back = scene->addChild(Node::make(), -1);
    back->addTouchListener()->began = [&](const Touch&) { ++below; return true; };
    host.tap({50, 50});
    host.step();
    EXPECT_EQ(below, 1);
    view->setTouchEnabled(false);
    host.touchDown({50, 50});
    host.touchMove({50, 80});
    host.touchUp({50, 80});
    host.step();
    EXPECT_EQ(view->offset(), Vec2(0, -800));
    // Touches go back on before the scene is hidden, so hiding an ancestor is the one reason left
    // for the drag to do nothing.
    view->setTouchEnabled(true);
    scene->setVisible(false);
    host.drag({50, 50}, {50, 80}, 1);
    host.step();
    EXPECT_EQ(view->offset(), Vec2(0, -800));
}

TEST_F(Scrolls, ChildrenAreClippedToTheView)
{
    view->container()->addChild(Node::make());
    view->setPosition(10, 20);
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands.front().kind, DrawKind::ClipPush);
    // The clip is in world coordinates, so it follows the view's position. Push comes first and
    // pop last, with the children's drawing between them.
    EXPECT_EQ(list.clip(list.commands.front()), Rect(10, 20, 100, 200));
    EXPECT_EQ(list.commands.back().kind, DrawKind::ClipPop);
}

TEST_F(Tables, CellsTheGameRemovesItselfAreForgottenAndAskedForAgain)
{
    table->reload();
    table->cellAtIndex(1)->removeFromParent();
    host.step(); // destroyed in phase 6
    src.take();
    EXPECT_EQ(indices(*table), (Indices{0, 2, 3}));
    // A move of one point shows 799..999, which brings in the top point of cell 4 and makes the
    // table fill the gap at cell 1. Cells 0, 2 and 3 are kept without a query.
    table->setOffset({0, -799});
    EXPECT_EQ(src.take(), (Calls{"cell1", "cell4"}));
    table->container()->removeAllChildren();
    host.step();
    table->reload();
    EXPECT_EQ(indices(*table), (Indices{0, 1, 2, 3}));
}

// A control drawn over a list switches the list's touches off when a touch
// ends on it (a sort button over an inventory): the list must not stay pulled
// past its end, and the release must not tap the cell under it.
class TouchesTakenAway : public EngineTest {
protected:
    static constexpr Vec2 kButton{482, 658};
    Source src;
    TableView* table = nullptr;
    int buttonReleases = 0;
    void SetUp() override
    {
        // Six rows of 200 make 1200 points in a view 571 high, so offsets run from 571 - 1200 =
        // -629 to 0.
        src.count = 6;
        src.size = {500, 200};
        table = scene->addChild(TableView::make(&src, {530, 571}));
        table->setPosition(5, 111);
        table->setFillOrder(TableView::FillOrder::TopDown);
        table->setDelegate(&src);
        table->reload();
        // Later arrival, same z: its listener hears each event before the table's.
        Node* control = scene->addChild(Node::make());
        TouchListener* l = control->addTouchListener();
        // Claims touches anywhere, since the control has no size of its own here. The distance
        // test in ended decides whether the release was on the button.
        l->began = [](const Touch&) { return true; };
        l->ended = [this](const Touch& t) {
            if ((t.location() - kButton).length() < 20) {
                ++buttonReleases;
                table->setTouchEnabled(false);
            }
        };
    }
};

TEST_F(TouchesTakenAway, ADragReleasedOnTheControlSettlesInsideAndTapsNothing)
{
    struct Case {
        bool bounce;
        int framesToSettle; //!< after the release
    };
    for (const Case c : {Case{true, 9}, Case{false, 0}}) {
        SCOPED_TRACE(c.bounce ? "bounce" : "clamp");
        table->setBounce(c.bounce);
        // The previous case's release switched touches off, so they must be on again before this
        // drag.
        table->setTouchEnabled(true);
        src.tapped.clear();
        ASSERT_EQ(table->minOffset(), Vec2(0, -629));
        ASSERT_EQ(table->maxOffset(), Vec2(0, 0));
        table->setOffset({0, -100});
        host.drag({482, 300}, kButton, 6); // 358 points up, 258 past the end
        host.step();
        EXPECT_EQ(table->trackedTouches(), 0);
        if (c.bounce) {
            EXPECT_GT(table->offset().y, 0.0f) << "released past the end, on its way back";
            EXPECT_TRUE(table->isMoving());
        }
        // With bounce the overshoot takes 9 frames to come back. Without it the drag was already
        // held at 0, so no further frame is allowed.
        host.step(c.framesToSettle);
        EXPECT_EQ(table->offset(), Vec2(0, 0));
        EXPECT_FALSE(table->isMoving());
        EXPECT_TRUE(src.tapped.empty());
    }
    EXPECT_EQ(buttonReleases, 2);
}

TEST_F(TouchesTakenAway, ATapReleasedOnTheControlTapsNothing)
{
    table->setOffset({0, -100});
    // The button is at 658 - 111 = 547 in the view and 547 + 100 = 647 in the content, which is on
    // a row. A tap would therefore be reported if touches had stayed on.
    host.tap(kButton); // over row 0
    host.step();
    EXPECT_EQ(buttonReleases, 1);
    EXPECT_TRUE(src.tapped.empty());
    EXPECT_EQ(table->offset(), Vec2(0, -100));
    table->setTouchEnabled(true);
    // More than 200 points from the control, so its release handler leaves touches on and the
    // table reports the tap.
    host.tap({250, 582}); // beside the control: an ordinary tap
    host.step();
    EXPECT_EQ(src.tapped.size(), 1u);
}

TEST_F(TouchesTakenAway, TouchesOffMidDragEndTheDragThere)
{
    table->setOffset({0, -10});
    host.touchDown({250, 300});
    host.step();
    host.touchMove({250, 340});
    host.step();
    EXPECT_EQ(table->offset(), Vec2(0, 30));
    // Switching off has to drop the tracked finger for good. If switching on resumed the drag, the
    // move to 380 would pull the content to 70 instead of letting it return from 30 to 0.
    table->setTouchEnabled(false); // the finger is still down
    table->setTouchEnabled(true);  // on again under the same finger: still no drag
    host.touchMove({250, 380});
    host.step(9);
    EXPECT_EQ(table->offset(), Vec2(0, 0)) << "back inside, the later move ignored";
    host.touchUp({250, 380});
    // Frames enough for a coast or bounce to show, had the release still been taken as the end of
    // a drag.
    host.step(30);
    EXPECT_EQ(table->offset(), Vec2(0, 0)) << "no flick at the release";
    EXPECT_TRUE(src.tapped.empty());
}
