// Actions: timing, stacking, exact ends, composites, eases, call-backs.

#include "engine/Actions.hpp"
#include "engine/Sprite.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

// Each test drives its nodes through host.step(n), which plays n frames of 1/60 second. The
// expected values follow from that: a one-second action is half done after step(30) and ends on
// step(60).
class Actions : public EngineTest {
protected:
    // The scene owns the sprite, so the pointer is good until the node is removed. Starting at
    // (100,100) is what the expected positions below add to.
    Node* node()
    {
        Node* n = scene->addChild(Sprite::make());
        n->setPosition(100, 100);
        return n;
    }
};

TEST_F(Actions, AnNOver60SecondActionEndsOnFrameN)
{
    // n / 60 is mostly not exact in float, so a timer that adds up frame times could end one frame
    // early or late; the long runs give such an error room to grow.
    for (int n : {1, 2, 3, 7, 30, 60, 61, 600}) {
        SCOPED_TRACE(n);
        Node* a = node();
        int endedOn = -1;
        const std::uint64_t base = Director::frameCount();
        a->run(sequence(moveBy(static_cast<float>(n) / 60.0f, {1, 0}), call([&] {
                            endedOn = static_cast<int>(Director::frameCount() - base);
                        })));
        // Two frames more than needed, so that a late end shows up as n + 1 or n + 2 instead of
        // the -1 of a call that never came.
        host.step(n + 2);
        EXPECT_EQ(endedOn, n);
        EXPECT_EQ(a->position().x, 101);
        a->removeFromParent();
    }
}

TEST_F(Actions, ToOverridesAndByStacks)
{
    Node* a = node();
    a->run(moveBy(1, {60, 0}));
    a->run(moveBy(1, {0, 60}));
    host.step(30);
    EXPECT_NEAR(a->position().x, 130, 1e-3);
    EXPECT_NEAR(a->position().y, 130, 1e-3);
    host.step(30);
    EXPECT_EQ(a->position(), Vec2(160, 160));

    Node* b = node();
    b->run(moveBy(1, {60, 0}));
    // The move-by adds 1 per frame, then this one writes its own position over it. After frame 30
    // it is gone, and the remaining half of the move-by takes x from 0 to 30.
    b->run(moveTo(0.5f, {0, 0})); // later in start order: wins each step
    host.step(30);
    EXPECT_EQ(b->position(), Vec2(0, 0));
    host.step(30);
    EXPECT_NEAR(b->position().x, 30, 1e-3); // the by-action goes on from where it was put
}

TEST_F(Actions, LastStepWritesTheExactEndValue)
{
    Node* a = node();
    // With fractions like these, start + (end - start) can miss the end by a rounding error. The
    // exact comparisons below hold only if the last step writes the target itself.
    a->setPosition(0.1f, 0.3f);
    a->run(moveTo(7.0f / 60, {123.456f, -0.7f}));
    a->run(scaleTo(7.0f / 60, 0.3f, 1.7f));
    a->run(rotateBy(7.0f / 60, 33.3f));
    a->run(fadeTo(7.0f / 60, 17));
    a->run(tintTo(7.0f / 60, Rgb{1, 2, 3}));
    host.step(7);
    EXPECT_EQ(a->position(), Vec2(123.456f, -0.7f));
    EXPECT_EQ(a->scaleX(), 0.3f);
    EXPECT_EQ(a->scaleY(), 1.7f);
    EXPECT_EQ(a->rotation(), 33.3f);
    EXPECT_EQ(a->opacity(), 17);
    EXPECT_EQ(a->color(), (Rgb{1, 2, 3}));
    EXPECT_EQ(a->actionCount(), 0u);
}

TEST_F(Actions, ShakesReturnHome)
{
    Node* a = node();
    a->setPosition(270.3f, 33.7f);
    const Vec2 home = a->position();
    // The offsets add up to zero on both axes, so the exact sum is the start; any difference would
    // be rounding drift. Seven parts of 3 frames take 21 frames, and the six parts of `b` take 36,
    // so step(40) outlasts both.
    const Vec2 steps[] = {{-5, 0}, {5, 0}, {0, 5}, {0, -5}, {-5, -5}, {5, 5}, {0, 0}};
    std::vector<ActionPtr> parts;
    for (Vec2 s : steps)
        parts.push_back(moveBy(0.05f, s));
    a->run(sequence(std::move(parts)));
    Node* b = node();
    b->setPosition(12.9f, 7.1f);
    const Vec2 homeB = b->position();
    b->run(sequence(moveBy(0.1f, {1, 0}), moveBy(0.1f, {-1, 0}), moveBy(0.1f, {1, 0}), moveBy(0.1f, {-1, 0}),
                    moveBy(0.1f, {1, 0}), moveBy(0.1f, {-1, 0})));
    b->run(easeOut(moveBy(0.25f, {0, 40}), 0.8f)); // a concurrent mover stacks on top
    host.step(40);
    EXPECT_EQ(a->position(), home);
    EXPECT_EQ(b->position().x, homeB.x);
    EXPECT_FLOAT_EQ(b->position().y, homeB.y + 40);
}

