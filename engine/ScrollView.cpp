/*
 * Turns a touch into motion of one child container, whose position is the scroll offset. The
 * listener callbacks drive it: began starts tracking, moved shifts the offset, ended starts
 * coasting and cancelled only settles back into bounds. Coasting and animation exclude each other
 * and share one per-frame step, which startMotion registers and step removes once both flags are
 * off. Offset changes made here after construction pass through moveOffset, so a subclass hears of
 * them in offsetChanged.
 */
#include "engine/ScrollView.hpp"

#include "engine/Runtime_local.hpp"
#include "engine/Touch.hpp"
#include "engine/TouchListener.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::ScrollView(Size viewSize, Node* container)
{
    setPlacedByCorner(true);
    // Qualified because this class's setContentSize resizes the container, which is still null
    // here.
    Node::setContentSize(viewSize);
    m_container = container ? container : Node::make();
    addChild(m_container);
    m_container->setPosition(0, 0);
    TouchListener* l = addTouchListener();
    // The lambdas call the virtual methods, so a subclass override receives the touch first.
    l->began = [this](const Touch& t) { return began(t); };
    l->moved = [this](const Touch& t) { moved(t); };
    l->ended = [this](const Touch& t) { ended(t); };
    l->cancelled = [this](const Touch& t) { cancelled(t); };
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::make(Size viewSize, Node* container) { return engine::make<ScrollView>(viewSize, container); }

void ScrollView::setViewSize(Size s) { Node::setContentSize(s); }

void ScrollView::setContentSize(Size s)
{
    if (m_container)
        m_container->setContentSize(s);
}

Size ScrollView::contentSize() const { return m_container ? m_container->contentSize() : Size{}; }

void ScrollView::setTouchEnabled(bool e)
{
    m_touchEnabled = e;
    if (!e && m_tracking) {
        // The touch is taken away mid-gesture (a control over the view acted
        // on it): the drag ends where the finger was, with no flick, and the
        // view must not stay pulled past its end.
        m_tracking = false;
        startRelocate();
    }
}

Vec2 ScrollView::offset() const { return m_container ? m_container->position() : Vec2{}; }

// With a view 100 high and content 300 high, y runs from -200 to 0. Content only 60 high gives 40
// for both ends, which pins it to the top of the view.
Vec2 ScrollView::minOffset() const
{
    const Size v = viewSize(), c = contentSize();
    return {std::min(0.0f, v.width - c.width), v.height - c.height};
}

Vec2 ScrollView::maxOffset() const
{
    const Size v = viewSize(), c = contentSize();
    return {0.0f, std::max(0.0f, v.height - c.height)};
}

Vec2 ScrollView::clamped(Vec2 p) const
{
    // The lower bound never exceeds the upper one, even for content smaller than the view, as
    // std::clamp requires.
    const Vec2 lo = minOffset(), hi = maxOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

void ScrollView::moveOffset(Vec2 p)
{
    if (!m_container)
        return;
    // The container moves before the notification because listeners read the new position through
    // offset().
    m_container->setPosition(p);
    offsetChanged();
}

void ScrollView::offsetChanged()
{
    if (m_delegate)
        m_delegate->onScroll(this);
}

void ScrollView::setOffset(Vec2 p, bool animated)
{
    m_coasting = false;
    if (animated) {
        animateOffset(p, kBounceSeconds);
        return;
    }
    // Cleared before the move, so an animation that onScroll starts from inside it stays on.
    m_animating = false;
    moveOffset(p);
}

void ScrollView::animateOffset(Vec2 p, float seconds)
{
    m_coasting = false;
    m_animating = true;
    m_from = offset();
    m_to = p;
    m_animElapsed = 0;
    m_animDuration = seconds < 0 ? 0 : seconds;
    // Does nothing if a live entry exists. That entry serves coasting and animation alike, since
    // step picks the mode from the flags.
    detail::startMotion(this, &ScrollView::stepMotion);
}

bool ScrollView::shownOnScreen() const
{
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

bool ScrollView::began(const Touch& t)
{
    if (!m_touchEnabled || !shownOnScreen())
        return false;
    const Vec2 p = toNodeSpace(t.location());
    if (!Rect(0, 0, viewSize().width, viewSize().height).contains(p))
        return false;
    m_tracking = true;
    m_dragged = false;
    m_coasting = false;
    m_animating = false;
    m_lastDelta = {};
    return true;
}

void ScrollView::moved(const Touch& t)
{
    if (!m_tracking || !m_touchEnabled)
        return;
    // The movement in this view's space (it may be scaled or turned).
    Vec2 d = toNodeSpace(t.location()) - toNodeSpace(t.previousLocation());
    if (m_direction == Direction::Horizontal)
        d.y = 0;
    else if (m_direction == Direction::Vertical)
        d.x = 0;
    // Set even when the direction lock has reduced the movement to zero, so a sideways drag on a
    // vertical view still counts as a drag.
    m_dragged = true;
    m_lastDelta = d;
    Vec2 next = offset() + d;
    if (!m_bounce)
        next = clamped(next);
    moveOffset(next);
}

void ScrollView::ended(const Touch& /*t*/)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    if (m_dragged) {
        m_coasting = true;
        m_animating = false;
        // Speed is the last movement, applied per step and not scaled by dt. A last movement of 10
        // points coasts for 59 steps and covers about 190 points, if bounds do not clamp it.
        m_velocity = m_lastDelta;
        detail::startMotion(this, &ScrollView::stepMotion);
    }
}

void ScrollView::cancelled(const Touch& /*t*/)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    startRelocate();
}

void ScrollView::startRelocate()
{
    // An offset already in bounds returns without a move, so onScroll is not called for it.
    const Vec2 target = clamped(offset());
    if (target == offset())
        return;
    if (m_bounce)
        animateOffset(target, kBounceSeconds);
    else
        moveOffset(target);
}

void ScrollView::stepMotion(Node* self, double dt) { static_cast<ScrollView*>(self)->step(dt); }

void ScrollView::step(double dt)
{
    if (m_coasting) {
        Vec2 next = offset() + m_velocity;
        if (!m_bounce)
            next = clamped(next);
        m_velocity = m_velocity * kDeceleration;
        // Tested on the reduced speed, but the step computed before the reduction is still carried
        // out.
        const bool slow = std::fabs(m_velocity.x) < kStopSpeed && std::fabs(m_velocity.y) < kStopSpeed;
        moveOffset(next);
        if (slow) {
            m_coasting = false;
            startRelocate();
        }
    } else if (m_animating) {
        m_animElapsed += dt;
        // A zero duration counts as done on the first step, which also keeps the division below
        // from running.
        const bool done = m_animElapsed + Action::kEpsilon >= m_animDuration;
        const double t = done ? 1.0 : m_animElapsed / m_animDuration;
        const Vec2 p = done ? m_to
                            : Vec2{static_cast<float>(m_from.x + (m_to.x - m_from.x) * t),
                                   static_cast<float>(m_from.y + (m_to.y - m_from.y) * t)};
        if (done)
            m_animating = false;
        moveOffset(p);
    }
    // Checked last because startRelocate may have just turned coasting into a bounce, which needs
    // the entry to stay.
    if (!m_coasting && !m_animating)
        detail::stopMotion(this);
}

void ScrollView::visit(DrawList& out, const Affine& parentWorld)
{
    // Leaving before the clip is pushed keeps pushes and pops paired.
    if (!isVisible())
        return;
    const Affine world = parentWorld * nodeToParentTransform();
    DrawCommand& push = out.addClip(world.applyBounds({0, 0, viewSize().width, viewSize().height}));
    push.world = world;
    push.size = viewSize();
    Node::visit(out, parentWorld);
    out.add(DrawKind::ClipPop);
}

} // namespace engine
