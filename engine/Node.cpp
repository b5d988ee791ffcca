// Node: tree, transform, and the node's side of actions, timers and listeners.

#include "engine/Node.hpp"

#include "engine/Log.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Runtime_local.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::NodeAccess;
using detail::Owner;
using detail::rt;

namespace {

// True when `a` sorts before the key (z, arrival). The arrival number of `a` comes in as the last
// argument because the member is private. With `a` at z 1 and arrival 5, the key (1, 9) gives true
// and (1, 3) gives false.
bool zArrivalLess(const Node* a, int z, std::uint64_t arrival, std::uint64_t aArrival)
{
    return a->localZOrder() < z || (a->localZOrder() == z && aArrival < arrival);
}

} // namespace

// --- Lifetime ----------------------------------------------------------------

Node::Node()
{
    detail::Runtime& r = rt();
    // A reused slot keeps the generation its last owner's destructor left there, so the number
    // differs from the one that owner had.
    if (!r.freeSlots.empty()) {
        m_slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        m_slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[m_slot].node = this;
}

Node::~Node()
{
    // Set before anything else, so that removeChild() and removeAllChildren() on this node return
    // at once if the teardown below calls back into them.
    m_dying = true;
    stopActions();
    cancelAll();
    detail::stopMotion(this);
    removeAllListeners();
    // Children go while this node is still a Node; their own removals of
    // anything in this subtree are no-ops.
    for (auto& child : m_children) {
        NodeAccess::dying(*child) = true;
        child->m_parent = nullptr;
    }
    m_children.clear();
    m_tagIndex.reset();

    detail::Runtime& r = rt();
    detail::Runtime::Slot& s = r.slots[m_slot];
    s.node = nullptr;
    // The generation must change before the slot goes back on the free list. On wrap-around it
    // goes to 1, so 0 never comes out of this step.
    if (++s.generation == 0)
        s.generation = 1;
    r.freeSlots.push_back(m_slot);
}

Node* Node::make() { return engine::make<Node>(); }

// --- Tree --------------------------------------------------------------------

void Node::adoptChild(Node* child, int z, bool setTagToo, int tag)
{
    if (!child)
        return;
    // The walk starts at this node, so adding a node to itself is refused as well. It runs before
    // ownership is taken, so a refused child stays with its present owner.
    for (Node* a = this; a; a = a->m_parent) {
        if (a == child) {
            Log::write(LogLevel::Error, "engine", "addChild: a node cannot become its own descendant");
            return;
        }
    }
    std::unique_ptr<Node> owned;
    // Settles who gives up ownership: a pooled node is pulled out of its pool, a caller's plain
    // pointer is simply taken over, and a node with a parent or in a scene is refused.
    switch (NodeAccess::owner(*child)) {
    case Owner::Orphan:
    case Owner::Released:
        owned = detail::takeFromPool(*child);
        break;
    case Owner::Caller:
        owned.reset(child);
        break;
    case Owner::Child:
    case Owner::Scene:
        Log::write(LogLevel::Error, "engine", "addChild: the node already has a parent");
        return;
    }
    if (!owned) {
        Log::write(LogLevel::Error, "engine", "addChild: the node is being destroyed");
        return;
    }
    // z and the arrival number are the sort key, so both must be set before insertSorted(). The
    // tag is needed by the index update further down.
    child->m_z = z;
    if (setTagToo)
        child->m_tag = tag;
    child->m_arrival = ++rt().arrivals;
    child->m_parent = this;
    NodeAccess::setOwner(*child, Owner::Child);
    insertSorted(std::move(owned));
    if (child->m_tag != -1) {
        if (!m_tagIndex)
            m_tagIndex = std::make_unique<detail::TagIndex>();
        m_tagIndex->byTag[child->m_tag].push_back(child); // newest arrival: last
    }
    // Comes last so that entered() finds the child with its parent, place among the siblings and
    // tag lookup complete.
    if (m_running)
        NodeAccess::enterTree(*child);
}

void Node::insertSorted(std::unique_ptr<Node> child)
{
    const int z = child->m_z;
    const std::uint64_t arrival = child->m_arrival;
    // Fast path: most children arrive last at the highest z.
    if (m_children.empty() || !zArrivalLess(child.get(), m_children.back()->m_z, m_children.back()->m_arrival,
                                            arrival)) {
        m_children.push_back(std::move(child));
        return;
    }
    // Finds the first sibling that sorts after the child. A new child has the highest arrival
    // number, but one re-sorted by setLocalZOrder() keeps its old number and may land between
    // equals: (0, 3) goes between (0, 1) and (0, 5).
    auto it = std::upper_bound(m_children.begin(), m_children.end(), child,
                               [&](const std::unique_ptr<Node>& c, const std::unique_ptr<Node>& n) {
                                   (void)c;
                                   return z < n->m_z || (z == n->m_z && arrival < n->m_arrival);
                               });
    m_children.insert(it, std::move(child));
}

// Unlinks the child from the list and the tag index and passes ownership out, or returns null if
// it is not here. It runs no hooks and stops no actions; removeChild() and detach() take the child
// out of the running tree first.
std::unique_ptr<Node> Node::takeChild(Node* child)
{
    // A binary search on (z, arrival), the order insertSorted() keeps. If it does not hit the
    // child, a plain scan by pointer follows.
    auto it = std::lower_bound(m_children.begin(), m_children.end(), child,
                               [](const std::unique_ptr<Node>& c, const Node* key) {
                                   return c->m_z < key->m_z || (c->m_z == key->m_z && c->m_arrival < key->m_arrival);
                               });
    if (it == m_children.end() || it->get() != child)
        it = std::find_if(m_children.begin(), m_children.end(),
                          [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == m_children.end())
        return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    m_children.erase(it);
    if (child->m_tag != -1 && m_tagIndex) {
        auto t = m_tagIndex->byTag.find(child->m_tag);
        if (t != m_tagIndex->byTag.end()) {
            std::erase(t->second, child);
            if (t->second.empty())
                m_tagIndex->byTag.erase(t);
        }
    }
    child->m_parent = nullptr;
    NodeAccess::setOwner(*child, Owner::Caller);
    return out;
}

Node* Node::childWithTag(int tag) const
{
    if (tag != -1) {
        if (!m_tagIndex)
            return nullptr;
        auto it = m_tagIndex->byTag.find(tag);
        // Each list is kept in arrival order, so its front is the earliest child.
        return it == m_tagIndex->byTag.end() || it->second.empty() ? nullptr : it->second.front();
    }
    // Untagged children are not in the index. The scan has to compare arrival numbers because the
    // list is sorted by z first: a child at z 5 with arrival 1 stands behind one at z 0 with
    // arrival 2, yet it is the answer.
    Node* best = nullptr;
    for (const auto& c : m_children)
        if (c->m_tag == -1 && (!best || c->m_arrival < best->m_arrival))
            best = c.get();
    return best;
}

Node* Node::childNamed(std::string_view name) const
{
    Node* best = nullptr;
    for (const auto& c : m_children)
        if (c->m_name == name && (!best || c->m_arrival < best->m_arrival))
            best = c.get();
    return best;
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

void Node::removeChild(Node* child)
{
    // The parent check also makes a second removal of the same child harmless, since takeChild()
    // has cleared its parent by then.
    if (!child || child->m_parent != this || m_dying || child->m_dying || rt().tearingDown)
        return;
    // Hooks run before cleanup, so exited() still sees the node's actions, timers and listeners.
    // Cleanup then follows even for a child that was not running, since those can be set up
    // outside the scene.
    if (child->m_running)
        NodeAccess::exitTree(*child, false);
    NodeAccess::cleanupTree(*child);
    if (child->m_parent != this)
        return; // an exited() hook moved it
    std::unique_ptr<Node> owned = takeChild(child);
    if (owned)
        detail::addToPool(rt().released, std::move(owned), Owner::Released);
}

void Node::removeChildWithTag(int tag) { removeChild(childWithTag(tag)); }

void Node::removeAllChildren()
{
    if (m_dying || rt().tearingDown || m_children.empty())
        return;
    // The loops below walk a copy because exited() hooks may change m_children. The parent check
    // in each loop skips a child that a hook has moved elsewhere.
    std::vector<Node*> kids;
    kids.reserve(m_children.size());
    for (auto& c : m_children)
        kids.push_back(c.get());
    for (Node* k : kids)
        if (k->m_parent == this && k->m_running)
            NodeAccess::exitTree(*k, false);
    for (Node* k : kids)
        if (k->m_parent == this)
            NodeAccess::cleanupTree(*k);
    detail::Runtime& r = rt();
    for (auto& c : m_children) {
        c->m_parent = nullptr;
        detail::addToPool(r.released, std::move(c), Owner::Released);
    }
    // The moves above leave null pointers behind, which must go before anything walks the children
    // again.
    m_children.clear();
    m_tagIndex.reset();
}

std::unique_ptr<Node> Node::detach()
{
    switch (NodeAccess::owner(*this)) {
    case Owner::Child: {
        if (m_running)
            NodeAccess::exitTree(*this, false);
        // Read only after exitTree(), since an exited() hook may have changed the parent. With no
        // parent left the result is null.
        Node* p = m_parent;
        return p ? p->takeChild(this) : nullptr;
    }
    case Owner::Orphan:
    case Owner::Released:
        return detail::takeFromPool(*this);
    case Owner::Scene:
    case Owner::Caller:
        break;
    }
    Log::write(LogLevel::Error, "engine", "detach: the engine does not own this node");
    return nullptr;
}

void NodeAccess::enterTree(Node& n)
{
    if (n.m_running)
        return;
    // Set before entered(), so that children added inside that hook enter at once through
    // adoptChild().
    n.m_running = true;
    n.m_enteredFrame = detail::birthFrame();
    n.entered();
    // The size and the flag are read again on each pass because hooks can add or remove children,
    // or take n itself out of the tree. A child that already entered from inside a hook returns at
    // the check at the top, so its entered() is not run twice.
    for (std::size_t i = 0; i < n.m_children.size() && n.m_running; ++i)
        enterTree(*n.m_children[i]);
}

void NodeAccess::exitTree(Node& n, bool cleanup)
{
    if (n.m_running) {
        if (!n.m_children.empty()) {
            // A copy, because an exited() hook may change the child list while it is being walked.
            std::vector<Node*> kids;
            kids.reserve(n.m_children.size());
            for (auto& c : n.m_children)
                kids.push_back(c.get());
            for (Node* k : kids)
                if (k->m_parent == &n)
                    exitTree(*k, false);
        }
        n.m_running = false;
        n.exited();
    }
    // The recursive calls pass false because cleanupTree() covers the whole subtree by itself; one
    // call at the top is enough.
    if (cleanup)
        cleanupTree(n);
}

// Does not look at the running flag: a node outside the scene can hold actions, timers and
// listeners as well.
void NodeAccess::cleanupTree(Node& n)
{
    n.stopActions();
    n.cancelAll();
    detail::stopMotion(&n);
    n.removeAllListeners();
    for (std::size_t i = 0; i < n.m_children.size(); ++i)
        cleanupTree(*n.m_children[i]);
}

bool Node::isSteppable() const
{
    if (!m_running || m_paused)
        return false;
    const detail::Runtime& r = rt();
    // In frame 10 a node whose entry is stamped 10 still waits; in frame 11 it steps. Between
    // frames only the running and paused flags count.
    return !(r.inFrame && m_enteredFrame >= r.frame);
}

// --- Attributes ----------------------------------------------------------------

void Node::setPosition(Vec2 p)
{
    m_position = p;
    // Position, anchor, size, scale, rotation and corner placement all feed the cached matrix. A
    // setter for such a value must mark it dirty, or nodeToParentTransform() goes on returning the
    // old one.
    markDirty();
}

void Node::setAnchor(Vec2 a)
{
    m_anchor = a;
    markDirty();
}

void Node::setContentSize(Size s)
{
    m_size = s;
    markDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy)
{
    m_scaleX = sx;
    m_scaleY = sy;
    markDirty();
}

void Node::setScaleX(float sx) { setScale(sx, m_scaleY); }

void Node::setScaleY(float sy) { setScale(m_scaleX, sy); }

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    markDirty();
}

void Node::setPlacedByCorner(bool b)
{
    m_placedByCorner = b;
    markDirty();
}

void Node::setLocalZOrder(int z)
{
    if (z == m_z)
        return;
    if (!m_parent) {
        m_z = z;
        return;
    }
    Node* p = m_parent;
    auto& kids = p->m_children;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    // The node leaves the list before m_z changes, because changing it in place would break the
    // order the searches rely on. Of three siblings at z 0 with arrivals 1, 2 and 3, the second
    // moves to the end when set to z 1 and returns to the middle when set back to 0.
    std::unique_ptr<Node> self = std::move(*it);
    kids.erase(it);
    m_z = z;
    p->insertSorted(std::move(self));
}

void Node::setTag(int tag)
{
    if (tag == m_tag)
        return;
    Node* p = m_parent;
    // The old entry must go while m_tag still holds the old value, which is the key to find it.
    // Tag -1 has no entry.
    if (p && m_tag != -1 && p->m_tagIndex) {
        auto t = p->m_tagIndex->byTag.find(m_tag);
        if (t != p->m_tagIndex->byTag.end()) {
            std::erase(t->second, this);
            if (t->second.empty())
                p->m_tagIndex->byTag.erase(t);
        }
    }
    m_tag = tag;
    if (p && tag != -1) {
        if (!p->m_tagIndex)
            p->m_tagIndex = std::make_unique<detail::TagIndex>();
        auto& list = p->m_tagIndex->byTag[tag];
        // Inserted by arrival number, not appended, so that childWithTag() can go on taking the
        // front. If arrivals 2 and 6 already have the tag, arrival 4 goes between them.
        auto pos = std::upper_bound(list.begin(), list.end(), m_arrival,
                                    [](std::uint64_t a, const Node* n) { return a < n->m_arrival; });
        list.insert(pos, this);
    }
}

// --- Transforms ------------------------------------------------------------------

Affine Node::nodeToParentTransform() const
{
    if (m_transformDirty) {
        double s = 0, c = 1;
        sinCosDegrees(m_rotation, s, c);
        const double ax = static_cast<double>(m_anchor.x) * m_size.width;
        const double ay = static_cast<double>(m_anchor.y) * m_size.height;
        // R*S, clockwise rotation in a y-up frame.
        const double a = c * m_scaleX, b = -s * m_scaleX, cc = s * m_scaleY, d = c * m_scaleY;
        double px = m_position.x, py = m_position.y;
        // Shifts the pivot by the anchor offset, which the translation below subtracts again.
        // Without rotation or scaling the lower-left corner therefore lands exactly on the
        // position.
        if (m_placedByCorner) {
            px += ax;
            py += ay;
        }
        // The translation is chosen so that the anchor point lands on (px, py). For size 100x50,
        // anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the offset is (200 -
        // 2*50, 100 - 2*25) = (100, 50), and the local point (50, 25) maps to (200, 100).
        m_local = {static_cast<float>(a),  static_cast<float>(b),
                   static_cast<float>(cc), static_cast<float>(d),
                   static_cast<float>(px - (a * ax + cc * ay)), static_cast<float>(py - (b * ax + d * ay))};
        m_transformDirty = false;
    }
    return m_local;
}

Affine Node::nodeToWorldTransform() const
{
    Affine t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through this node's transform first and
    // the root's last. Only the local matrices are cached; the product is built anew on each call.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::toNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

Vec2 Node::toWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const { return nodeToParentTransform().applyBounds({0, 0, m_size.width, m_size.height}); }

// --- Actions -------------------------------------------------------------------------

Action* Node::run(std::unique_ptr<Action> action)
{
    if (!action)
        return nullptr;
    Action* raw = action.get();
    detail::ActionAccess::setTarget(*raw, this);
    detail::ActionAccess::born(*raw) = detail::birthFrame();
    detail::ActionAccess::state(*raw) = Action::State::Waiting;
    // The node keeps a plain pointer in start order, while the runtime's list owns the action.
    // Whoever ends an action must also take it out of here.
    m_actions.push_back(raw);
    rt().actions.push_back(std::move(action));
    return raw;
}

Action* Node::actionWithTag(int tag) const
{
    for (Action* a : m_actions)
        if (a->tag() == tag)
            return a;
    return nullptr;
}

void Node::stopAction(Action* action)
{
    // The pointer is only compared until it is found in the list, so one to an action that is no
    // longer listed is ignored without being followed.
    if (action && std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end())
        detail::stopActionEntry(action);
}

void Node::stopActionWithTag(int tag) { stopAction(actionWithTag(tag)); }

void Node::stopActions()
{
    if (m_actions.empty())
        return;
    detail::Runtime& r = rt();
    for (Action* a : m_actions) {
        // Marked and counted but left in the runtime's list, so a walk over that list that led
        // here is not disturbed. Clearing m_actions afterwards keeps a second call from counting
        // them again.
        detail::ActionAccess::state(*a) = Action::State::Stopped;
        ++r.deadActions;
    }
    m_actions.clear();
}

// --- Scheduler -------------------------------------------------------------------------

void Node::startUpdates()
{
    if (m_updating)
        return;
    m_updating = true;
    rt().updates.push_back({this, detail::birthFrame(), false});
}

void Node::stopUpdates()
{
    if (!m_updating)
        return;
    m_updating = false;
    detail::Runtime& r = rt();
    // A node that stopped and started again may still have dead entries, so the search looks for
    // the live one, newest first. m_updating ensures there is at most one.
    for (auto it = r.updates.rbegin(); it != r.updates.rend(); ++it) {
        if (it->node == this && !it->dead) {
            it->dead = true;
            ++r.deadUpdates;
            break;
        }
    }
}

void Node::update(float /*dt*/) {}

void Node::after(float delay, std::string key, std::function<void(float)> fn)
{
    // Keeps at most one live timer per key on a node, which lets cancel() stop at its first match.
    // It must run before the key is moved into the new timer.
    cancel(key);
    detail::Runtime& r = rt();
    detail::Timer t;
    t.node = this;
    t.key = std::move(key);
    t.delay = delay < 0 ? 0 : delay;
    t.seq = ++r.timerSeq;
    t.born = detail::birthFrame();
    t.fn = std::move(fn);
    r.timers.push_back(std::move(t));
    ++m_timers;
}

void Node::cancel(std::string_view key)
{
    // The timer list is shared by all nodes; the node's own count of live timers spares a scan
    // when it has none.
    if (m_timers == 0)
        return;
    detail::Runtime& r = rt();
    for (detail::Timer& t : r.timers) {
        if (t.node == this && !t.dead && t.key == key) {
            t.dead = true;
            // Frees what the function captured right away, although the dead entry stays in the
            // list.
            t.fn = nullptr;
            --m_timers;
            ++r.deadTimers;
            return;
        }
    }
}

bool Node::isScheduled(std::string_view key) const
{
    if (m_timers == 0)
        return false;
    for (const detail::Timer& t : rt().timers)
        if (t.node == this && !t.dead && t.key == key)
            return true;
    return false;
}

void Node::cancelAll()
{
    // Comes before the early return, since a node can have updates running without any timer.
    stopUpdates();
    if (m_timers == 0)
        return;
    detail::Runtime& r = rt();
    for (detail::Timer& t : r.timers) {
        if (t.node == this && !t.dead) {
            t.dead = true;
            t.fn = nullptr;
            ++r.deadTimers;
        }
    }
    m_timers = 0;
}

// --- Listeners ---------------------------------------------------------------------------

TouchListener* Node::addTouchListener()
{
    m_touchListeners.push_back(std::make_unique<TouchListener>(this));
    return m_touchListeners.back().get();
}

KeyListener* Node::addKeyListener()
{
    m_keyListeners.push_back(std::make_unique<KeyListener>(this));
    return m_keyListeners.back().get();
}

void Node::removeListener(TouchListener* listener)
{
    auto it = std::find_if(m_touchListeners.begin(), m_touchListeners.end(),
                           [listener](const auto& l) { return l.get() == listener; });
    if (it == m_touchListeners.end())
        return;
    (*it)->markRemoved();
    // Ownership moves to the runtime instead of ending here, so a dispatch that is still using the
    // listener does not lose the object under it.
    rt().removedTouchListeners.push_back(std::move(*it));
    m_touchListeners.erase(it);
}

void Node::removeListener(KeyListener* listener)
{
    auto it = std::find_if(m_keyListeners.begin(), m_keyListeners.end(),
                           [listener](const auto& l) { return l.get() == listener; });
    if (it == m_keyListeners.end())
        return;
    (*it)->markRemoved();
    rt().removedKeyListeners.push_back(std::move(*it));
    m_keyListeners.erase(it);
}

void Node::removeAllListeners()
{
    if (m_touchListeners.empty() && m_keyListeners.empty())
        return;
    detail::Runtime& r = rt();
    for (auto& l : m_touchListeners) {
        l->markRemoved();
        r.removedTouchListeners.push_back(std::move(l));
    }
    m_touchListeners.clear();
    for (auto& l : m_keyListeners) {
        l->markRemoved();
        r.removedKeyListeners.push_back(std::move(l));
    }
    m_keyListeners.clear();
}

// --- Inspection and drawing ----------------------------------------------------------------

void Node::describe(NodeDescription& d) const { d.kind = kind(); }

void Node::visit(DrawList& out, const Affine& parentWorld)
{
    if (!m_visible)
        return;
    const Affine world = parentWorld * nodeToParentTransform();
    // Relies on the children being sorted by z: those below 0 go behind the node's own picture and
    // the rest in front. Children at z -2, 0 and 3 give the order -2, the node itself, 0, 3.
    std::size_t i = 0;
    // Read once for both loops, so draw() and the children's visits must not add or remove
    // children of this node.
    const std::size_t n = m_children.size();
    for (; i < n && m_children[i]->m_z < 0; ++i)
        m_children[i]->visit(out, world);
    draw(out, world);
    for (; i < n; ++i)
        m_children[i]->visit(out, world);
}

void Node::draw(DrawList& /*out*/, const Affine& /*world*/) {}

} // namespace engine
