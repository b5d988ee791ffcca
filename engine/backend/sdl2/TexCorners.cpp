/*
 * Turns a picture's pixel rectangle into four texture corners, settling rotation first and flips
 * second. at() then only interpolates between the corners, so its callers need not know about
 * either.
 */
#include "engine/backend/sdl2/TexCorners.hpp"

#include <utility>

namespace engine::sdl2 {

TexCorners TexCorners::of(float x, float y, float w, float h, float textureW, float textureH, bool rotated,
                          bool flipX, bool flipY)
{
    const float iw = textureW > 0 ? 1.0f / textureW : 0.0f;
    const float ih = textureH > 0 ? 1.0f / textureH : 0.0f;
    TexCorners c;
    if (!rotated) {
        const float l = x * iw, r = (x + w) * iw, t = y * ih, b = (y + h) * ih;
        c = {{l, b}, {r, b}, {l, t}, {r, t}};
    } else {
        // The upright picture's left edge runs along the stored region's top.
        const float l = x * iw, r = (x + h) * iw, t = y * ih, b = (y + w) * ih;
        // A 10 x 20 picture at (0, 0) in a 100 x 100 texture gets bl (0, 0), br (0, 0.1) and tl
        // (0.2, 0).
        c = {{l, t}, {l, b}, {r, t}, {r, b}};
    }
    // Swapping upright corners mirrors the picture as seen, even for a rotated frame.
    if (flipX) {
        std::swap(c.bl, c.br);
        std::swap(c.tl, c.tr);
    }
    if (flipY) {
        std::swap(c.bl, c.tl);
        std::swap(c.br, c.tr);
    }
    return c;
}

PointF TexCorners::at(float fx, float fy) const
{
    const PointF bottom{bl.x + (br.x - bl.x) * fx, bl.y + (br.y - bl.y) * fx};
    const PointF top{tl.x + (tr.x - tl.x) * fx, tl.y + (tr.y - tl.y) * fx};
    return {bottom.x + (top.x - bottom.x) * fy, bottom.y + (top.y - bottom.y) * fy};
}

} // namespace engine::sdl2
