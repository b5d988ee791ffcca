#pragma once
// A one-touch listener, owned by the node it was added to (Node::addTouchListener).
//
// Began goes to listeners in scene-graph priority order (see engine/Input.hpp);
// returning true claims the touch, and a claiming swallower hides it from every
// later listener. Moved and ended reach every claimer, in priority order.

#include "engine/Touch.hpp"

#include <functional>

namespace engine {

class Node;

class TouchListener {
public:
    explicit TouchListener(Node* owner) : m_owner(owner) {}

    std::function<bool(const Touch&)> began;      //!< true claims; unset = no claim
    std::function<void(const Touch&)> moved;      //!< optional
    std::function<void(const Touch&)> ended;      //!< optional
    std::function<void(const Touch&)> cancelled;  //!< optional (the system took the touch)

    /// [false] A claiming swallower hides the touch from later listeners.
    void setSwallowing(bool s) { m_swallowing = s; }
    [[nodiscard]] bool isSwallowing() const { return m_swallowing; }
    /// [true] A disabled listener receives nothing (not even for a touch it claimed).
    void setEnabled(bool e) { m_enabled = e; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    [[nodiscard]] Node* owner() const { return m_owner; }
    /// True once removed or its node cleaned up: it is never called again.
    [[nodiscard]] bool isRemoved() const { return m_removed; }
    /// Engine use.
    void markRemoved() { m_removed = true; }

private:
    Node* m_owner;
    bool m_swallowing = false;
    bool m_enabled = true;
    bool m_removed = false;
};

} // namespace engine
