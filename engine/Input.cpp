// Phase 1: queued touches and keys, delivered in arrival order.
//
// Listeners are collected for each began or key event by walking the running
// scene in reverse visit order into a scratch list (kept between frames, so a
// steady game allocates nothing). A handler may remove listeners or nodes: a
// handle is skipped once its listener is removed or its node is gone, and
// removed listeners are freed only in phase 6.

#include "engine/Input.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime_local.hpp"

namespace engine {

using detail::InputEvent;
using detail::NodeAccess;
using detail::rt;

namespace {

void push(InputEvent::Kind kind, Vec2 p, int key)
{
    detail::Runtime& r = rt();
    if (!r.framesRunning)
        return; // no frames run in the background: nothing would read it
    // Head and tail only count up and are masked on access, which needs a power-of-two size. With
    // 256 slots, head 44 and tail 300 mean full: head moves to 45 and the new event takes slot 300
    // & 255 = 44, the one just given up.
    if (r.queueTail - r.queueHead == detail::Runtime::kQueueSize) {
        ++r.queueHead;
        Log::write(LogLevel::Warn, "engine", "input queue full: dropped the oldest event");
    }
    r.queue[r.queueTail & (detail::Runtime::kQueueSize - 1)] = {kind, p, key};
    ++r.queueTail;
}

// Relies on the children being sorted by ascending z, as the first loop stops at the first
// negative one from the back. Children with z -1, 0 and 2 give the order 2, 0, the node itself,
// -1; both loops share i, so no child is visited twice.
void collectTouch(Node& n, std::vector<detail::ListenerHandle<TouchListener>>& out)
{
    auto& kids = NodeAccess::children(n);
    std::size_t i = kids.size();
    while (i > 0 && kids[i - 1]->localZOrder() >= 0) {
        --i;
        collectTouch(*kids[i], out);
    }
    for (auto& l : NodeAccess::touchListeners(n))
        out.push_back({l.get(), NodeRef<>(&n)});
    while (i > 0) {
        --i;
        collectTouch(*kids[i], out);
    }
}

// Same walk as collectTouch(), for key listeners.
void collectKeys(Node& n, std::vector<detail::ListenerHandle<KeyListener>>& out)
{
    auto& kids = NodeAccess::children(n);
    std::size_t i = kids.size();
    while (i > 0 && kids[i - 1]->localZOrder() >= 0) {
        --i;
        collectKeys(*kids[i], out);
    }
    for (auto& l : NodeAccess::keyListeners(n))
        out.push_back({l.get(), NodeRef<>(&n)});
    while (i > 0) {
        --i;
        collectKeys(*kids[i], out);
    }
}

// live() has to come first: the other two checks dereference the listener, which an earlier
// handler may have removed.
bool usable(const detail::ListenerHandle<TouchListener>& h)
{
    return h.live() && h.listener->isEnabled() && h.listener->owner()->isRunning();
}

// Offers a new touch to the listeners in priority order and records those that accept it. Only
// these claims get the later moves and the end. The touch counts as active even when nobody claims
// it, so another Down is ignored until this one is over.
void began(Vec2 p)
{
    detail::Runtime& r = rt();
    r.touch = Touch(++r.touchIds, p);
    r.touchActive = true;
    r.claims.clear();
    r.touchScratch.clear();
    if (r.running)
        collectTouch(*r.running, r.touchScratch);
    for (std::size_t i = 0; i < r.touchScratch.size(); ++i) {
        const auto h = r.touchScratch[i];
        // A listener without a began callback can't claim a touch, so its other callbacks never
        // run.
        if (!usable(h) || !h.listener->began)
            continue;
        if (!h.listener->began(r.touch))
            continue;
        // Claimed before the swallow test, so a swallowing listener still gets the rest of the
        // touch. If A accepts, then B accepts and swallows, the claims are A and B, and C is never
        // asked.
        r.claims.push_back(h);
        if (h.listener->isSwallowing())
            break;
    }
    r.touchScratch.clear();
}

enum class Delivery { Moved, Ended, Cancelled };

void deliver(Delivery what)
{
    detail::Runtime& r = rt();
    for (std::size_t i = 0; i < r.claims.size(); ++i) {
        const auto h = r.claims[i];
        // Checked for each event but not dropped from the claims: a listener disabled during a
        // drag misses those moves and gets later ones once enabled again.
        if (!usable(h))
            continue;
        TouchListener& l = *h.listener;
        switch (what) {
        case Delivery::Moved:
            if (l.moved)
                l.moved(r.touch);
            break;
        case Delivery::Ended:
            if (l.ended)
                l.ended(r.touch);
            break;
        case Delivery::Cancelled:
            // Without a cancelled callback, ended runs instead, so a listener that handles just
            // the normal end can still reset its state.
            if (l.cancelled)
                l.cancelled(r.touch);
            else if (l.ended)
                l.ended(r.touch);
            break;
        }
    }
}

void keyEvent(bool down, int code)
{
    detail::Runtime& r = rt();
    r.keyScratch.clear();
    if (r.running)
        collectKeys(*r.running, r.keyScratch);
    for (std::size_t i = 0; i < r.keyScratch.size(); ++i) {
        const auto h = r.keyScratch[i];
        if (!h.live() || !h.listener->isEnabled() || !h.listener->owner()->isRunning())
            continue;
        const auto& fn = down ? h.listener->pressed : h.listener->released;
        if (fn)
            fn(static_cast<KeyCode>(code));
    }
    r.keyScratch.clear();
}

// Tracks one touch with two flags: touchActive for a touch being delivered, touchIgnored for one
// that began while input was off. The second makes its moves and end go nowhere even if input is
// switched on midway.
void handle(const InputEvent& e)
{
    detail::Runtime& r = rt();
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::Down:
        if (r.touchActive || r.touchIgnored)
            return; // one touch at a time
        if (!r.inputEnabled) {
            r.touchIgnored = true;
            return;
        }
        began(e.location);
        return;
    case K::Move:
        if (!r.touchActive || !r.inputEnabled)
            return;
        r.touch.moveTo(e.location);
        deliver(Delivery::Moved);
        return;
    case K::Up:
    case K::Cancel:
        if (r.touchIgnored) {
            r.touchIgnored = false;
            return;
        }
        if (!r.touchActive)
            return;
        // With input switched off during the touch, the end is not delivered, but the state below
        // is still reset so that the next Down can start a touch.
        if (r.inputEnabled) {
            r.touch.moveTo(e.location);
            deliver(e.kind == K::Up ? Delivery::Ended : Delivery::Cancelled);
        }
        r.touchActive = false;
        r.claims.clear();
        return;
    case K::KeyDown:
    case K::KeyUp:
        if (r.inputEnabled)
            keyEvent(e.kind == K::KeyDown, e.key);
        return;
    }
}

} // namespace

