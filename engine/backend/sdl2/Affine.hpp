#pragma once
// A 2-D affine transform, the form in which a node's place on screen reaches
// the renderer: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include "engine/backend/sdl2/Letterbox.hpp"

namespace engine::sdl2 {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  //!< linear part (columns: x axis, y axis)
    float tx = 0, ty = 0;              //!< translation

    [[nodiscard]] PointF apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `inner`: (this * inner)(p) = this(inner(p)).
    [[nodiscard]] Affine operator*(const Affine& inner) const;
    /// Design space -> window pixels for a placement (flips y).
    [[nodiscard]] static Affine designToWindow(const Letterbox& box);
    /// True when the transform keeps rectangles axis-aligned without turning
    /// them (no rotation or shear; mirroring allowed): they can be blitted.
    [[nodiscard]] bool axisAligned() const;
};

} // namespace engine::sdl2
