#pragma once
// The scene-graph node: transform, children, actions, timers, listeners.
//
// Ownership: a parent owns its children (unique_ptr). A node made by a factory
// (`Sprite::fromFile`, `engine::make<T>()`, ...) is an orphan owned by the
// engine until it is added somewhere; an orphan nobody adopts dies at the end
// of the frame (phase 6). Removal detaches at once but destroys in phase 6, so
// plain pointers stay valid to the end of the frame; hold a NodeRef across
// frames. Game code never deletes a node.

#include "engine/Affine.hpp"
#include "engine/Color.hpp"
#include "engine/NodeRef.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class DrawList;
class KeyListener;
class TouchListener;
struct NodeDescription;

namespace detail {
struct NodeAccess;
struct TagIndex;
} // namespace detail

class Node {
public:
    /// Use `Node::make()` or `engine::make<T>()`; a node made with plain `new`
    /// is adopted by the first `addChild` and leaks if never added.
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// A new empty orphan node: anchor (0,0), size 0x0.
    [[nodiscard]] static Node* make();

    // --- Tree ---------------------------------------------------------------

    /// Adopts `child` (an orphan, a node removed earlier this frame, a node from
    /// `detach()` or one made with `new`) at local z `z`, optionally setting its
    /// tag. It gets the next arrival number; if this node is running the child
    /// enters (its `entered()` runs now). A child that already has a parent is
    /// refused with a log line. Returns the child.
    template <class T>
    T* addChild(T* child, int z = 0)
    {
        adoptChild(child, z, false, -1);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, int tag)
    {
        adoptChild(child, z, true, tag);
        return child;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0)
    {
        T* raw = child.release();
        adoptChild(raw, z, false, -1);
        return raw;
    }

    [[nodiscard]] Node* parent() const { return m_parent; }
    /// Children in visit order: by (z, arrival number).
    [[nodiscard]] std::size_t childCount() const { return m_children.size(); }
    [[nodiscard]] Node* childAt(std::size_t i) const { return m_children[i].get(); }
    /// The earliest-added child with this tag, else null. Constant time for
    /// tags other than -1 (a per-node index); tag -1 scans.
    [[nodiscard]] Node* childWithTag(int tag) const;
    /// The earliest-added child with this name, else null (a scan).
    [[nodiscard]] Node* childNamed(std::string_view name) const;

    /// Detaches from the parent at once with cleanup (actions, timers, update
    /// and listeners of the whole subtree stop for good); destroyed in phase 6.
    /// No-op without a parent or while the tree is being torn down.
    void removeFromParent();
    /// As removeFromParent() for one child of this node; other nodes are ignored.
    void removeChild(Node* child);
    /// Removes the earliest-added child with the tag, if any.
    void removeChildWithTag(int tag);
    void removeAllChildren();
    /// Takes this node out of its parent (or the orphan pool) without cleanup
    /// and hands ownership to the caller. Its actions and timers wait, frozen,
    /// until it runs again.
    [[nodiscard]] std::unique_ptr<Node> detach();

    /// True while the node is in the running scene's tree.
    [[nodiscard]] bool isRunning() const { return m_running; }
    /// True while it runs and entered before the current frame: only then do
    /// its actions, timers and update step.
    [[nodiscard]] bool isSteppable() const;

    // --- Attributes -----------------------------------------------------------

    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    [[nodiscard]] Vec2 position() const { return m_position; }
    [[nodiscard]] float x() const { return m_position.x; }
    [[nodiscard]] float y() const { return m_position.y; }

    /// Anchor in fractions of the content size: (0,0) lower-left, (1,1)
    /// upper-right. [(0,0) for plain nodes, scenes, layers, scroll views and
    /// tile maps; (0.5,0.5) for sprites, labels, digit labels, progress bars,
    /// nine-slices and edit boxes]
    void setAnchor(Vec2 a);
    [[nodiscard]] Vec2 anchor() const { return m_anchor; }

    virtual void setContentSize(Size s);
    [[nodiscard]] Size contentSize() const { return m_size; }

    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    /// scaleX(); meaningful when both axes agree.
    [[nodiscard]] float scale() const { return m_scaleX; }
    [[nodiscard]] float scaleX() const { return m_scaleX; }
    [[nodiscard]] float scaleY() const { return m_scaleY; }

