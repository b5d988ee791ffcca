#pragma once
// The factory's sort list: 13 small buttons, one per order of the dummy
// inventory, stacked on one point above the list. Closed, only the button of
// the saved order shows; opening fans them out downwards, 44 points apart,
// while they fade in; closing draws them back, the others fading out. The
// list owns no state of the screen: the screen says when to open and close
// and hears the end of every button's animation.

#include "engine/Vec2.hpp"

#include <functional>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class FactorySortList {
public:
    static constexpr int kOrders = 13;
    static constexpr engine::Vec2 kHome{482, 658}; //!< every button's closed position
    static constexpr float kPitch = 44.0f;          //!< button k opens to kHome - (0, 44 k)
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kBackSeconds = 0.1f;
    static constexpr float kFadeOutSeconds = 0.2f;

    /// Adds the buttons and their labels to `parent`, transparent and hidden.
    void build(engine::Node* parent);

    /// Only the button and label of `order` shown, fully opaque (others untouched).
    void showSaved(int order);
    /// Every button and label hidden.
    void hideAll();
    /// Fans out; `ended` runs as each button's animation ends.
    void open(const std::function<void()>& ended);
    /// Draws back to `saved`; `ended` runs as each button's animation ends
    /// (the caller then leaves only the saved button visible, or none).
    void close(int saved, const std::function<void()>& ended);
    /// Leaves only `saved` visible (the end of a closing animation).
    void keepOnly(int saved);

    /// The visible, fully opaque button under p (parent space), else -1.
    [[nodiscard]] int hit(engine::Vec2 p) const;

    [[nodiscard]] engine::Sprite* button(int k) const { return m_btn[k]; }
    [[nodiscard]] engine::Label* label(int k) const { return m_label[k]; }

private:
    engine::Sprite* m_btn[kOrders] = {};
    engine::Label* m_label[kOrders] = {};
};
