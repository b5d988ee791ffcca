// Touch and key dispatch: priority, claiming, swallowing, changes mid-dispatch.

#include "engine/Input.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Layer.hpp"
#include "engine/TouchListener.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using enginetest::EngineTest;

// Checks which listeners get a touch or a key, in what order, and what happens when the tree, a
// listener or the input switch changes on the way. Tests build small trees with child(), attach
// logging listeners with listen(), send input through the host and compare one shared log string
// after a step, so a call that must not happen shows up as well as a wrong order. The return value
// of began decides whether a listener claims the touch, and later moves and the end go to claimers
// only.
class InputDispatch : public EngineTest {
protected:
    std::string log;
    /// A listener that logs "<name><event>" and claims when told to.
    TouchListener* listen(Node* n, const std::string& name, bool claim = true, bool swallow = false)
    {
        TouchListener* l = n->addTouchListener();
        l->setSwallowing(swallow);
        // name and claim are copied into the callback because it runs after this call has returned
        // and its parameters are gone.
        l->began = [this, name, claim](const Touch&) {
            log += name + "b ";
            return claim;
        };
        l->moved = [this, name](const Touch&) { log += name + "m "; };
        l->ended = [this, name](const Touch&) { log += name + "e "; };
        return l;
    }
    // The z passed on here sets the visit order among siblings, and with it the touch priority
    // that the expected logs rely on.
    Node* child(Node* parent, int z, const std::string& name)
    {
        Node* n = parent->addChild(Node::make(), z);
        n->setName(name);
        return n;
    }
};

TEST_F(InputDispatch, PriorityIsReverseVisitOrder)
{
    Node* root = child(scene, 0, "root");
    Node* back = child(root, -1, "back");
    Node* tie1 = child(root, 0, "tie1");
    Node* tie2 = child(root, 0, "tie2");
    Node* front = child(root, 1, "front");
    Node* inner = child(back, 0, "inner"); // inside the z -1 child
    for (Node* n : {root, back, tie1, tie2, front, inner})
        listen(n, n->name());
    listen(root, "root2"); // a second listener on one node: registration order
    host.tap({1, 1});
    host.step();
    // The visit order is back, inner, root, tie1, tie2, front: a child below z 0 comes before its
    // parent, the others after it, and equal z keeps the order of adding. The log is that list
    // reversed, except that root's two listeners stay in order of registration. All of them claim
    // without swallowing, so the ends repeat the order of the begins.
    EXPECT_EQ(log, "frontb tie2b tie1b rootb root2b innerb backb "
                   "fronte tie2e tie1e roote root2e innere backe ");
}

TEST_F(InputDispatch, TheExampleScreenOrder)
{
    // A swallowing root layer holds a screen whose lists sit in a page at z -1.
    Layer* rootLayer = scene->addChild(Layer::make());
    Node* screen = child(rootLayer, 0, "screen");
    Node* page = child(screen, -1, "page");
    Node* lists = child(page, 0, "lists");
    // The page's z of -1 puts lists before screen in visit order, so screen hears the touch first.
    // The root layer comes last, so its swallowing hides the touch from no listener here.
    listen(rootLayer, "root", true, true);
    listen(screen, "screen");
    listen(lists, "lists");
    host.tap({1, 1});
    host.step();
    EXPECT_EQ(log, "screenb listsb rootb screene listse roote ");
}

TEST_F(InputDispatch, ClaimingSwallowerHidesTheTouchFromLaterListeners)
{
    Node* a = child(scene, 2, "a");
    Node* b = child(scene, 1, "b");
    Node* c = child(scene, 0, "c");
    listen(a, "a", false, true); // swallows only what it claims
    listen(b, "b", true, true);
    listen(c, "c");
    // a is asked first but declines, so its swallowing has no effect; b claims and swallows, and c
    // never hears of the touch. a is logged once, as a refused touch brings it no moves and no
    // end.
    host.touchDown({1, 1});
    host.touchMove({2, 2});
    host.touchUp({3, 3});
    host.step();
    EXPECT_EQ(log, "ab bb bm be ");
}

TEST_F(InputDispatch, MovesAndEndsReachEveryClaimerWithTouchData)
{
    Node* a = child(scene, 0, "a");
    Vec2 start, prev, loc, delta;
    TouchListener* l = a->addTouchListener();
    l->began = [](const Touch&) { return true; };
    l->moved = [&](const Touch& t) {
        start = t.startLocation();
        prev = t.previousLocation();
        loc = t.location();
        delta = t.delta();
    };
    // Three equal steps of (10, 20) put the moves at (20, 30), (30, 50) and (40, 70). The
    // variables are overwritten on each move, so the checks see the last one, while the start
    // location stays at the point of the down.
    host.drag({10, 10}, {40, 70}, 3);
    host.step();
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(prev, Vec2(30, 50));
    EXPECT_EQ(loc, Vec2(40, 70));
    EXPECT_EQ(delta, Vec2(10, 20));
}

