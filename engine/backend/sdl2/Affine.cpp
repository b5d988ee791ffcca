/*
 * Composes transforms, builds the y-flipping map from design space to window pixels, and tests
 * whether a transform leaves rectangles unturned.
 */
#include "engine/backend/sdl2/Affine.hpp"

#include <cmath>

namespace engine::sdl2 {

Affine Affine::operator*(const Affine& m) const
{
    return {a * m.a + c * m.b,       b * m.a + d * m.b,
            a * m.c + c * m.d,       b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::designToWindow(const Letterbox& box)
{
    const float s = box.scale();
    // Design y = 0 lands at offsetY + designHeight * s, the bottom edge, and y = designHeight
    // lands at offsetY, the top.
    return {s, 0, 0, -s, box.offsetX(), box.offsetY() + box.designHeight() * s};
}

bool Affine::axisAligned() const
{
    // Rotations by float degrees leave ~1e-8 in the off-diagonal terms.
    constexpr float eps = 1e-6f;
    // The tolerance grows with the scale, so large and small nodes are judged alike.
    return std::fabs(b) <= eps * (std::fabs(a) + std::fabs(d)) && std::fabs(c) <= eps * (std::fabs(a) + std::fabs(d));
}

} // namespace engine::sdl2
