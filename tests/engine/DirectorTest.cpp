// The frame: phase order, deferred scene swaps and releases, pause.

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

/// Records the frames in which its update ran and offers hooks.
class Probe : public Node {
public:
    std::vector<std::uint64_t> updates;
    // An empty hook is skipped, so a test sets just the ones it needs. What a hook captures by
    // reference must live as long as the node can still call it.
    std::function<void()> onUpdate;
    std::function<void()> onEntered;
    // Not owned; null switches journalling off. Entries carry name and frame, such as "old
    // exited@2", so one shared list shows both order and time.
    std::vector<std::string>* journal = nullptr;
    void update(float dt) override
    {
        // Ties Probe to the default interval of 1/60 s. A test that sets another interval has to
        // use a plain node instead.
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
        updates.push_back(Director::frameCount());
        if (onUpdate)
            onUpdate();
    }
    void entered() override
    {
        if (onEntered)
            onEntered();
        if (journal)
            journal->push_back(name() + " entered@" + std::to_string(Director::frameCount()));
    }
    void exited() override
    {
        if (journal)
            journal->push_back(name() + " exited@" + std::to_string(Director::frameCount()));
    }
};

std::uint64_t now() { return Director::frameCount(); }

} // namespace

class DirectorFrame : public EngineTest {};

// "changed in phase X of frame k -> seen in frame k+N": each row starts
// something from one phase of frame 1 and checks the first frame it acts in.
TEST_F(DirectorFrame, ThingsStartedInAFrameFirstActInTheNext)
{
    struct Row {
        const char* name;
        std::function<void(Node* n, std::uint64_t* seen)> arm; // runs inside frame 1
        int phaseArm; // 1 touch handler, 2 action call-back, 3 timer, 4 update
    };
    // Both starters take seen by value as a pointer, because the inner call-back runs a frame
    // later, when arm has long returned.
    const auto runsAction = [](Node* n, std::uint64_t* seen) { n->run(call([seen] { *seen = now(); })); };
    const auto startsTimer = [](Node* n, std::uint64_t* seen) { n->after(0, "t", [seen](float) { *seen = now(); }); };
    const std::vector<Row> rows = {
        {"handler runs action", runsAction, 1},
        {"call-back runs action", runsAction, 2},
        {"timer runs action", runsAction, 3},
        {"update runs action", runsAction, 4},
        {"handler starts timer", startsTimer, 1},
        {"call-back starts timer", startsTimer, 2},
        {"update starts timer", startsTimer, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* n = scene->addChild(make<Probe>());
        std::uint64_t seen = 0;
        bool armed = false;
        // The frame counter runs on from row to row, so each row counts from its own base: "frame
        // 1" is base + 1 and the first frame acted in must be base + 2.
        const std::uint64_t base = now();
        auto armAt = [&, base] {
            // The frame check proves that arming took place in the first step, and armed keeps the
            // update row from arming again in each later frame.
            if (!armed && now() == base + 1) {
                armed = true;
                row.arm(n, &seen);
            }
        };
        switch (row.phaseArm) {
        case 1: {
            auto* l = n->addTouchListener();
            l->began = [&](const Touch&) { armAt(); return true; };
            host.tap({1, 1});
            break;
        }
        case 2: n->run(call(armAt)); break;
        case 3: n->after(0, "arm", [&](float) { armAt(); }); break;
        case 4: {
            n->onUpdate = armAt;
            n->startUpdates();
            break;
        }
        }
        // One frame to arm, one to act, and a third to show that it does not act again: a second
        // run would overwrite seen with base + 3.
        host.step(3);
        EXPECT_TRUE(armed);
        EXPECT_EQ(seen, base + 2);
        n->removeFromParent();
        // The removed node is released at the end of this extra frame, while the locals its
        // call-backs refer to still exist.
        host.step();
    }
}

TEST_F(DirectorFrame, UpdateStartedByCallBackRunsFromTheNextFrame)
{
    auto* p = scene->addChild(make<Probe>());
    // The action runs in phase 2 of frame 1, ahead of the update phase of the same frame. Updates
    // still begin only in frame 2, hence {2, 3} after three steps.
    p->run(call([p] { p->startUpdates(); }));
    host.step(3);
    EXPECT_EQ(p->updates, (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(DirectorFrame, PhasesRunInOrderWithinOneFrame)
{
    // The call-backs are registered in a different order from the one expected, so the result can
    // only come from the order of the phases.
    std::vector<std::string> order;
    auto* p = scene->addChild(make<Probe>());
    p->onUpdate = [&] { order.push_back("update"); };
    p->startUpdates();
    p->run(call([&] { order.push_back("action"); }));
    p->after(0, "t", [&](float) { order.push_back("timer"); });
    p->addTouchListener()->began = [&](const Touch&) {
        order.push_back("input");
        return true;
    };
    host.tap({5, 5});
    host.step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "action", "timer", "update"}));
}

TEST_F(DirectorFrame, ReplacedSceneSwapsInPhase5AndOldOneDiesInPhase6)
{
    std::vector<std::string> journal;
    auto* old = scene->addChild(make<Probe>());
    old->setName("old");
    old->journal = &journal;
    // A NodeRef does not keep its node alive; it turns empty when the node is freed. After the
    // swap the fixture's scene pointer is stale, and the old scene may only be asked about through
    // these references.
    NodeRef<> oldRef(old);
    NodeRef<> oldScene(scene);

    Scene* next = nullptr;
    std::uint64_t freshFirstStep = 0;

    // A handler builds and swaps in the next scene, then keeps using its own layer.
    auto* layer = scene->addChild(Layer::make());
    layer->addTouchListener()->began = [&](const Touch&) {
        next = Scene::make();
        auto* fresh = next->addChild(make<Probe>());
        fresh->setName("new");
        fresh->journal = &journal;
        fresh->run(call([&] { freshFirstStep = now(); })); // waits for the swap, then a frame
        Director::replace(next);
        layer->setPosition(3, 4);        // still alive
        layer->addChild(Sprite::make()); // still usable
        // replace only notes the next scene. Until phase 5 the old one is still running, so the
        // handler can go on using its nodes.
        EXPECT_EQ(Director::runningScene(), oldScene.get());
        return true;
    };
    host.step(); // frame 1: nothing
    host.tap({10, 10});
    host.step(); // frame 2: replace in phase 1, swap in 5, release in 6
    EXPECT_EQ(Director::runningScene(), next);
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldScene);
    // The old scene leaves before the new one enters, both within frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"old exited@2", "new entered@2"}));
    // The swap in phase 5 comes after the action phase, so the new scene's action has to wait for
    // frame 3.
    EXPECT_EQ(freshFirstStep, 0u);
    host.step();
    EXPECT_EQ(freshFirstStep, 3u);
}