TEST_F(InputDispatch, ChangesDuringDispatch)
{
    Node* a = child(scene, 3, "a");
    Node* b = child(scene, 2, "b");
    Node* c = child(scene, 1, "c");
    TouchListener* lb = listen(b, "b");
    listen(c, "c");
    // a's began removes b's listener and c's node, and adds a new listener.
    TouchListener* la = a->addTouchListener();
    bool first = true;
    la->began = [&](const Touch&) {
        log += "ab ";
        // began runs again on the second tap, when lb and c are already removed and another new
        // listener would change the log.
        if (first) {
            first = false;
            b->removeListener(lb);
            c->removeFromParent();
            listen(a, "new");
        }
        return true;
    };
    la->ended = [&](const Touch&) { log += "ae "; };
    host.tap({1, 1});
    host.step();
    EXPECT_EQ(log, "ab ae "); // removed ones are not called, the new one waits
    log.clear();
    host.tap({1, 1});
    host.step();
    // Nine characters reach just into a's end, which is enough to show that the listener added
    // during the first tap now gets its turn, after the older one on the same node.
    EXPECT_EQ(log.substr(0, 9), "ab newb a");
}

TEST_F(InputDispatch, ClaimerRemovedMidTouchGetsNoMoreEvents)
{
    Node* a = child(scene, 1, "a");
    Node* b = child(scene, 0, "b");
    listen(a, "a");
    TouchListener* lb = b->addTouchListener();
    lb->began = [](const Touch&) { return true; };
    // Although a claimed the touch, leaving the tree ends its part in it: the second move and the
    // up pass it by. b has no ended callback, so the up leaves no entry.
    lb->moved = [&](const Touch&) {
        log += "bm ";
        a->removeFromParent(); // a already got this move
    };
    host.touchDown({1, 1});
    host.touchMove({2, 2});
    host.touchMove({3, 3});
    host.touchUp({3, 3});
    host.step();
    EXPECT_EQ(log, "ab am bm bm ");
}

TEST_F(InputDispatch, InputSwitchDropsEventsAndTouchesBegunWhileOff)
{
    Node* a = child(scene, 0, "a");
    listen(a, "a");
    Input::setEnabled(false);
    host.touchDown({1, 1});
    host.step();
    Input::setEnabled(true);
    host.touchMove({2, 2});
    host.touchUp({2, 2});
    host.step();
    EXPECT_EQ(log, ""); // the touch began while off is never delivered
    host.tap({1, 1});
    host.step();
    EXPECT_EQ(log, "ab ae ");
    log.clear();
    host.touchDown({1, 1});
    host.step();
    Input::setEnabled(false);
    host.touchMove({2, 2});
    host.touchUp({2, 2});
    host.step();
    Input::setEnabled(true);
    host.tap({5, 5}); // the old touch ended silently: a new one can begin
    host.step();
    // The first ab is the touch claimed before input went off. It has no ae because its up was
    // dropped; the pair that follows is the new tap.
    EXPECT_EQ(log, "ab ab ae ");
}

TEST_F(InputDispatch, OneTouchAtATimeAndOnlyRunningNodesTakePart)
{
    Node* a = child(scene, 0, "a");
    listen(a, "a");
    Node* hidden = child(scene, 1, "h");
    hidden->setVisible(false);
    // Neither hiding nor pausing takes a node out of dispatch: h is still in the tree, and its z
    // of 1 even puts it before a.
    hidden->pause();
    listen(hidden, "h");
    Node* loose = Node::make(); // not in the running tree
    listen(loose, "x");
    host.touchDown({1, 1});
    host.touchDown({9, 9}); // a second finger is ignored
    host.touchUp({1, 1});
    host.step();
    EXPECT_EQ(log, "hb ab he ae ");
}

TEST_F(InputDispatch, DisabledListenerGetsNothing)
{
    Node* a = child(scene, 0, "a");
    TouchListener* l = listen(a, "a");
    // The listener would claim if asked, so an empty log means that its began is not called at
    // all.
    l->setEnabled(false);
    host.tap({1, 1});
    host.step();
    EXPECT_EQ(log, "");
}

TEST_F(InputDispatch, KeyListenersAllGetEveryKeyInPriorityOrder)
{
    Node* a = child(scene, 0, "a");
    Node* b = child(scene, 1, "b");
    for (Node* n : {a, b}) {
        KeyListener* k = n->addKeyListener();
        const std::string name = n->name();
        k->pressed = [this, name](KeyCode c) { log += name + "p" + std::to_string(static_cast<int>(c)) + " "; };
        k->released = [this, name](KeyCode c) { log += name + "r" + std::to_string(static_cast<int>(c)) + " "; };
    }
    host.keyPress(KeyCode::Back);
    // The raw code 6 and KeyCode::Back are the same key. Key callbacks return nothing and so
    // cannot claim: b hears each key first because of its higher z, and a still gets it.
    host.keyRelease(6);
    host.step();
    EXPECT_EQ(log, "bp6 ap6 br6 ar6 ");
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(InputDispatch, LayerTouchFlagNeverGatesListeners)
{
    Layer* layer = scene->addChild(Layer::make());
    listen(layer, "l");
    // The flag is set on the layer, and a listener attached to that layer does not take it over;
    // its own setEnabled is the switch that silences it.
    layer->setTouchEnabled(false);
    host.tap({1, 1});
    host.step();
    EXPECT_EQ(log, "lb le ");
}
