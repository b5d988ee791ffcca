/*
 * Draws a solid rectangle by splitting its colour into the node's rgb and opacity, then joining
 * them again in one draw command.
 */
#include "engine/ColorLayer.hpp"

#include "engine/backend/DrawList.hpp"

namespace engine {

ColorLayer::ColorLayer(Rgba color, float width, float height)
{
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
}

ColorLayer* ColorLayer::make(Rgba color, float width, float height)
{
    return engine::make<ColorLayer>(color, width, height);
}

void ColorLayer::draw(DrawList& out, const Affine& world)
{
    DrawCommand& c = out.add(DrawKind::ColorRect);
    c.world = world;
    c.size = contentSize();
    // Alpha comes from opacity(), so later opacity changes show up.
    c.color = {color().r, color().g, color().b, opacity()};
    c.blend = m_blend;
}

} // namespace engine