void Input::setEnabled(bool enabled) { rt().inputEnabled = enabled; }

bool Input::isEnabled() { return rt().inputEnabled; }

void Input::touchDown(Vec2 p) { push(InputEvent::Kind::Down, p, 0); }
void Input::touchMove(Vec2 p) { push(InputEvent::Kind::Move, p, 0); }
void Input::touchUp(Vec2 p) { push(InputEvent::Kind::Up, p, 0); }
void Input::touchCancel(Vec2 p) { push(InputEvent::Kind::Cancel, p, 0); }
void Input::keyDown(KeyCode code) { push(InputEvent::Kind::KeyDown, {}, static_cast<int>(code)); }
void Input::keyUp(KeyCode code) { push(InputEvent::Kind::KeyUp, {}, static_cast<int>(code)); }

bool Input::touchActive() { return rt().touchActive; }

namespace detail {

void dispatchInput()
{
    Runtime& r = rt();
    // Events queued by handlers wait for the next frame.
    const std::size_t end = r.queueTail;
    // The second test matters when a handler calls dropQueuedInput(). With head 11, end 12 and
    // tail 13, the drop moves head to 13, past end, and only the comparison with the tail stops
    // the loop.
    while (r.queueHead != end && r.queueHead != r.queueTail) {
        const InputEvent e = r.queue[r.queueHead & (Runtime::kQueueSize - 1)];
        // The event is copied and its slot released before handling, so handlers may queue or drop
        // events freely.
        ++r.queueHead;
        handle(e);
    }
}

void dropQueuedInput()
{
    Runtime& r = rt();
    r.queueHead = r.queueTail;
}

void purgeRemovedListeners()
{
    Runtime& r = rt();
    // Must come before the clears: claims last across frames, and a handle left here would point
    // to a freed listener.
    std::erase_if(r.claims, [](const ListenerHandle<TouchListener>& h) { return !h.live(); });
    r.removedTouchListeners.clear();
    r.removedKeyListeners.clear();
}

} // namespace detail
} // namespace engine
