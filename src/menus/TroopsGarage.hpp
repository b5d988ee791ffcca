#pragma once
// The garage page of the troops screen: the stock of the eight gift kinds
// and of the seven battle and upgrade items, with a bubble naming the box
// under the finger. It changes nothing in the save; the counts are written
// when the screen is built and only a dormitory gift rewrites the gift counts.

#include "engine/Vec2.hpp"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class TroopsGarage {
public:
    static constexpr int kGifts = 8;
    static constexpr int kItems = 7; //!< item kinds 8..14

    void build(engine::Node* layer);
    /// The bubble over the box under p (the last box that holds it wins);
    /// between boxes it stays as it was.
    void tbGarageInfoBox(engine::Vec2 p);
    void hideBubble();
    /// "x" and the stock of every gift kind, again.
    void writeGiftCounts();

    [[nodiscard]] engine::Sprite* panel() const { return m_panel; }
    [[nodiscard]] engine::Sprite* giftBox(int i) const { return m_giftBox[i]; }
    [[nodiscard]] engine::Sprite* itemBox(int j) const { return m_itemBox[j]; }
    [[nodiscard]] engine::Label* giftCount(int i) const { return m_giftCount[i]; }
    [[nodiscard]] engine::Label* itemCount(int j) const { return m_itemCount[j]; }
    [[nodiscard]] engine::Sprite* bubble() const { return m_bubble; }
    [[nodiscard]] engine::Label* bubbleText() const { return m_bubbleText; }

private:
    engine::Sprite* m_panel = nullptr;
    engine::Sprite* m_giftBox[kGifts] = {};
    engine::Label* m_giftCount[kGifts] = {};
    engine::Sprite* m_itemBox[kItems] = {};
    engine::Label* m_itemCount[kItems] = {};
    engine::Sprite* m_bubble = nullptr;
    engine::Label* m_bubbleText = nullptr;
};