TEST_F(DirectorFrame, SecondReplaceInOneFrameDropsTheFirst)
{
    std::vector<std::string> journal;
    Scene* first = Scene::make();
    auto* a = first->addChild(make<Probe>());
    a->setName("first");
    a->journal = &journal;
    int effectsOfConstruction = 0;
    first->run(call([&] { ++effectsOfConstruction; })); // never runs: never entered
    ++effectsOfConstruction;                           // the construction's own effect stays

    Scene* second = Scene::make();
    NodeRef<> firstRef(first);
    Director::replace(first);
    Director::replace(second);
    // The later call wins, and the first scene now has no owner waiting to run it.
    EXPECT_EQ(Director::pendingScene(), second);
    host.step();
    EXPECT_EQ(Director::runningScene(), second);
    EXPECT_FALSE(firstRef);
    // The dropped scene is freed without having entered, so it gets no exit call either.
    EXPECT_TRUE(journal.empty());
    host.step(2);
    EXPECT_EQ(effectsOfConstruction, 1);
}

TEST_F(DirectorFrame, RemovedNodesStayValidUntilPhase6)
{
    auto* victim = scene->addChild(Sprite::make());
    NodeRef<> ref(victim);
    auto* p = scene->addChild(make<Probe>());
    bool sawValidInUpdate = false;
    // True only in the gap between removal and release: the reference is still live while the
    // parent is already null. It is assigned anew in each update, so the value from the last frame
    // is the one checked.
    p->onUpdate = [&] { sawValidInUpdate = ref.get() != nullptr && victim->parent() == nullptr; };
    p->startUpdates();
    host.step(); // updates start next frame
    p->run(call([victim] { victim->removeFromParent(); }));
    host.step(); // phase 2 removes, phase 4 still sees the object, phase 6 frees it
    EXPECT_TRUE(sawValidInUpdate);
    EXPECT_FALSE(ref);
}

