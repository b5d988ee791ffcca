#pragma once
// A sprite's picture revealed by a percentage, as a bar or a radial sweep.
//
// Bar, per axis (change rate r, midpoint m): f = (1-r) + r*p/100; the shown
// interval is [m(1-f), m(1-f)+f] of the picture (fractions, y up). So
// midpoint (0,1) with rate (0,1) reveals from the top down; midpoint (0,0)
// with rate (1,0) grows rightwards.
// Radial: 3.6p degrees clockwise from 12 o'clock about the midpoint
// (reversed: counter-clockwise).

#include "engine/Node.hpp"

#include <memory>

namespace engine {

class Sprite;

class ProgressBar : public Node {
public:
    enum class Type { Bar, Radial };

    explicit ProgressBar(Sprite* sprite);
    ~ProgressBar() override;
    /// Takes ownership of the sprite (an orphan from a Sprite factory); the
    /// bar takes its content size. Defaults: Radial, midpoint (0.5,0.5),
    /// rate (1,1), percent 0.
    [[nodiscard]] static ProgressBar* make(Sprite* sprite);

    void setType(Type t) { m_type = t; }
    [[nodiscard]] Type type() const { return m_type; }
    void setMidpoint(Vec2 m) { m_midpoint = m; }
    [[nodiscard]] Vec2 midpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 r) { m_rate = r; }
    [[nodiscard]] Vec2 barChangeRate() const { return m_rate; }
    void setReverseDirection(bool r) { m_reverse = r; }
    [[nodiscard]] bool isReverseDirection() const { return m_reverse; }
    /// Clamped to 0..100.
    void setPercent(float p);
    /// Exactly the last value set (after clamping).
    [[nodiscard]] float percent() const { return m_percent; }

    [[nodiscard]] Sprite* sprite() const { return m_sprite; }
    /// The bar's shown part as fractions of the content (0..1, y up).
    [[nodiscard]] Rect barFraction() const;

    [[nodiscard]] const char* kind() const override { return "ProgressBar"; }
    void describe(NodeDescription& d) const override;
    void draw(DrawList& out, const Affine& world) override;

private:
    std::unique_ptr<Node> m_owned; //!< the sprite, outside the tree
    Sprite* m_sprite = nullptr;
    Type m_type = Type::Radial;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
    bool m_reverse = false;
    float m_percent = 0;
};

} // namespace engine
