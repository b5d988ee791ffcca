#pragma once
// A clipped window onto a larger container that the finger drags.
//
// The container is a child; its position is the offset. The view's own
// listener claims, without swallowing, a touch that begins inside the view
// rectangle while the view is visible and touch-enabled. Dragging moves the
// offset by the finger's movement; on release after a drag the view coasts
// (offset += v, v *= 0.95 a frame, from the last movement, until both parts
// of v are under 0.5) and then, if out of bounds, bounces back in 0.15 s
// (without bounce the offset is clamped instead). Offsets set by code are
// never clamped. Every change, animation steps included, calls onScroll.
//
// Bounds: x in [min(0, viewW - contentW), 0], y in [viewH - contentH,
// max(0, viewH - contentH)].
//
// Names: viewSize() is this node's own size (what the tree dump and the
// bounding box use); setContentSize()/contentSize() on a ScrollView mean the
// container's size. Add scrolled nodes to container().

#include "engine/Node.hpp"

namespace engine {

class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The offset changed (drag, coasting, bounce, animation or code).
    virtual void onScroll(ScrollView* /*view*/) {}
    /// Never called (no zooming).
    virtual void onZoom(ScrollView* /*view*/) {}
};

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kBounceSeconds = 0.15f;   //!< bounce and animated setOffset
    static constexpr float kDeceleration = 0.95f;    //!< coasting speed kept per frame
    static constexpr float kStopSpeed = 0.5f;        //!< points per frame

    ScrollView(Size viewSize, Node* container);
    ~ScrollView() override;
    /// A view of `viewSize`; `container` (an orphan; null: a new empty node)
    /// becomes its child at offset (0,0).
    [[nodiscard]] static ScrollView* make(Size viewSize, Node* container = nullptr);

    [[nodiscard]] Node* container() const { return m_container; }
    void setViewSize(Size s);
    [[nodiscard]] Size viewSize() const { return Node::contentSize(); }
    /// The container's size.
    void setContentSize(Size s) override;
    [[nodiscard]] Size contentSize() const;

    /// [Both]
    void setDirection(Direction d) { m_direction = d; }
    [[nodiscard]] Direction direction() const { return m_direction; }
    /// [true]
    void setBounce(bool b) { m_bounce = b; }
    [[nodiscard]] bool bounces() const { return m_bounce; }
    /// [true] Off: the view gets no touches. A touch it tracks ends there:
    /// no flick and, for a table, no tap at its release; the view settles
    /// inside its content (bounce, or clamp without bounce) as after a drag.
    void setTouchEnabled(bool e);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }

    [[nodiscard]] Vec2 offset() const;
    /// Moves the container; animated: over 0.15 s. Not clamped. Stops coasting.
    void setOffset(Vec2 p, bool animated = false);
    /// Moves the container to p over `seconds` (linear), from the next frame.
    void animateOffset(Vec2 p, float seconds);
    [[nodiscard]] Vec2 minOffset() const;
    [[nodiscard]] Vec2 maxOffset() const;
    /// True while coasting, bouncing or animating.
    [[nodiscard]] bool isMoving() const { return m_coasting || m_animating; }

    void setDelegate(ScrollViewDelegate* d) { m_delegate = d; }
    [[nodiscard]] ScrollViewDelegate* delegate() const { return m_delegate; }

    /// Touches the view is tracking (0 or 1).
    [[nodiscard]] int trackedTouches() const { return m_tracking ? 1 : 0; }
    /// Set by the base moved(), cleared by began(); subclasses read and clear it.
    [[nodiscard]] bool wasDragged() const { return m_dragged; }
    void setDragged(bool d) { m_dragged = d; }

    // Touch handling; overrides call the base.
    /// Tracks a touch that begins inside while visible and enabled (clears the
    /// dragged flag, stops coasting and offset animations); false otherwise.
    virtual bool began(const Touch& t);
    /// Scrolls by the movement since the previous location; sets the flag.
    virtual void moved(const Touch& t);
    /// Untracks; after a drag, coasts and bounces.
    virtual void ended(const Touch& t);
    virtual void cancelled(const Touch& t);

    [[nodiscard]] const char* kind() const override { return "ScrollView"; }
    /// Clips the children to the view rectangle.
    void visit(DrawList& out, const Affine& parentWorld) override;

protected:
    /// The offset changed: TableView lays out cells here. Calls onScroll.
    virtual void offsetChanged();
    /// True if the view and every ancestor are visible.
    [[nodiscard]] bool shownOnScreen() const;

private:
    static void stepMotion(Node* self, double dt);
    void step(double dt);
    void moveOffset(Vec2 p);
    void startRelocate();
    [[nodiscard]] Vec2 clamped(Vec2 p) const;

    Node* m_container = nullptr;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    bool m_bounce = true;
    bool m_touchEnabled = true;
    bool m_tracking = false;
    bool m_dragged = false;
    Vec2 m_lastDelta;
    // Coasting.
    bool m_coasting = false;
    Vec2 m_velocity; //!< points per frame
    // Offset animation (bounce, animated setOffset).
    bool m_animating = false;
    Vec2 m_from, m_to;
    double m_animElapsed = 0, m_animDuration = 0;
};

} // namespace engine