TEST_F(DirectorFrame, OrphansDieAtFrameEndUnlessAdopted)
{
    // Neither sprite has a parent when made. One is adopted before the frame ends and survives it;
    // the other is released with that frame.
    NodeRef<> lost(Sprite::make());
    Sprite* kept = Sprite::make();
    NodeRef<> keptRef(kept);
    scene->addChild(kept);
    EXPECT_TRUE(lost);
    host.step();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(keptRef);
}

TEST_F(DirectorFrame, DirectorPauseSkipsActionsTimersUpdatesButNotInput)
{
    auto* p = scene->addChild(make<Probe>());
    p->startUpdates();
    int calls = 0, timers = 0, touches = 0;
    p->run(repeatForever(call([&] { ++calls; })));
    p->after(1.0f / 60, "t", [&](float) { ++timers; });
    p->addTouchListener()->began = [&](const Touch&) { ++touches; return true; };
    Director::pause();
    host.tap({1, 1});
    host.step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timers, 0);
    EXPECT_TRUE(p->updates.empty());
    EXPECT_EQ(touches, 1);
    Director::resume();
    // One frame is exactly what the timer needs. The repeated call takes no time itself and runs
    // once per frame, not endlessly within one, so its count is 1 as well.
    host.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timers, 1); // no time passed while paused
    EXPECT_EQ(p->updates.size(), 1u);
}

TEST_F(DirectorFrame, DirectorPauseActsFromTheCallOn)
{
    auto* a = scene->addChild(make<Probe>());
    auto* b = scene->addChild(make<Probe>());
    int bCalls = 0;
    // a was added first, so its action runs first and pauses the director in the middle of the
    // action phase. The call on b is held back in that very frame but not lost: it runs after the
    // resume.
    a->run(call([] { Director::pause(); }));
    b->run(call([&] { ++bCalls; }));
    host.step();
    EXPECT_EQ(bCalls, 0);
    Director::resume();
    host.step();
    EXPECT_EQ(bCalls, 1);
}

TEST_F(DirectorFrame, NodePauseFreezesOnlyThatNode)
{
    auto* parent = scene->addChild(make<Probe>());
    auto* child = parent->addChild(make<Probe>());
    parent->startUpdates();
    child->startUpdates();
    // The pause does not pass down to children: child keeps updating in all three frames while its
    // parent stands still.
    parent->pause();
    // The move lasts two frames. If the three paused frames counted, it would be finished before
    // the resume; instead the two steps afterwards bring it to exactly 10.
    auto* moving = parent->run(moveBy(2.0f / 60, {10, 0}));
    (void)moving;
    int touches = 0;
    parent->addTouchListener()->began = [&](const Touch&) { ++touches; return true; };
    host.tap({1, 1});
    host.step(3);
    EXPECT_TRUE(parent->updates.empty());
    EXPECT_EQ(child->updates.size(), 3u);
    EXPECT_EQ(parent->position().x, 0); // frozen: no time passes
    EXPECT_EQ(touches, 1);              // listeners go on
    parent->resume();
    host.step(2);
    EXPECT_EQ(parent->position().x, 10);
    EXPECT_EQ(parent->updates.size(), 2u);
}

TEST_F(DirectorFrame, DirectorPauseSurvivesASwap)
{
    Director::pause();
    // The pause belongs to the director and not to a scene, so a new scene starts under it.
    Director::replace(Scene::make());
    host.step();
    EXPECT_TRUE(Director::isPaused());
}

TEST_F(DirectorFrame, StoppedFramesRunNothingAndDropInput)
{
    auto* p = scene->addChild(make<Probe>());
    p->startUpdates();
    int touches = 0;
    p->addTouchListener()->began = [&](const Touch&) { ++touches; return true; };
    // One touch is queued before the stop and one is sent during it. Neither may turn up when
    // frames start again, and the frame counter stands still meanwhile.
    host.touchDown({1, 1});
    Director::stopFrames();
    host.tap({1, 1});
    host.step(3);
    EXPECT_EQ(Director::frameCount(), 0u);
    Director::startFrames();
    host.step();
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(p->updates.size(), 1u);
}

