/*
 * Replays a draw list on the SDL renderer in list order, so later commands cover earlier ones.
 * Each command is translated into the renderer's own types: picture() serves the three textured
 * kinds and finds the texture through a cache indexed by texture id, and label() gathers the lines
 * and style of a text. Side-table indices are checked before use, and clips are counted so that
 * the renderer's clip stack ends as it began.
 */
#include "engine/backend/sdl2/DrawListPainter.hpp"

#include "engine/Texture.hpp"
#include "engine/backend/sdl2/ProgressShape.hpp"

#include <algorithm>

namespace engine::sdl2 {

namespace {

Affine toAffine(const engine::Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

Rgba8 toRgba(const engine::Rgba& c) { return {c.r, c.g, c.b, c.a}; }

Blend toBlend(BlendMode m)
{
    switch (m) {
    case BlendMode::Additive: return Blend::Additive;
    case BlendMode::Multiply: return Blend::Multiply;
    case BlendMode::None: return Blend::Opaque;
    case BlendMode::Alpha: break;
    }
    // Alpha leaves the switch by its break, so it and a value outside the enum both blend
    // normally.
    return Blend::Normal;
}

} // namespace

// Needs a non-null texture; paint() checks this before it calls picture().
const Texture& DrawListPainter::texture(SdlRenderer& renderer, const engine::Texture* t)
{
    const std::size_t id = t->id();
    if (id < 1u << 20) {  // ids are small and dense; anything else skips the index
        if (id >= m_known.size())
            m_known.resize(id + 1);
        Known& k = m_known[id];
        // The id alone is not enough: the pointer and the path must match too, so an entry left by
        // another texture under the same id is looked up again and overwritten.
        if (k.engine == t && k.sdl && k.path == t->path())
            return *k.sdl;
        const Size s = t->pixelSize();
        const int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
        k.engine = t;
        k.path = t->path();
        // A placeholder is requested by path and size from its own call, not through get().
        k.sdl = t->isPlaceholder() ? &renderer.textures().placeholder(t->path(), w, h)
                                   : &renderer.textures().get(t->path(), w, h);
        return *k.sdl;
    }
    const Size s = t->pixelSize();
    return t->isPlaceholder()
               ? renderer.textures().placeholder(t->path(), static_cast<int>(s.width), static_cast<int>(s.height))
               : renderer.textures().get(t->path(), static_cast<int>(s.width), static_cast<int>(s.height));
}

ImageDraw DrawListPainter::picture(SdlRenderer& renderer, const DrawCommand& c)
{
    ImageDraw d;
    d.texture = &texture(renderer, c.source.texture);
    const Rect& r = c.source.rect;
    d.sx = r.origin.x;
    d.sy = r.origin.y;
    // A rotated frame's rect is as stored (h x w); the renderer wants the upright size.
    d.sw = c.source.rotated ? r.size.height : r.size.width;
    // A stored region 40 wide and 100 high with `rotated` set becomes an upright picture 100 wide
    // and 40 high.
    d.sh = c.source.rotated ? r.size.width : r.size.height;
    d.rotated = c.source.rotated;
    d.flipX = c.flipX;
    d.flipY = c.flipY;
    d.toDesign = toAffine(c.world);
    d.x = c.dest.origin.x;
    d.y = c.dest.origin.y;
    d.w = c.dest.size.width;
    d.h = c.dest.size.height;
    d.colour = toRgba(c.color);
    d.blend = toBlend(c.blend);
    return d;
}

void DrawListPainter::label(SdlRenderer& renderer, const DrawList& list, const DrawCommand& c)
{
    if (c.extra >= list.labels.size())
        return;
    const DrawLabel& lab = list.label(c);
    // Clamping the start first keeps the subtraction below from wrapping. With 10 lines in the
    // list, firstLine 8 and lineCount 5 give 2 lines, and firstLine 12 gives none.
    const std::size_t first = std::min<std::size_t>(lab.firstLine, list.lines.size());
    const std::size_t count = std::min<std::size_t>(lab.lineCount, list.lines.size() - first);
    // A member reused between labels, so its storage need not be allocated for each one. The text
    // views copied into it still point into the label.
    m_lines.clear();
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawTextLine& l = list.lines[i];
        m_lines.push_back({l.text, l.x, l.baselineTop});
    }
    TextStyle s;
    s.font.assign(lab.font);
    s.size = lab.fontSize;
    // The text colour is painted in; opacity (and a translucent colour) is
    // applied when drawing, so a fading label reuses one texture.
    s.colour = {c.color.r, c.color.g, c.color.b, 255};
    s.outline = lab.outlineWidth;
    s.outlineColour = toRgba(lab.outlineColor);
    s.shadow = lab.shadow;
    s.shadowOffset = {lab.shadowX, lab.shadowY};
    s.shadowBlur = lab.shadowBlur;
    s.shadowColour = toRgba(lab.shadowColor);
    s.boxW = c.size.width;
    s.boxH = c.size.height;
    // White leaves the painted colours as they are, so this last argument contributes only the
    // opacity.
    renderer.drawLines(m_lines.data(), m_lines.size(), s, lab.lineHeight, toAffine(c.world), {255, 255, 255, c.color.a});
}

void DrawListPainter::paint(const DrawList& list, SdlRenderer& renderer)
{
    // Clips pushed by this list and not yet popped.
    int clips = 0;
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
        case DrawKind::Quad:
            if (c.source.texture)
                renderer.drawImage(picture(renderer, c));
            break;
        case DrawKind::ColorRect:
            // A solid rectangle fills the node's content box from its origin; `dest` is not read
            // for this kind.
            renderer.fillRect(toAffine(c.world), 0, 0, c.size.width, c.size.height, toRgba(c.color), toBlend(c.blend));
            break;
        case DrawKind::Label: label(renderer, list, c); break;
        case DrawKind::Progress: {
            if (!c.source.texture || c.extra >= list.progress.size())
                break;
            const DrawProgress& p = list.progressOf(c);
            const ImageDraw d = picture(renderer, c);
            if (p.kind == ProgressKind::Bar) {
                // The fractions already include midpoint, rate and percent, so they pass through
                // as the corners of the shown part.
                const Rect& f = p.barFraction;
                renderer.drawImagePart(d, f.minX(), f.minY(), f.maxX(), f.maxY());
            } else {
                std::array<PointF, 7> fan{};
                // Fills the fan with the outline points of the sweep and returns how many are in
                // use; the midpoint is passed separately as the fan's centre.
                const int n = ProgressShape::radialFan(p.percent, {p.midpointX, p.midpointY}, p.reverse, fan);
                renderer.drawImageFan(d, {p.midpointX, p.midpointY}, fan.data(), n);
            }
            break;
        }
        case DrawKind::NineSlice: {
            if (!c.source.texture || c.extra >= list.nineSlices.size())
                break;
            ImageDraw d = picture(renderer, c);
            // The stretched picture covers the whole content box, so the rectangle picture() took
            // from `dest` is replaced, while flips, tint and blend are kept.
            d.x = 0;
            d.y = 0;
            d.w = c.size.width;
            d.h = c.size.height;
            const Rect& in = list.nineSlice(c).capInsets;
            renderer.drawNineSlice(d, in.origin.x, in.origin.y, in.size.width, in.size.height);
            break;
        }
        case DrawKind::ClipPush: {
            // A clip the list does not hold clips everything rather than nothing.
            const Rect r = c.extra < list.clips.size() ? list.clip(c) : Rect{};
            renderer.pushClip(r.origin.x, r.origin.y, r.size.width, r.size.height);
            ++clips;
            break;
        }
        case DrawKind::ClipPop:
            // A pop without a push from this list is ignored, since it would remove a clip that
            // was set before paint() was called.
            if (clips > 0) {
                renderer.popClip();
                --clips;
            }
            break;
        }
    }
    // Closes clips the list left open, so they do not cut off whatever is drawn next.
    while (clips-- > 0)
        renderer.popClip();
}

} // namespace engine::sdl2
