/*
 * Builds, composes and inverts 2D transforms and finds the box around a transformed rectangle.
 * Angles go through sinCosDegrees(), so a quarter turn yields exact 0 and ±1 entries that later
 * products keep free of rounding noise.
 */
#include "engine/Affine.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void sinCosDegrees(double degrees, double& s, double& c)
{
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (r < 0)
        r += 360.0;
    // Quarter turns are common (flipped pictures, portrait art): keep them exact.
    if (r == 0.0) { s = 0; c = 1; return; }
    if (r == 90.0) { s = 1; c = 0; return; }
    if (r == 180.0) { s = 0; c = -1; return; }
    if (r == 270.0) { s = -1; c = 0; return; }
    const double rad = r * std::numbers::pi / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}

Affine Affine::rotation(float degrees)
{
    double s = 0, c = 1;
    sinCosDegrees(degrees, s, c);
    // Clockwise in a y-up frame: (1,0) goes to (cos, -sin).
    return {static_cast<float>(c), static_cast<float>(-s), static_cast<float>(s), static_cast<float>(c), 0, 0};
}

Affine Affine::operator*(const Affine& o) const
{
    // The translation of o passes through this matrix before tx and ty are added: translation(10,
    // 0) * scaling(2, 2) takes (1, 1) to (12, 2).
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const
{
    // A product of two floats is exact in double, so the zero test below is not upset by rounded
    // products.
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    if (det == 0.0)
        return identity();
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    const double itx = -(ia * tx + ic * ty);
    const double ity = -(ib * tx + id * ty);
    return {static_cast<float>(ia),  static_cast<float>(ib),  static_cast<float>(ic),
            static_cast<float>(id),  static_cast<float>(itx), static_cast<float>(ity)};
}

Rect Affine::applyBounds(const Rect& r) const
{
    // An affine map keeps edges straight, so the extremes lie at corners. Taking min and max also
    // keeps the size non-negative under a mirroring scale.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
