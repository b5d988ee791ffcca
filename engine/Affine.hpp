#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Composition reads right to left: (A * B)(p) = A(B(p)).

#include "engine/Rect.hpp"
#include "engine/Vec2.hpp"

namespace engine {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] static constexpr Affine identity() { return {}; }
    [[nodiscard]] static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Rotation by degrees, positive clockwise (y up). Multiples of 90 are exact.
    [[nodiscard]] static Affine rotation(float degrees);

    [[nodiscard]] Affine operator*(const Affine& o) const;
    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The inverse; identity when the transform is singular (a zero scale).
    [[nodiscard]] Affine inverse() const;
    /// The axis-aligned box of the transformed rectangle.
    [[nodiscard]] Rect applyBounds(const Rect& r) const;

    [[nodiscard]] bool operator==(const Affine&) const = default;
};

/// Sine and cosine of an angle in degrees, exact at multiples of 90.
void sinCosDegrees(double degrees, double& s, double& c);

} // namespace engine
