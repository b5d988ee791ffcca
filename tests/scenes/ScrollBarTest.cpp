/*
 * Attaches scroll bars to a view on the title layer and checks their place, length and fading. A
 * test makes a bar, changes the view's content size or offset, and hands the view to
 * setBarRefresh(), which updates the bar and restarts its fade delay. Fading is then observed by
 * stepping the host at 60 frames a second and reading the scale of the inner bar picture.
 */
#include "app/GameHostFixture.hpp"

#include <string>

#include "engine/NineSlice.hpp"
#include "engine/ScrollView.hpp"
#include "scenes/ScrollBar.hpp"

namespace {

// A 300 x 400 view at (100, 200) on the running title screen, its content as
// long as the view to begin with, as an owner creates it.
class ScrollBarTest : public apptest::GameHost {
protected:
    // The title has to be running before the view is added, because pLayer is its parent.
    void SetUp() override
    {
        GameHost::SetUp();
        launchToTitle();
        view = pLayer->addChild(engine::ScrollView::make({300, 400}));
        view->setPosition(100, 200);
        view->setContentSize({300, 400});
    }

    ScrollBar* make(int type) { return ScrollBar::creatScrollbar(view, type); }

    /// Content of `length` along the vertical axis, scrolled to `offsetY`.
    void scrollTo(ScrollBar* bar, float length, float offsetY)
    {
        // Size and offset are set before the refresh, so that the bar is worked out from the new
        // values.
        view->setContentSize({300, length});
        view->setOffset({0, offsetY});
        bar->setBarRefresh(view);
    }

    engine::ScrollView* view = nullptr;
};

} // namespace

TEST_F(ScrollBarTest, PlacedBesideTheViewByTypeAndHiddenWhileTheContentFits)
{
    // The view spans x 100 to 400 and starts at y 200. Type 1 lies just inside the right edge (400
    // - 20 = 380) and type 2 just outside it; types 3 and 4 sit 11 points above and below the
    // bottom edge.
    const struct {
        int type;
        float x, y;
        engine::Size bar;
    } rows[] = {
        {1, 380, 200, {20, 42}}, {2, 400, 200, {20, 42}}, {3, 100, 211, {42, 20}}, {4, 100, 189, {42, 20}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        ScrollBar* bar = make(row.type);
        EXPECT_EQ(bar->position(), (engine::Vec2{row.x, row.y}));
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(bar->parent(), pLayer);
        EXPECT_EQ(bar->localZOrder(), 1000);
        EXPECT_EQ(bar->tag(), ScrollBar::kTag);
        EXPECT_EQ(bar->bar()->contentSize(), row.bar);
        EXPECT_EQ(bar->bar()->path(), "res/Sprite/scrollBar/cur.png");
        EXPECT_EQ(bar->opacity(), 0) << "the layer itself is transparent";
        bar->removeFromParent();
    }
}

TEST_F(ScrollBarTest, LengthShowsTheVisibleShareAndPlaceFollowsTheOffset)
{
    ScrollBar* bar = make(1);
    // A 400-point view of 1200 points of content shows a third, so the bar is 400 x 400/1200 =
    // 133.3 long. Offsets run from 0 at the bottom to 400 - 1200 = -800 at the top; at -400 the
    // bar has covered half of its free 266.7 points, which is again 133.3.
    const float third = 400.0f / 3;
    const struct {
        const char* name;
        float content, offset;
        bool visible;
        float length, y;
    } rows[] = {
        {"three views of content, at the bottom", 1200, 0, true, third, 0},
        {"scrolled to the top", 1200, -800, true, third, 400 - third},
        {"half way", 1200, -400, true, third, third},
        {"content fits again", 400, 0, false, third, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scrollTo(bar, row.content, row.offset);
        EXPECT_EQ(bar->isVisible(), row.visible);
        // A hidden bar's length and place are not compared, so those values in the last row do not
        // matter.
        if (!row.visible)
            continue;
        EXPECT_NEAR(bar->bar()->contentSize().height, row.length, 1e-3);
        EXPECT_FLOAT_EQ(bar->bar()->contentSize().width, 20);
        EXPECT_NEAR(bar->bar()->y(), row.y, 1e-3);
    }
}

TEST_F(ScrollBarTest, VeryLongContentKeepsTheSmallestBar)
{
    ScrollBar* bar = make(1);
    scrollTo(bar, 4000, 0); // 400 x 400/4000 = 40 points: below the picture's 42
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->bar()->contentSize(), (engine::Size{20, 42}));
}

TEST_F(ScrollBarTest, FadesAfterTheLastRefreshAndComesBackOnTheNext)
{
    ScrollBar* bar = make(1);
    scrollTo(bar, 1200, 0);
    host->step(30);
    scrollTo(bar, 1200, -100); // postpones the fade by another second
    // 89 frames after the first refresh but 59 after the second: a delay still counted from the
    // first would have run out.
    host->step(59);
    EXPECT_FLOAT_EQ(bar->bar()->scaleX(), 1) << "1.0 s after the last refresh, not the first";
    host->step(8);
    EXPECT_FLOAT_EQ(bar->bar()->scaleX(), 0);
    EXPECT_FLOAT_EQ(bar->bar()->scaleY(), 1);

    scrollTo(bar, 1200, -200);
    host->step(4);
    EXPECT_FLOAT_EQ(bar->bar()->scaleX(), 1) << "popped back in 0.05 s";

    bar->setFadeDelayTime(0.5f);
    scrollTo(bar, 1200, -250);
    host->step(30 + 7);
    EXPECT_FLOAT_EQ(bar->bar()->scaleX(), 0);
}

TEST_F(ScrollBarTest, WithFadingOffTheBarNeitherShrinksNorReturns)
{
    ScrollBar* bar = make(3);
    // Widened directly, because scrollTo() changes the height and a type 3 bar follows the width.
    view->setContentSize({900, 400});
    bar->setBarRefresh(view);
    host->step(70);
    ASSERT_FLOAT_EQ(bar->bar()->scaleY(), 0) << "a horizontal bar shrinks to a line";

    bar->setCanFadeBar(false);
    bar->setBarRefresh(view);
    host->step(120);
    EXPECT_FLOAT_EQ(bar->bar()->scaleY(), 0) << "a faded bar is not restored";

    ScrollBar* other = make(1);
    other->setCanFadeBar(false);
    scrollTo(other, 1200, 0);
    host->step(120);
    EXPECT_FLOAT_EQ(other->bar()->scaleX(), 1);
}
