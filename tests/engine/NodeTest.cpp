// Nodes: tree order, tags, names, transforms, bounding boxes, ownership.

#include "engine/Actions.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Builds small trees under the fixture's scene and reads back order, lookup, lifetime and
// geometry. Parent links and sibling order are read right after the call that changes them, while
// actions, timers and the destruction of removed nodes need host.step() to run a frame. Tests that
// watch a lifetime hold a NodeRef, because a raw pointer cannot tell that its node is gone.
// One-letter child names let a whole sibling order be compared as one string.
std::string order(const Node& parent)
{
    std::string s;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        s += parent.childAt(i)->name();
    return s;
}

Node* named(const std::string& n)
{
    Node* node = Node::make();
    node->setName(n);
    return node;
}

// Compares the lower-left corner and the size with a tolerance, because scaled and rotated boxes
// come out of float arithmetic.
void expectRect(const Rect& got, const Rect& want)
{
    EXPECT_NEAR(got.minX(), want.minX(), 1e-4);
    EXPECT_NEAR(got.minY(), want.minY(), 1e-4);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-4);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-4);
}

} // namespace

class NodeTree : public EngineTest {};

// Siblings sort by z first and by arrival second: z values 1, -1, 0, 1, 0 for a to e give b, then
// c and e, then a and d.
TEST_F(NodeTree, ChildrenSortByZThenArrivalAndKeepArrivalWhenZChanges)
{
    Node* p = scene->addChild(Node::make());
    p->addChild(named("a"), 1);
    p->addChild(named("b"), -1);
    Node* c = p->addChild(named("c"), 0);
    p->addChild(named("d"), 1);
    p->addChild(named("e"), 0);
    EXPECT_EQ(order(*p), "bcead");
    // At z 1, c still counts as the third arrival and lands between a (first) and d (fourth).
    // Treating the z change as a new arrival would give "beadc".
    c->setLocalZOrder(1); // c arrived before a and d
    EXPECT_EQ(order(*p), "beacd");
    c->setLocalZOrder(-5);
    EXPECT_EQ(order(*p), "cbead");
}

// Arrival, not z, decides between equal tags: late came first and wins although early sorts before
// it.
TEST_F(NodeTree, ChildWithTagFindsTheEarliestArrivalAndFollowsTagChanges)
{
    Node* p = scene->addChild(Node::make());
    Node* late = p->addChild(named("late"), 5, 7);
    Node* early = p->addChild(named("early"), -3, 7); // later arrival despite lower z
    EXPECT_EQ(p->childWithTag(7), late);
    late->setTag(8);
    EXPECT_EQ(p->childWithTag(7), early);
    EXPECT_EQ(p->childWithTag(8), late);
    late->setTag(7); // arrival kept: back in front
    EXPECT_EQ(p->childWithTag(7), late);
    p->removeChildWithTag(7);
    EXPECT_EQ(p->childWithTag(7), early);
    EXPECT_EQ(p->childWithTag(99), nullptr);
    EXPECT_EQ(p->childNamed("early"), early);
    EXPECT_EQ(p->childNamed("none"), nullptr);
    // Added without a tag, so it carries the default -1 and a lookup of -1 finds it.
    Node* untagged = p->addChild(named("u"));
    EXPECT_EQ(p->childWithTag(-1), untagged);
}

// Tag order and child order differ here. The z values split the sprites into three groups of 2048,
// so tag 3001 has z 1 and sits at child index 2048 + 1000 = 3048.
TEST_F(NodeTree, ChildWithTagOnAWideLayer)
{
    Layer* layer = scene->addChild(Layer::make());
    for (int i = 0; i < 6144; ++i)
        layer->addChild(Sprite::make(), i % 3, i);
    EXPECT_EQ(layer->childWithTag(0)->tag(), 0);
    EXPECT_EQ(layer->childWithTag(6143)->tag(), 6143);
    EXPECT_EQ(layer->childWithTag(3001)->localZOrder(), 3001 % 3);
}

// Removal must reach the whole subtree, so most checks look at grandchild, which was not removed
// directly. They come before the step because the cleanup may not wait for the next frame.
TEST_F(NodeTree, RemovalDetachesAtOnceAndCleansUp)
{
    Node* p = scene->addChild(Node::make());
    Node* child = p->addChild(Node::make());
    Node* grandchild = child->addChild(Node::make());
    int fired = 0;
    grandchild->run(call([&] { ++fired; }));
    grandchild->after(0, "k", [&](float) { ++fired; });
    grandchild->startUpdates();
    child->removeFromParent();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(p->childCount(), 0u);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(grandchild->actionCount(), 0u);
    EXPECT_FALSE(grandchild->updatesStarted());
    EXPECT_FALSE(grandchild->isScheduled("k"));
    host.step(2);
    EXPECT_EQ(fired, 0);
}

