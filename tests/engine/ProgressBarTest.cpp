// Progress bars: clamping, exact percent, bar intervals, progress actions.

#include "engine/Actions.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Sprite.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;

// Checks a progress bar from its stored percent through the revealed part to the draw command.
// Percent is compared exactly where it is set directly or where an action ends, and with a
// tolerance where it is interpolated. Bars are radial unless a test selects the Bar type, and the
// action and draw tests step the host to see a result.
class Progress : public EngineTest {};

TEST_F(Progress, PercentClampsAndReadsBackExactly)
{
    ProgressBar* p = ProgressBar::make(Sprite::fromFile("bar.png"));
    EXPECT_EQ(p->contentSize(), Size(64, 64));
    p->setPercent(33.3333f);
    EXPECT_EQ(p->percent(), 33.3333f);
    p->setPercent(140);
    EXPECT_EQ(p->percent(), 100);
    p->setPercent(-3);
    EXPECT_EQ(p->percent(), 0);
}

TEST_F(Progress, BarIntervalsPerAxis)
{
    struct Row {
        const char* name;
        // An axis with rate 1 shows pct / 100 of its length and one with rate 0 shows all of it.
        // The hidden rest is shared out by the midpoint: with midpoint 1 and 25 percent, the start
        // is 1 * (1 - 0.25) = 0.75.
        Vec2 midpoint, rate;
        float pct;
        Rect want; // fractions, y up
    };
    const Row rows[] = {
        {"grows right", {0, 0}, {1, 0}, 25, {0, 0, 0.25f, 1}},
        {"grows left", {1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {"reveals top-down", {0, 1}, {0, 1}, 40, {0, 0.6f, 1, 0.4f}},
        {"grows from the middle", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"full", {0, 1}, {0, 1}, 100, {0, 0, 1, 1}},
        {"empty", {0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ProgressBar* p = ProgressBar::make(Sprite::fromFile("bar.png"));
        p->setType(ProgressBar::Type::Bar);
        p->setMidpoint(r.midpoint);
        p->setBarChangeRate(r.rate);
        p->setPercent(r.pct);
        const Rect f = p->barFraction();
        EXPECT_NEAR(f.minX(), r.want.minX(), 1e-6);
        EXPECT_NEAR(f.minY(), r.want.minY(), 1e-6);
        EXPECT_NEAR(f.size.width, r.want.size.width, 1e-6);
        EXPECT_NEAR(f.size.height, r.want.size.height, 1e-6);
    }
}

TEST_F(Progress, ProgressActionsEndAtExactlyTheTarget)
{
    ProgressBar* p = scene->addChild(ProgressBar::make(Sprite::fromFile("bar.png")));
    p->setPercent(10);
    p->run(progressTo(7.0f / 60, 66.7f));
    host.step(3);
    EXPECT_GT(p->percent(), 10);
    EXPECT_LT(p->percent(), 66.7f);
    host.step(4);
    EXPECT_EQ(p->percent(), 66.7f);
    // Starts from 100 whatever the bar held before (66.7 here) and may run downward. Half way is
    // (100 + 0.1) / 2 = 50.05.
    p->run(progressFromTo(2.0f / 60, 100, 0.1f));
    host.step();
    EXPECT_NEAR(p->percent(), 50.05f, 1e-3);
    host.step();
    EXPECT_EQ(p->percent(), 0.1f);
    EXPECT_NE(host.dumpTree().find("ProgressBar tex=bar.png pos=(0,0) size=64x64 vis=1 op=255 pct=0.1"),
              std::string::npos);
}

TEST_F(Progress, DrawCarriesTheShape)
{
    ProgressBar* p = scene->addChild(ProgressBar::make(Sprite::fromFile("bar.png")));
    p->setReverseDirection(true);
    p->setPercent(25);
    // The draw list is filled by a frame, so the shape must be set before this step to be seen in
    // the command.
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawKind::Progress);
    const DrawProgress& d = list.progressOf(c);
    EXPECT_EQ(d.kind, ProgressKind::Radial);
    EXPECT_TRUE(d.reverse);
    EXPECT_EQ(d.percent, 25);
    EXPECT_EQ(c.dest, Rect(0, 0, 64, 64));
}