    /// Degrees, positive clockwise.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const { return m_rotation; }

    /// Mirrors the picture only: the transform, bounding box and children stay.
    void setFlippedX(bool f) { m_flipX = f; }
    void setFlippedY(bool f) { m_flipY = f; }
    [[nodiscard]] bool isFlippedX() const { return m_flipX; }
    [[nodiscard]] bool isFlippedY() const { return m_flipY; }

    /// 0..255; does not cascade to children.
    virtual void setOpacity(std::uint8_t o) { m_opacity = o; }
    [[nodiscard]] std::uint8_t opacity() const { return m_opacity; }
    /// Tint of this node's picture; does not cascade.
    virtual void setColor(Rgb c) { m_color = c; }
    [[nodiscard]] Rgb color() const { return m_color; }

    /// A hidden subtree is not drawn; its actions, updates and listeners go on.
    virtual void setVisible(bool v) { m_visible = v; }
    [[nodiscard]] bool isVisible() const { return m_visible; }

    /// Re-sorts among the siblings; the arrival number is kept.
    void setLocalZOrder(int z);
    [[nodiscard]] int localZOrder() const { return m_z; }

    /// [-1] Kept in the parent's tag index.
    void setTag(int tag);
    [[nodiscard]] int tag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& name() const { return m_name; }

    // --- Transforms -----------------------------------------------------------

    /// T(pos) R(rot) S(sx,sy) T(-anchor*size); for nodes placed by their
    /// lower-left corner (scenes, layers, scroll views) the anchor is only the
    /// pivot: T(pos) T(anchor*size) R S T(-anchor*size).
    [[nodiscard]] Affine nodeToParentTransform() const;
    /// Node space (origin lower-left of the content) to design space.
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Vec2 toNodeSpace(Vec2 world) const;
    [[nodiscard]] Vec2 toWorldSpace(Vec2 local) const;
    /// Axis-aligned box, in parent space, of (0,0,w,h) under the transform.
    /// Flip does not change it; children never enlarge it.
    [[nodiscard]] Rect boundingBox() const;

    // --- Actions --------------------------------------------------------------

    /// Runs the action on this node; it first steps in the frame after this one
    /// (and only while the node runs unpaused). The pointer stays valid while
    /// the action runs; null for a null action.
    Action* run(std::unique_ptr<Action> action);
    /// The oldest running action with the tag, else null.
    [[nodiscard]] Action* actionWithTag(int tag) const;
    /// Stops one action of this node (ignored if it is not one of its running
    /// actions); safe from inside the action's own call-back.
    void stopAction(Action* action);
    void stopActionWithTag(int tag);
    void stopActions();
    [[nodiscard]] std::size_t actionCount() const { return m_actions.size(); }

    // --- Pause ----------------------------------------------------------------

    /// Freezes this node's actions, timers and update (not its children,
    /// listeners or drawing). A flag, not a count.
    void pause() { m_paused = true; }
    /// Unfreezes them from the next step.
    void resume() { m_paused = false; }
    [[nodiscard]] bool isPaused() const { return m_paused; }

    // --- Scheduler ------------------------------------------------------------

    /// Calls update(dt) in phase 4 of every frame from the next one, in the
    /// order updates were started. A second call changes nothing.
    void startUpdates();
    /// Acts at once, also from inside update(): no further call.
    void stopUpdates();
    [[nodiscard]] bool updatesStarted() const { return m_updating; }
    /// Per-frame step; dt is the frame interval (default 1/60 s).
    virtual void update(float dt);