// Detaching keeps the action but stops its clock: a 20 point move over 2 frames stands at 10 after
// one step, holds there for 3 steps outside the tree, then finishes once re-added.
TEST_F(NodeTree, DetachHandsOverOwnershipWithoutCleanup)
{
    Node* p = scene->addChild(Node::make());
    Node* child = p->addChild(Node::make());
    child->run(moveBy(2.0f / 60, {20, 0}));
    host.step();
    // The unique_ptr now owns the node and would destroy it on leaving scope. Moving it into
    // addChild below gives ownership back to the tree.
    std::unique_ptr<Node> held = child->detach();
    ASSERT_EQ(held.get(), child);
    host.step(3); // waits, frozen
    EXPECT_FLOAT_EQ(child->position().x, 10);
    p->addChild(std::move(held));
    host.step(2);
    EXPECT_FLOAT_EQ(child->position().x, 20);
}

// A removed node outlives the call, so adding it elsewhere before the next step must save it. The
// step gives a leftover pending destruction its chance to happen, which ref would show.
TEST_F(NodeTree, ARemovedNodeCanBeReAddedInTheSameFrame)
{
    Node* a = scene->addChild(Node::make());
    Node* b = scene->addChild(Node::make());
    Node* moved = a->addChild(Node::make());
    NodeRef<> ref(moved);
    moved->removeFromParent();
    b->addChild(moved);
    host.step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(moved->parent(), b);
    EXPECT_TRUE(moved->isRunning());
}

// Both calls must leave the tree as it was: a is an ancestor of b, and b already has a parent.
// Each refusal logs one line, hence the count of 2.
TEST_F(NodeTree, RefusesCyclesAndSecondParents)
{
    Node* a = scene->addChild(Node::make());
    Node* b = a->addChild(Node::make());
    b->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(a->parent(), scene);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(host.logCount("addChild"), 2);
}

TEST_F(NodeTree, RemovalsDuringTeardownAreNoOps)
{
    // A node whose destructor removes a sibling it points at.
    struct Grabby : Node {
        Node* other = nullptr;
        ~Grabby() override
        {
            if (other)
                other->removeFromParent();
        }
    };
    Node* p = scene->addChild(Node::make());
    auto* g = p->addChild(make<Grabby>());
    Node* sibling = p->addChild(Node::make());
    g->other = sibling;
    NodeRef<> siblingRef(sibling);
    // The destructor of g runs during the step and asks to remove sibling. That request arrives in
    // the middle of a teardown, so sibling must stay attached to p.
    g->removeFromParent();
    host.step();
    EXPECT_TRUE(siblingRef);
    EXPECT_EQ(sibling->parent(), p);
    p->removeFromParent(); // whole subtree dies together
    host.step();
    EXPECT_FALSE(siblingRef);
}

TEST_F(NodeTree, EnteredAndExitedHooksFollowTheRunningTree)
{
    struct Hooked : Node {
        // Has to be set before the node joins a running tree, because both hooks write through it.
        std::vector<std::string>* log = nullptr;
        void entered() override { log->push_back("+" + name()); }
        void exited() override { log->push_back("-" + name()); }
    };
    std::vector<std::string> log;
    auto* outer = make<Hooked>();
    outer->log = &log;
    outer->setName("outer");
    auto* inner = outer->addChild(make<Hooked>());
    inner->log = &log;
    inner->setName("inner");
    EXPECT_TRUE(log.empty()); // not running yet
    scene->addChild(outer);
    outer->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"+outer", "+inner", "-inner", "-outer"}));
}

class NodeSpace : public EngineTest {};

