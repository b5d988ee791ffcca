#pragma once
// The title screen: the title picture, character 25 in a randomly chosen
// costume (one title in eleven shows costume 3, else costume 2), the game's
// title, a blinking prompt and the data version, with the title music. The
// first touch, or the back key, opens GS_MAIN.

#include "engine/Layer.hpp"

namespace engine {
class Label;
class Node;
} // namespace engine

class Title : public engine::Layer {
public:
    Title();

    /// GS_MAIN; nothing calls it.
    void teTitle();
    /// Returns its argument; nothing calls it.
    engine::Node* reLoad(engine::Node* node) { return node; }

    /// The costume of character 25 for a draw of 0..10: 3 for 0, else 2.
    [[nodiscard]] static int costumeForDraw(int draw) { return draw == 0 ? 3 : 2; }

private:
    bool onTouchBegan();
    void onTouchEnded();
    void onKeyReleased(int code);

    engine::Label* titleLabel = nullptr; //!< the large title text
    bool touched = false;                //!< the first touch end has switched
};