    /// Calls fn(elapsed) once, in phase 3 of the frame in which the time counted
    /// from the next frame reaches `delay` seconds (0: the next frame). A timer
    /// with the same key on this node is replaced.
    void after(float delay, std::string key, std::function<void(float)> fn);
    void cancel(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    /// Stops the update and every timer of this node.
    void cancelAll();

    // --- Listeners ------------------------------------------------------------

    /// A one-touch listener owned by this node; set its call-backs. It takes
    /// part from the next touch that begins.
    TouchListener* addTouchListener();
    /// A key listener owned by this node; from the next key event.
    KeyListener* addKeyListener();
    /// Stops and drops a listener of this node at once (even mid-dispatch).
    void removeListener(TouchListener* listener);
    void removeListener(KeyListener* listener);
    void removeAllListeners();

    // --- Hooks ----------------------------------------------------------------

    /// Called when the node joins the running scene's tree (parents first).
    virtual void entered() {}
    /// Called when it leaves it (children first).
    virtual void exited() {}

    // --- Inspection and drawing (engine use) -----------------------------------

    /// Kind shown by the tree dump ("Node", "Sprite", ...).
    [[nodiscard]] virtual const char* kind() const { return "Node"; }
    /// Fills the kind-specific fields of a tree dump line.
    virtual void describe(NodeDescription& d) const;
    /// Appends this subtree to the draw list (visible nodes only).
    virtual void visit(DrawList& out, const Affine& parentWorld);
    /// Appends this node's own picture, `world` mapping node space to design.
    virtual void draw(DrawList& out, const Affine& world);

protected:
    /// Scenes, layers and scroll views sit by their lower-left corner.
    void setPlacedByCorner(bool b);

private:
    friend struct detail::NodeAccess;

    void adoptChild(Node* child, int z, bool setTag, int tag);
    void insertSorted(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeChild(Node* child);
    void markDirty() { m_transformDirty = true; }

    // Hot fields first: read every frame by actions and the draw visit.
    Vec2 m_position;                    //!< design points, in parent space
    Vec2 m_anchor{0, 0};                //!< fraction of the content size
    Size m_size;                        //!< content size, design points
    float m_scaleX = 1;                 //!< 1 = natural size
    float m_scaleY = 1;
    float m_rotation = 0;               //!< degrees, clockwise
    mutable Affine m_local;             //!< cached nodeToParentTransform()
    mutable bool m_transformDirty = true;
    bool m_running = false;             //!< in the running scene's tree
    bool m_paused = false;              //!< own actions/timers/update frozen
    bool m_visible = true;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_placedByCorner = false;      //!< anchor is pivot only
    bool m_updating = false;            //!< has a live update entry
    bool m_dying = false;               //!< destructor running: removals are no-ops
    std::uint8_t m_opacity = 255;
    Rgb m_color;
    std::uint8_t m_owner = 0;           //!< detail::Owner
    int m_z = 0;                        //!< local z order
    int m_tag = -1;
    std::uint64_t m_arrival = 0;        //!< order of the last addChild
    std::uint64_t m_enteredFrame = 0;   //!< frame it last entered the running tree
    std::uint32_t m_slot = 0;           //!< NodeRef registry slot
    std::uint32_t m_poolIndex = 0;      //!< index in the orphan or release pool
    std::uint32_t m_timers = 0;         //!< live timers on this node
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;       //!< sorted by (z, arrival)
    std::unique_ptr<detail::TagIndex> m_tagIndex;         //!< tag -> children by arrival
    std::vector<Action*> m_actions;                       //!< running, in start order
    std::vector<std::unique_ptr<TouchListener>> m_touchListeners;
    std::vector<std::unique_ptr<KeyListener>> m_keyListeners;
    std::string m_name;
};

namespace detail {
/// Hands a new heap node to the orphan pool (it dies at frame end unless adopted).
void registerOrphan(Node* node);
} // namespace detail

/// Makes a node of any kind (a game's layer subclass, say) as an orphan.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* node = new T(std::forward<Args>(args)...);
    detail::registerOrphan(node);
    return node;
}

} // namespace engine

// Example:
//   auto* layer = engine::make<engine::Layer>();
//   auto* hero = layer->addChild(engine::Sprite::fromFile("res/sprite/hero.png"), 1, 7);
//   hero->setPosition(270, 480);
//   hero->run(engine::sequence(engine::moveBy(0.5f, {0, 40}), engine::call([] { /* landed */ })));
//   engine::NodeRef<engine::Sprite> keep(hero); // null once hero is destroyed
