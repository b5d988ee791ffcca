#pragma once
// A solid rectangle (a layer): opacity = the colour's alpha.

#include "engine/Layer.hpp"

namespace engine {

class ColorLayer : public Layer {
public:
    ColorLayer(Rgba color, float width, float height);
    /// A w x h rectangle of colour c (rgb -> color(), alpha -> opacity()).
    [[nodiscard]] static ColorLayer* make(Rgba color, float width, float height);

    /// [Alpha] Stored and handed to the renderer.
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    [[nodiscard]] BlendMode blendMode() const { return m_blend; }

    [[nodiscard]] const char* kind() const override { return "ColorLayer"; }
    void draw(DrawList& out, const Affine& world) override;

private:
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
