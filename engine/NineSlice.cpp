/*
 * Sets up a stretchable picture over a cached texture and records it as one draw command. The used
 * rectangle is fixed at construction, while the insets and the content size can change later and
 * are read at each draw.
 */
#include "engine/NineSlice.hpp"

#include "engine/NodeDescription.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/backend/DrawList.hpp"

namespace engine {

NineSlice::NineSlice(const std::string& path, const Rect& rect, const Rect& capInsets)
    : m_path(path), m_texture(TextureCache::get(path))
{
    setAnchor({0.5f, 0.5f});
    const Size tex = m_texture->pixelSize();
    m_rect = rect.size.empty() ? Rect{0, 0, tex.width, tex.height} : rect;
    // Needs m_rect in place, because empty insets are derived from its size.
    setCapInsets(capInsets);
    setContentSize(m_rect.size);
}

NineSlice* NineSlice::make(const std::string& path, const Rect& rect, const Rect& capInsets)
{
    return engine::make<NineSlice>(path, rect, capInsets);
}

void NineSlice::setCapInsets(const Rect& insets)
{
    if (insets.size.empty()) {
        // A 30x60 rect gives {10, 20, 10, 20}: the centre starts a third in and is a third wide
        // and high.
        const float w = m_rect.size.width / 3, h = m_rect.size.height / 3;
        m_insets = {w, h, w, h};
    } else {
        m_insets = insets;
    }
}

void NineSlice::draw(DrawList& out, const Affine& world)
{
    DrawNineSlice* d = nullptr;
    DrawCommand& c = out.addNineSlice(d);
    c.world = world;
    c.source = {m_texture, m_rect, false};
    d->capInsets = m_insets;
    c.size = contentSize();
    c.dest = {0, 0, contentSize().width, contentSize().height};
    c.color = {color().r, color().g, color().b, opacity()};
}

void NineSlice::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.texture = m_path;
}

} // namespace engine