TEST_F(DirectorFrame, FrameIntervalIsEveryFramesDt)
{
    Director::setFrameInterval(1.0 / 30);
    auto* n = scene->addChild(Node::make());
    // Two steps of 1/30 s complete the move. At 1/60 s each, y would be only 15.
    n->run(moveBy(2.0f / 30, {0, 30}));
    host.step(2);
    EXPECT_EQ(n->position().y, 30);
    EXPECT_NEAR(Director::time(), 2.0 / 30, 1e-12);
}

TEST_F(DirectorFrame, ViewShowAllLetterboxes)
{
    View v("x", {1080, 2400});
    v.setDesignSize(540, 960);
    // The smaller ratio wins: 1080 / 540 = 2 against 2400 / 960 = 2.5. The picture is then 1080 by
    // 1920, and the 480 pixels left over are split into bars of 240 at top and bottom.
    EXPECT_FLOAT_EQ(v.scale(), 2.0f);
    EXPECT_EQ(v.viewport(), Rect(0, 240, 1080, 1920));
    // Window y grows downwards and design y upwards. The top edge of the viewport, 240, is
    // therefore design 960, and design 0 is window 240 + 1920 = 2160.
    EXPECT_EQ(v.toDesign({540, 240}), Vec2(270, 960));
    EXPECT_EQ(v.toWindow({0, 0}), Vec2(0, 2160));
    EXPECT_EQ(Director::designSize(), Size(540, 960));
}

TEST_F(DirectorFrame, ANodeEnteringDuringAFrameStepsFromTheNext)
{
    auto* late = make<Probe>(); // made before the frame, with everything waiting
    late->run(moveBy(1.0f / 60, {10, 0}));
    int timers = 0;
    late->after(0, "t", [&](float) { ++timers; });
    late->startUpdates();
    scene->addTouchListener()->began = [&](const Touch&) {
        // Adoption in phase 1 also saves the node from the release of orphans at the end of this
        // frame. The action, timer and update phases are still to come, yet they must pass it
        // over.
        scene->addChild(late); // enters in phase 1 of frame 1
        return true;
    };
    host.tap({1, 1});
    host.step();
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(late->position().x, 0);
    EXPECT_EQ(timers, 0);
    EXPECT_TRUE(late->updates.empty());
    // The node's first full frame: the 1/60 s move completes, the timer fires and the update runs,
    // all in frame 2.
    host.step();
    EXPECT_EQ(late->position().x, 10);
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(late->updates, std::vector<std::uint64_t>{2});
}

