// Per-frame updates and one-shot timers.

#include "engine/Actions.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Counts what fires while the fixture's host steps frames, for per-frame updates and for one-shot
// timers. Counter tallies its update calls and can run a body inside them, which lets a test stop
// updates from within the frame being processed. Timers are keyed per node, and their delays are
// written in multiples of 1/60 s, the length of one step.
class Counter : public Node {
public:
    int calls = 0;
    std::function<void(Counter&)> body;
    void update(float) override
    {
        ++calls;
        if (body)
            body(*this);
    }
};

} // namespace

class Scheduler : public EngineTest {};

TEST_F(Scheduler, UpdatesRunInSchedulingOrderAndStartOnce)
{
    std::string order;
    auto* a = scene->addChild(make<Counter>());
    auto* b = scene->addChild(make<Counter>());
    a->body = [&](Counter&) { order += 'a'; };
    b->body = [&](Counter&) { order += 'b'; };
    b->startUpdates();
    a->startUpdates();
    a->startUpdates(); // changes nothing
    host.step(2);
    EXPECT_EQ(order, "baba");
}

// Updates run in starting order, so a goes first, stops b before its turn and then stops itself.
// Starting a again later must work.
TEST_F(Scheduler, StopUpdatesActsAtOnceEvenInsideUpdate)
{
    auto* a = scene->addChild(make<Counter>());
    auto* b = scene->addChild(make<Counter>());
    a->body = [b](Counter& self) {
        b->stopUpdates();
        self.stopUpdates();
    };
    a->startUpdates();
    b->startUpdates();
    host.step(3);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 0); // stopped before its turn in the same frame
    a->startUpdates();
    host.step();
    EXPECT_EQ(a->calls, 2);
}

// Registration order is c, a, b, z, so sorting by due time is what puts a1.5 before b2 within
// frame 2. Key "b" is used on two nodes and both timers fire.
TEST_F(Scheduler, TimersFireByDueTimeThenRegistration)
{
    auto* n = scene->addChild(Node::make());
    std::vector<std::string> fired;
    n->after(3.0f / 60, "c", [&](float) { fired.push_back("c3"); });
    n->after(1.5f / 60, "a", [&](float) { fired.push_back("a1.5"); }); // due earlier within frame 2
    n->after(2.0f / 60, "b", [&](float) { fired.push_back("b2"); });
    n->after(0, "z", [&](float) { fired.push_back("z0"); });
    auto* m = scene->addChild(Node::make());
    m->after(2.0f / 60, "b", [&](float) { fired.push_back("mb2"); }); // same due time: registration order
    host.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"z0"}));
    host.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"z0", "a1.5", "b2", "mb2"}));
    host.step();
    EXPECT_EQ(fired.back(), "c3");
}

TEST_F(Scheduler, SameKeyReplacesAndCancelStops)
{
    auto* n = scene->addChild(Node::make());
    int first = 0, second = 0, cancelled = 0;
    // Replaced by the next call under the same key, so it must not fire even though it would be
    // due a frame sooner.
    n->after(1.0f / 60, "k", [&](float) { ++first; });
    n->after(2.0f / 60, "k", [&](float) { ++second; });
    n->after(1.0f / 60, "x", [&](float) { ++cancelled; });
    n->cancel("x");
    EXPECT_TRUE(n->isScheduled("k"));
    EXPECT_FALSE(n->isScheduled("x"));
    host.step(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(n->isScheduled("k"));
}

TEST_F(Scheduler, TimeCountsOnlyWhileTheNodeRunsUnpaused)
{
    auto* n = scene->addChild(Node::make());
    float elapsedSeen = 0;
    std::uint64_t firedOn = 0;
    n->after(3.0f / 60, "k", [&](float e) {
        elapsedSeen = e;
        firedOn = Director::frameCount();
    });
    host.step();
    n->pause();
    host.step(10);
    n->resume();
    host.step(2);
    // One frame before the pause, 10 paused frames and 2 after it: the third counted frame is
    // frame 13, yet the elapsed time passed in is 3 frames.
    EXPECT_EQ(firedOn, 13u);
    EXPECT_NEAR(elapsedSeen, 3.0f / 60, 1e-6);
}

TEST_F(Scheduler, CancelAllStopsUpdateAndTimersAndATimerMayScheduleAgain)
{
    auto* c = scene->addChild(make<Counter>());
    int timers = 0;
    c->startUpdates();
    c->after(0, "t", [&](float) { ++timers; });
    c->cancelAll();
    host.step(2);
    EXPECT_EQ(c->calls, 0);
    EXPECT_EQ(timers, 0);

    // The function captures itself by reference to schedule itself again, so it has to stay in
    // scope while the host steps. A timer's key must be free by the time its callback runs, or
    // clearing it afterwards would drop the new one.
    std::function<void(float)> again = [&](float) {
        ++timers;
        if (timers < 3)
            c->after(0, "t", again); // same key from inside its own call
    };
    c->after(0, "t", again);
    host.step(5);
    EXPECT_EQ(timers, 3);
}
