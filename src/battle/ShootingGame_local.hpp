#pragma once
// Small helpers shared by the battle layer's sources: anchors, text
// formatting into a string, and the hit tests of the touch handlers.

#include "engine/Node.hpp"
#include "engine/Rect.hpp"
#include "engine/Vec2.hpp"

#include <cstdio>
#include <string>

namespace battlelocal {

inline constexpr engine::Vec2 kZero{0.0f, 0.0f};
inline constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
inline constexpr engine::Vec2 kMiddleBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr float kScreenW = 540.0f;
inline constexpr float kScreenH = 960.0f;
inline constexpr int kFallActionTag = 100; //!< every enemy's fall carries it
inline constexpr int kEnemyBarTag = 0;     //!< an enemy's HP bar child

/// printf into a std::string (texts are short: labels and asset names).
template <typename... A>
[[nodiscard]] std::string format(const char* pattern, A... args)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

/// The node is there, shown, and its box holds p.
[[nodiscard]] inline bool hit(const engine::Node* n, engine::Vec2 p)
{
    return n != nullptr && n->isVisible() && n->boundingBox().contains(p);
}

/// The node's box moved into its parent's parent's space: the parent sits
/// by its middle, so its lower-left corner is its position minus half its size.
[[nodiscard]] inline engine::Rect boxInParent(const engine::Node* child, const engine::Node* parent)
{
    engine::Rect r = child->boundingBox();
    r.origin.x += parent->x() - parent->contentSize().width / 2;
    r.origin.y += parent->y() - parent->contentSize().height / 2;
    return r;
}

/// hit() for a button that is a child of a middle-anchored box.
[[nodiscard]] inline bool hitInParent(const engine::Node* child, const engine::Node* parent, engine::Vec2 p)
{
    return child != nullptr && parent != nullptr && child->isVisible() && boxInParent(child, parent).contains(p);
}

/// Hides a node and takes it out of the tree; the handle is cleared.
template <typename T>
void takeOut(T*& handle)
{
    if (handle != nullptr) {
        handle->setVisible(false);
        handle->removeFromParent();
        handle = nullptr;
    }
}

} // namespace battlelocal
