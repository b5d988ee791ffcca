#pragma once
// Where the four corners of a sprite's picture sit in its texture, after the
// atlas rotation and the sprite's flips, so any point of the sprite (as a
// fraction of its size) finds its texture coordinate by interpolation.
// Partial drawings (bars, radial fans) use this instead of cutting rects.

#include "engine/backend/sdl2/Letterbox.hpp"

namespace engine::sdl2 {

struct TexCorners {
    PointF bl, br, tl, tr;  //!< texture coordinates 0..1, v downwards

    /// \param x,y,w,h  picture in texture pixels, origin top-left; for a
    ///                 rotated atlas frame w and h are the upright size (the
    ///                 frame occupies h x w pixels of the texture).
    /// \param rotated  the atlas stored the picture turned a quarter clockwise
    [[nodiscard]] static TexCorners of(float x, float y, float w, float h, float textureW, float textureH,
                                       bool rotated, bool flipX, bool flipY);

    /// Texture coordinate of the sprite point (fx, fy), fractions of its size
    /// from the lower-left corner.
    [[nodiscard]] PointF at(float fx, float fy) const;
};

} // namespace engine::sdl2