// Boxes are in the parent's space and keep a positive size. Rotation is clockwise, so 90 degrees
// maps (x, y) to (y, -x) and a 40x20 box turned about its corner covers x 0..20, y -40..0. Scales
// of -0.5 and -2 from (10, 10) reach to (-10, -30).
TEST_F(NodeSpace, BoundingBoxes)
{
    struct Row {
        const char* name;
        Vec2 pos, anchor;
        Size size;
        float sx, sy, rot;
        bool flip;
        Rect want;
    };
    // Sine and cosine of 45 degrees. A 20x20 square turned about its centre reaches 10 * sqrt(2) =
    // 20 * h, about 14.14, to each side.
    const float h = std::sqrt(2.0f) / 2; // 45 degrees
    const Row rows[] = {
        {"anchor centre", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {80, 90, 40, 20}},
        {"anchor corner", {100, 100}, {0, 0}, {40, 20}, 1, 1, 0, false, {100, 100, 40, 20}},
        {"anchor top-right", {100, 100}, {1, 1}, {40, 20}, 1, 1, 0, false, {60, 80, 40, 20}},
        {"scale 2", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, false, {-40, -20, 80, 40}},
        {"negative scale x", {0, 0}, {0, 0}, {40, 20}, -1, 1, 0, false, {-40, 0, 40, 20}},
        {"negative scale both", {10, 10}, {0, 0}, {40, 20}, -0.5f, -2, 0, false, {-10, -30, 20, 40}},
        {"rotation 90", {0, 0}, {0, 0}, {40, 20}, 1, 1, 90, false, {0, -40, 20, 40}},
        {"rotation 90 centred", {50, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, false, {40, 30, 20, 40}},
        {"rotation 45", {0, 0}, {0.5f, 0.5f}, {20, 20}, 1, 1, 45, false, {-20 * h, -20 * h, 40 * h, 40 * h}},
        {"flip keeps the box", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {80, 90, 40, 20}},
        {"zero size", {5, 6}, {0.5f, 0.5f}, {0, 0}, 1, 1, 0, false, {5, 6, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Node* n = scene->addChild(Sprite::make());
        n->setPosition(r.pos);
        n->setAnchor(r.anchor);
        n->setContentSize(r.size);
        n->setScale(r.sx, r.sy);
        n->setRotation(r.rot);
        n->setFlippedX(r.flip);
        n->setFlippedY(r.flip);
        n->addChild(Sprite::make())->setContentSize({500, 500}); // children never enlarge it
        expectRect(n->boundingBox(), r.want);
    }
}

TEST_F(NodeSpace, RectEdgesCount)
{
    // Origin plus size, so it covers 10..30 on both axes. The edges belong to the rect: 30 is
    // inside and 30.001 is not.
    const Rect r{10, 10, 20, 20};
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_TRUE(r.contains({30, 30}));
    EXPECT_FALSE(r.contains({30.001f, 30}));
    EXPECT_TRUE(r.intersects({30, 30, 5, 5}));  // corner touch
    EXPECT_TRUE(r.intersects({0, 15, 10, 1}));  // edge touch
    EXPECT_FALSE(r.intersects({31, 10, 5, 5}));
}

TEST_F(NodeSpace, NodeAndWorldSpaceRoundTrip)
{
    Layer* layer = scene->addChild(Layer::make());
    layer->setPosition(100, 50); // a layer sits by its corner
    Node* n = layer->addChild(Sprite::make());
    n->setContentSize({40, 20});
    n->setPosition(20, 30);
    n->setRotation(90);
    n->setScale(2);
    // Node origin = lower-left of the content rect.
    const Vec2 origin = n->toWorldSpace({0, 0});
    EXPECT_NEAR(origin.x, 100 + 20 - 20, 1e-4); // rotated 90 clockwise: (-w/2,-h/2)*2 -> (-20, 40)
    EXPECT_NEAR(origin.y, 50 + 30 + 40, 1e-4);
    const Vec2 back = n->toNodeSpace(n->toWorldSpace({7, 3}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, 3, 1e-4);
}

// The anchor sets the pivot, not the place: the box starts at (10, 10) even with a centre anchor.
// Its centre is (60, 60), so half size leaves 35..85 on both axes.
TEST_F(NodeSpace, LayersPivotOnTheirAnchorButSitByTheirCorner)
{
    Layer* layer = scene->addChild(Layer::make());
    layer->setContentSize({100, 100});
    layer->setAnchor({0.5f, 0.5f});
    layer->setPosition(10, 10);
    expectRect(layer->boundingBox(), {10, 10, 100, 100});
    layer->setScale(0.5f); // shrinks about its centre
    expectRect(layer->boundingBox(), {35, 35, 50, 50});
}

TEST(NodeRefTest, NullsOnceDestroyedAndNeverResolvesAReusedSlot)
{
    Node* a = Node::make();
    NodeRef<> ra(a);
    std::unique_ptr<Node> owned = a->detach();
    owned.reset();
    EXPECT_FALSE(ra);
    // The reference is checked again with b alive, because one that remembered just the slot could
    // now resolve to b.
    Node* b = Node::make(); // may reuse a's slot
    EXPECT_FALSE(ra);
    NodeRef<> rb(b);
    EXPECT_EQ(rb.get(), b);
    EXPECT_FALSE(NodeRef<>());
}
