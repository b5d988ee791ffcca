/*
 * Draws a sprite's quad as a partly revealed picture and supplies the tweens that animate the
 * percentage. The sprite is held outside the node tree, so it reaches the screen through draw(),
 * which copies its quad and flips into one progress command. The tweens go through setPercent, so
 * their values are clamped as well.
 */
#include "engine/ProgressBar.hpp"

#include "engine/Actions.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Sprite.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(Sprite* sprite)
{
    setAnchor({0.5f, 0.5f});
    if (!sprite)
        return;
    m_owned = sprite->detach();
    if (!m_owned) // already adopted elsewhere: show its picture, do not own it
        m_sprite = nullptr;
    else
        m_sprite = sprite;
    if (m_sprite)
        setContentSize(m_sprite->contentSize());
}

ProgressBar::~ProgressBar() = default;

ProgressBar* ProgressBar::make(Sprite* sprite) { return engine::make<ProgressBar>(sprite); }

void ProgressBar::setPercent(float p) { m_percent = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressBar::barFraction() const
{
    // With r = 1, m = 0.5 and 50 percent, f is 0.5 and lo 0.25, showing 0.25 to 0.75. A rate of 0
    // gives f = 1 and lo = 0: that axis is always shown whole.
    const auto axis = [this](float m, float r, float& lo, float& len) {
        const float f = (1 - r) + r * m_percent / 100.0f;
        lo = m * (1 - f);
        len = f;
    };
    Rect out;
    axis(m_midpoint.x, m_rate.x, out.origin.x, out.size.width);
    axis(m_midpoint.y, m_rate.y, out.origin.y, out.size.height);
    return out;
}

void ProgressBar::draw(DrawList& out, const Affine& world)
{
    if (!m_sprite)
        return;
    TextureRegion source;
    Rect dest;
    // Tested before addProgress, so a sprite without a quad leaves no half-filled command in the
    // list.
    if (!m_sprite->quad(source, dest))
        return;
    DrawProgress* d = nullptr;
    DrawCommand& c = out.addProgress(d);
    c.world = world;
    c.source = source;
    c.dest = dest;
    c.flipX = m_sprite->isFlippedX();
    c.flipY = m_sprite->isFlippedY();
    // Tint and opacity come from the bar, not from the sprite it shows.
    c.color = {color().r, color().g, color().b, opacity()};
    c.size = contentSize();
    d->kind = m_type == Type::Bar ? ProgressKind::Bar : ProgressKind::Radial;
    d->percent = m_percent;
    d->midpointX = m_midpoint.x;
    d->midpointY = m_midpoint.y;
    d->rateX = m_rate.x;
    d->rateY = m_rate.y;
    d->reverse = m_reverse;
    d->barFraction = barFraction();
}

void ProgressBar::describe(NodeDescription& d) const
{
    d.kind = kind();
    if (m_sprite)
        d.texture = m_sprite->textureName();
    d.percent = m_percent;
}

namespace {

class ProgressTo final : public Tween {
public:
    ProgressTo(double d, bool hasFrom, float from, float to) : Tween(d), m_hasFrom(hasFrom), m_from(from), m_to(to) {}
    void update(double t) override
    {
        if (!m_bar)
            return;
        // The end value is set directly, so the bar lands on it without rounding error.
        m_bar->setPercent(t == 1.0 ? m_to : static_cast<float>(m_start + (m_to - m_start) * t));
    }

private:
    void capture(Node* n) override
    {
        // On a node of another kind this is null and update() does nothing.
        m_bar = dynamic_cast<ProgressBar*>(n);
        // Without a given start, the tween begins at the percentage the bar has at capture, not at
        // construction.
        m_start = m_hasFrom || !m_bar ? m_from : m_bar->percent();
    }
    ProgressBar* m_bar = nullptr;
    bool m_hasFrom;
    float m_from;
    float m_to;
    double m_start = 0;
};

} // namespace

// The 0 is only a filler, since capture() reads the start from the bar.
TweenPtr progressTo(float duration, float percent) { return std::make_unique<ProgressTo>(duration, false, 0.0f, percent); }

TweenPtr progressFromTo(float duration, float from, float to)
{
    return std::make_unique<ProgressTo>(duration, true, from, to);
}

} // namespace engine