TEST_F(Actions, ZeroDurationsFinishAtOnce)
{
    Node* a = node();
    int calls = 0;
    // None of the four parts may cost a frame: the move, both calls and the empty delay all happen
    // in a single step.
    a->run(sequence(moveTo(0, {5, 5}), call([&] { ++calls; }), delay(0), call([&] { ++calls; })));
    host.step();
    EXPECT_EQ(a->position(), Vec2(5, 5));
    EXPECT_EQ(calls, 2);

    Node* b = node();
    int perStep = 0;
    // A body without length never uses up the frame's time, so restarting it while time is left
    // would loop without end inside one step.
    b->run(repeatForever(sequence(call([&] { ++perStep; }), delay(0))));
    host.step(4);
    EXPECT_EQ(perStep, 4); // a zero-duration body runs once per step
}

TEST_F(Actions, SequencePassesLeftoverTimeOn)
{
    Node* a = node();
    a->setPosition(0, 0);
    // 1.5 frames then 1.5 frames: the second part starts inside frame 2.
    const float d = 1.5f / 60;
    // Frame 1 covers 1 of 1.5 frames: x = 30 / 1.5 = 20. Frame 2 spends half a frame ending the
    // first part, and the other half gives y = 30 * 0.5 / 1.5 = 10. Frame 3 ends the second part.
    a->run(sequence(moveBy(d, {30, 0}), moveBy(d, {0, 30})));
    host.step();
    EXPECT_NEAR(a->position().x, 20, 1e-3);
    host.step();
    EXPECT_EQ(a->position().x, 30);
    EXPECT_NEAR(a->position().y, 10, 1e-3);
    host.step();
    EXPECT_EQ(a->position(), Vec2(30, 30));
}

TEST_F(Actions, SpawnRunsTogetherFinishedPartsHoldAndDurationIsTheLongest)
{
    Node* a = node();
    a->setPosition(0, 0);
    Action* s = a->run(spawn(moveBy(2.0f / 60, {20, 0}), rotateTo(4.0f / 60, 40)));
    // 4.0f / 60 is float arithmetic, the same value the longer part was given, so the two agree
    // after widening to double.
    EXPECT_DOUBLE_EQ(s->duration(), 4.0f / 60);
    host.step(2);
    EXPECT_EQ(a->position().x, 20);
    EXPECT_NEAR(a->rotation(), 20, 1e-3);
    host.step(2);
    EXPECT_EQ(a->position().x, 20);
    EXPECT_EQ(a->rotation(), 40);
    EXPECT_EQ(a->actionCount(), 0u);
}

TEST_F(Actions, DurationAndElapsedOfComposites)
{
    Node* a = node();
    Action* seq = a->run(sequence(delay(0.5f), delay(0.25f)));
    Action* rep = a->run(repeatForever(delay(0.5f)));
    EXPECT_NEAR(seq->duration(), 0.75, 1e-6);
    EXPECT_NEAR(rep->duration(), 0.5, 1e-6);
    // The sequence lasts 45 frames, so it is still running and its pointer still good at frame 40.
    // The repeat has finished one cycle of 30 frames and is 10 into the next.
    host.step(40);
    EXPECT_NEAR(seq->elapsed(), 40.0 / 60, 1e-9);
    EXPECT_NEAR(rep->elapsed(), 10.0 / 60, 1e-6); // the current cycle
}

TEST_F(Actions, RotateToSpinsEveryRepeat)
{
    Node* a = node();
    a->run(repeatForever(rotateTo(10, 3600)));
    host.step(300); // half way
    EXPECT_NEAR(a->rotation(), 1800, 1e-2);
    host.step(300);
    // The angle is brought below 360 when a cycle starts, not when one ends, so the full 3600 is
    // still there on the last frame.
    EXPECT_EQ(a->rotation(), 3600);
    host.step(300); // the second cycle starts from fmod(3600, 360) = 0 and spins again
    EXPECT_NEAR(a->rotation(), 1800, 1e-2);
    a->setRotation(370);
    a->stopActions();
    // Half way from 10 to 90 is 50; starting from the unreduced 370 would give 230.
    a->run(rotateTo(1, 90)); // from 10, forward
    host.step(30);
    EXPECT_NEAR(a->rotation(), 50, 1e-3);
}

