/*
 * Turns a sprite frame into one textured quad. The factories that take a picture end up in
 * setSpriteFrame, which shows the whole untrimmed frame, and setTextureRect can then narrow it.
 * Both also set the content size, so a part has to be chosen after the picture. When drawn, quad
 * works out the source region and destination, and a command is added only if some of the picture
 * is visible.
 */
#include "engine/Sprite.hpp"

#include "engine/Assets.hpp"
#include "engine/FrameCache.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/backend/DrawList.hpp"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite* Sprite::make() { return engine::make<Sprite>(); }

Sprite* Sprite::fromFile(const std::string& path)
{
    Sprite* s = make();
    s->setTexture(path);
    return s;
}

Sprite* Sprite::fromFile(const std::string& path, const Rect& rect)
{
    Sprite* s = fromFile(path);
    // Must follow the texture, since setting a picture resets the part to the whole image.
    s->setTextureRect(rect);
    return s;
}

Sprite* Sprite::fromFrame(const std::string& name)
{
    if (const SpriteFrame* f = FrameCache::frame(name))
        return fromSpriteFrame(*f);
    const Size size{64, 64};
    Assets::reportMissing(name, "frame", size);
    Sprite* s = make();
    // The frame's name stays on the sprite, so the dump still says what was asked for.
    s->setSpriteFrame(SpriteFrame::ofTexture(TextureCache::placeholder(size), name, {0, 0, 64, 64}));
    return s;
}

Sprite* Sprite::fromSpriteFrame(const SpriteFrame& frame)
{
    Sprite* s = make();
    s->setSpriteFrame(frame);
    return s;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame)
{
    m_frame = frame;
    m_textureRect = {0, 0, frame.originalSize.width, frame.originalSize.height};
    setContentSize(frame.originalSize);
}

void Sprite::setTexture(const std::string& path) { setSpriteFrame(SpriteFrame::ofTexture(TextureCache::get(path), path)); }

void Sprite::setTextureRect(const Rect& r)
{
    m_textureRect = r;
    setContentSize(r.size);
}

// Example: a 20x10 region at (100,50) in the texture, trimmed from a 32x32 frame at offset (4,6).
// Shown whole, the source is that region and the destination is x 4, y 32 - (6 + 10) = 16, size
// 20x10.
bool Sprite::quad(TextureRegion& source, Rect& dest) const
{
    if (!m_frame.texture)
        return false;
    // Everything in untrimmed-frame pixels, y down.
    const Rect trimmed{m_frame.trimOffset, m_frame.rect.size};
    const Rect& r = m_textureRect;
    const Rect vis = r.intersection(trimmed);
    // The chosen part may lie wholly in the trimmed-away margin, where no pixels are stored.
    if (vis.size.width <= 0 || vis.size.height <= 0)
        return false;
    const float u0 = vis.minX() - trimmed.minX(); // inside the trimmed picture
    const float v0 = vis.minY() - trimmed.minY();
    source.texture = m_frame.texture;
    source.rotated = m_frame.rotated;
    if (!m_frame.rotated) {
        source.rect = {m_frame.rect.minX() + u0, m_frame.rect.minY() + v0, vis.size.width, vis.size.height};
    } else {
        // Stored turned clockwise: upright (u, v) sits at (H - v, u) of the stored region.
        const float H = m_frame.rect.size.height;
        // With a 20x10 region at (100,50), H is 10. A part at u0 5, v0 2, sized 8x4, is read from
        // x 100 + 10 - (2 + 4) = 104, y 55, with size 4x8.
        source.rect = {m_frame.rect.minX() + H - (v0 + vis.size.height), m_frame.rect.minY() + u0, vis.size.height,
                       vis.size.width};
    }
    // Node space, y up, origin at the lower-left of the content (= r).
    const float dx = vis.minX() - r.minX();
    const float dyTop = vis.minY() - r.minY();
    dest = {dx, r.size.height - (dyTop + vis.size.height), vis.size.width, vis.size.height};
    // Flipping mirrors the whole picture, trim offsets included.
    const Size cs = contentSize();
    // For x 4 and width 20 in a 32 wide sprite, the mirrored x is 32 - 24 = 8.
    if (isFlippedX())
        dest.origin.x = cs.width - dest.maxX();
    if (isFlippedY())
        dest.origin.y = cs.height - dest.maxY();
    return true;
}

void Sprite::draw(DrawList& out, const Affine& world)
{
    TextureRegion source;
    Rect dest;
    if (!quad(source, dest))
        return;
    DrawCommand& c = out.add(DrawKind::Quad);
    c.world = world;
    c.source = source;
    c.dest = dest;
    // quad has only moved the rectangle, so the flips are passed on separately.
    c.flipX = isFlippedX();
    c.flipY = isFlippedY();
    c.color = {color().r, color().g, color().b, opacity()};
    c.blend = m_blend;
    c.size = contentSize();
}

void Sprite::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.texture = m_frame.name;
}

} // namespace engine
