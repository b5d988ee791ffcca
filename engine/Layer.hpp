#pragma once
// A full-screen container: the base of the game's screens. Sized to the design
// size, placed by its lower-left corner, anchor (0,0).

#include "engine/Node.hpp"

namespace engine {

class Layer : public Node {
public:
    Layer();
    [[nodiscard]] static Layer* make();

    /// [false] The layer's own flag only: it never adds, removes or gates
    /// listeners (register those with addTouchListener()).
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    /// [false] Likewise a plain flag.
    void setKeyboardEnabled(bool enabled) { m_keyboardEnabled = enabled; }
    [[nodiscard]] bool isKeyboardEnabled() const { return m_keyboardEnabled; }

    [[nodiscard]] const char* kind() const override { return "Layer"; }

private:
    bool m_touchEnabled = false;
    bool m_keyboardEnabled = false;
};

} // namespace engine