TEST_F(Actions, RepeatRestartsWithLeftoverTime)
{
    Node* a = node();
    int calls = 0;
    // The body takes half a frame, so two rounds fit into the first step. The fifth call falls in
    // frame 3, and the steps after it check that no sixth follows.
    a->run(repeat(sequence(delay(0.5f / 60), call([&] { ++calls; })), 5));
    host.step();
    EXPECT_EQ(calls, 2);
    host.step(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(a->actionCount(), 0u);
}

TEST_F(Actions, EasesAtZeroHalfAndOne)
{
    struct Row {
        const char* name;
        // A plain function pointer: the rows may use lambdas only as long as these capture
        // nothing.
        double (*f)(double);
        double half;
    };
    const Row rows[] = {
        {"in 2", [](double t) { return easeInValue(t, 2); }, 0.25},
        {"out 2", [](double t) { return easeOutValue(t, 2); }, std::sqrt(0.5)},
        {"in 0.4", [](double t) { return easeInValue(t, 0.4); }, std::pow(0.5, 0.4)},
        {"in-out 3", [](double t) { return easeInOutValue(t, 3); }, 0.5},
        {"back out", easeBackOutValue, 1.0 + 0.25 * (1.70158 - 2.70158 * 0.5)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.f(0), 0.0);
        EXPECT_EQ(r.f(1), 1.0);
        EXPECT_NEAR(r.f(0.5), r.half, 1e-12);
    }
    // The eased tween reaches its end exactly.
    Node* a = node();
    a->setPosition(0, 0);
    a->run(easeBackOut(moveBy(1, {100, 0})));
    // At t = 0.6 the curve stands at about 1.099, so x is near 110.
    host.step(36);
    EXPECT_GT(a->position().x, 100); // overshoots on the way
    host.step(24);
    EXPECT_EQ(a->position().x, 100);
}

TEST_F(Actions, TagsFindTheOldestRunningMatch)
{
    Node* a = node();
    Action* first = a->run(delay(1));
    first->setTag(4);
    Action* second = a->run(delay(2));
    second->setTag(4);
    EXPECT_EQ(a->actionWithTag(4), first);
    // Stops one action, not every action with the tag: the second must then be found in its place.
    a->stopActionWithTag(4);
    EXPECT_EQ(a->actionWithTag(4), second);
    EXPECT_EQ(a->actionWithTag(5), nullptr);
    // The second action lasts two seconds, so it ends on this very frame and its tag no longer
    // finds it.
    host.step(120);
    EXPECT_EQ(a->actionWithTag(4), nullptr);
}

TEST_F(Actions, CallBacksMayRemoveTheirOwnNodeOrStopTheirOwnAction)
{
    Node* a = node();
    NodeRef<> ref(a);
    int after = 0;
    a->run(sequence(call([a] { a->removeFromParent(); }), call([&] { ++after; })));
    host.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(after, 0); // cleanup abandoned the rest

    Node* b = node();
    // Captured by reference, because the pointer is known only once run() has returned. That works
    // since the call-back comes in the next step and not inside run().
    Action* self = nullptr;
    self = b->run(sequence(call([&] { b->stopAction(self); }), call([&] { ++after; })));
    // Stops everything on the node, itself included, from inside its own repeat. If the repeat
    // survived that, the action count below would stay at 1.
    Action* other = b->run(repeatForever(sequence(delay(1.0f / 60), call([&] { b->stopActions(); }))));
    (void)other;
    host.step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(b->actionCount(), 0u);

    Node* c = node();
    int runs = 0;
    c->run(callN([&](Node* n) {
        ++runs;
        n->run(call([&] { ++runs; })); // joins next frame
    }));
    // The inner action was started while the node's actions were being stepped; running it in the
    // same frame would make this count 2.
    host.step();
    EXPECT_EQ(runs, 1);
    host.step();
    EXPECT_EQ(runs, 2);
}

TEST_F(Actions, ActionsOfAPausedOrWaitingNodeStartWhenItRuns)
{
    Node* loose = Sprite::make();
    loose->setPosition(0, 0);
    loose->run(moveBy(1.0f / 60, {10, 0}));
    // Only the ownership moves, first to `held` and then to the scene. The node stays the same
    // object, so `loose` remains usable throughout.
    std::unique_ptr<Node> held = loose->detach(); // not running: waits
    // Five frames are more than the move's single one: had time counted while the node was
    // waiting, x would be 10 already.
    host.step(5);
    EXPECT_EQ(loose->position().x, 0);
    scene->addChild(std::move(held));
    host.step();
    EXPECT_EQ(loose->position().x, 10);
}

TEST_F(Actions, JumpByHopsAndLands)
{
    Node* a = node();
    a->setPosition(0, 0);
    // Two hops in 60 frames make 30 each: the top of 15 at frame 15, the ground at 30, and the
    // second landing at 60.
    a->run(jumpBy(1, {0, 0}, 15, 2));
    host.step(15); // a quarter: top of the first hop
    EXPECT_NEAR(a->position().y, 15, 1e-3);
    host.step(15);
    EXPECT_NEAR(a->position().y, 0, 1e-3);
    host.step(30);
    EXPECT_EQ(a->position(), Vec2(0, 0));
}

TEST_F(Actions, InstantsShowHidePlaceAndRemove)
{
    Node* a = node();
    NodeRef<> ref(a);
    // Instants take no time. Frame 1 hides, places and uses half of the first delay; frame 2 ends
    // that delay and shows the node at once; frame 3 ends the second delay and removes it.
    a->run(sequence(hide(), place({1, 2}), delay(2.0f / 60), show(), delay(1.0f / 60), removeSelf()));
    host.step();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->position(), Vec2(1, 2));
    host.step();
    EXPECT_TRUE(a->isVisible());
    host.step();
    EXPECT_FALSE(ref);
}
