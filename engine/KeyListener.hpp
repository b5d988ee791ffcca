#pragma once
// A key listener, owned by the node it was added to (Node::addKeyListener).
// Every enabled key listener of a running node gets every key event, in
// scene-graph priority order; nothing is swallowed.

#include "engine/KeyCode.hpp"

#include <functional>

namespace engine {

class Node;

class KeyListener {
public:
    explicit KeyListener(Node* owner) : m_owner(owner) {}

    std::function<void(KeyCode)> pressed;  //!< optional
    std::function<void(KeyCode)> released; //!< optional

    /// [true]
    void setEnabled(bool e) { m_enabled = e; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] Node* owner() const { return m_owner; }
    [[nodiscard]] bool isRemoved() const { return m_removed; }
    /// Engine use.
    void markRemoved() { m_removed = true; }

private:
    Node* m_owner;
    bool m_enabled = true;
    bool m_removed = false;
};

} // namespace engine