// Every operation a call-back may do, from every kind of call-back, on a
// small family: parent P with children S (the one called back) and O.
TEST_F(DirectorFrame, SafeOperationsFromEveryCallBack)
{
    enum class Ctx { Action, Timer, Update, Touch, Key, Entered };
    struct Op {
        const char* name;
        std::function<void(Node* p, Probe* s, Node* o)> run;
    };
    const Op ops[] = {
        {"remove self", [](Node*, Probe* s, Node*) { s->removeFromParent(); }},
        {"remove other", [](Node*, Probe*, Node* o) { o->removeFromParent(); }},
        {"remove parent", [](Node* p, Probe*, Node*) { p->removeFromParent(); }},
        {"remove all siblings", [](Node* p, Probe*, Node*) { p->removeAllChildren(); }},
        {"replace the scene", [](Node*, Probe*, Node*) { Director::replace(Scene::make()); }},
        {"replace twice", [](Node*, Probe*, Node*) {
             Director::replace(Scene::make());
             Director::replace(Scene::make());
         }},
        {"stop updates", [](Node*, Probe* s, Node*) { s->stopUpdates(); }},
        {"stop all actions", [](Node*, Probe* s, Node*) { s->stopActions(); }},
        {"cancel all", [](Node*, Probe* s, Node*) { s->cancelAll(); }},
        {"pause and resume", [](Node*, Probe* s, Node*) {
             // Ends paused, so the remaining frames run with s frozen in the middle of its work.
             s->pause();
             s->resume();
             s->pause();
         }},
        {"director pause", [](Node*, Probe*, Node*) { Director::pause(); }},
        {"add nodes, actions, listeners", [](Node* p, Probe* s, Node*) {
             // The sibling, its action and listener, and the new action and timer on s all arrive
             // while a call-back of s is still on the stack.
             Node* n = p->addChild(Sprite::make());
             n->run(repeatForever(rotateBy(1, 90)));
             n->addTouchListener()->began = [](const Touch&) { return true; };
             s->run(delay(1));
             s->after(0, "again", [](float) {});
         }},
        {"remove self then re-add elsewhere", [](Node*, Probe* s, Node* o) {
             s->removeFromParent();
             o->addChild(s);
         }},
        // Not a game operation, but dispatch must survive a node vanishing mid-event.
        {"detach self and drop it", [](Node*, Probe* s, Node*) { std::unique_ptr<Node> gone = s->detach(); }},
    };
    const Ctx ctxs[] = {Ctx::Action, Ctx::Timer, Ctx::Update, Ctx::Touch, Ctx::Key, Ctx::Entered};
    // Indexed by the value of Ctx, so the names must stay in the order of the enum.
    const char* ctxNames[] = {"action", "timer", "update", "touch", "key", "entered"};
    for (const Op& op : ops) {
        for (Ctx ctx : ctxs) {
            SCOPED_TRACE(std::string(op.name) + " from " + ctxNames[static_cast<int>(ctx)]);
            // Deleting a node inside its own entered() is the caller's own fault.
            if (ctx == Ctx::Entered && std::string(op.name).starts_with("detach"))
                continue;
            // The "director pause" operation leaves the director paused, which would keep the next
            // action, timer or update from firing.
            Director::resume();
            // Asked for anew each time, because the replacing operations free the scene used
            // before.
            Scene* sc = Director::runningScene();
            Node* p = sc->addChild(Node::make());
            NodeRef<> pRef(p);
            Node* o = p->addChild(Node::make());
            int fired = 0;
            // Made without a parent and fully equipped first, so that entering the tree is the
            // last step and the entered hook is already set by then.
            Probe* s = make<Probe>();
            auto once = [&, p, o, s] { // the node may call back again later (updates)
                if (fired == 0) {
                    // Set before the operation runs, so a call-back triggered by the operation
                    // itself cannot start it a second time.
                    fired = 1;
                    op.run(p, s, o);
                }
            };
            // Keep the node busy in every way while the operation runs.
            s->run(repeatForever(sequence(delay(1.0f / 60), call([] {}))));
            s->addKeyListener()->pressed = [](KeyCode) {};
            switch (ctx) {
            // The empty call after once leaves the sequence with work to do when the operation
            // removes the node or stops its actions.
            case Ctx::Action: s->run(sequence(delay(1.0f / 60), call(once), call([] {}))); break;
            case Ctx::Timer: s->after(1.0f / 60, "op", [once](float) { once(); }); break;
            case Ctx::Update:
                s->onUpdate = once;
                s->startUpdates();
                break;
            case Ctx::Touch:
                s->addTouchListener()->began = [once](const Touch&) {
                    once();
                    return true;
                };
                // A second listener on the same node is still due when the first one removes or
                // deletes that node. The key case has the same shape, with the empty listener
                // added above it.
                s->addTouchListener()->began = [](const Touch&) { return true; };
                host.tap({1, 1});
                break;
            case Ctx::Key:
                s->addKeyListener()->pressed = [once](KeyCode) { once(); };
                host.keyPress(KeyCode::Back);
                break;
            case Ctx::Entered: s->onEntered = once; break; // runs inside addChild below
            }
            // p is already in the running scene, so s enters at once and the Entered case fires
            // here. The other cases wait for the steps below.
            p->addChild(s);
            host.step(3);
            EXPECT_EQ(fired, 1);
            // p is touched only if its scene is still running and it has not been freed itself;
            // "remove parent" fails the second test.
            if (Director::runningScene() == sc && pRef)
                p->removeFromParent();
            // Lets the release phase free p and its children before fired and the other captured
            // locals go out of scope.
            host.step();
        }
    }
}
