#pragma once
// The visible part of a progress bar's sprite, in fractions of its size
// (0..1 from the lower-left corner): an interval per axis for a bar, a fan
// around the midpoint for a radial sweep.

#include "engine/backend/sdl2/Letterbox.hpp"

#include <array>

namespace engine::sdl2 {

class ProgressShape {
public:
    struct Interval {
        float lo = 0;
        float hi = 1;
        [[nodiscard]] bool empty() const { return !(hi > lo); }
    };

    /// One axis of a bar: f = (1-rate) + rate*percent/100, shown
    /// [m(1-f), m(1-f)+f]. Percent is clamped to 0..100, midpoint and rate
    /// to 0..1.
    [[nodiscard]] static Interval barAxis(float percent, float midpoint, float rate);

    /// Boundary of a radial sweep of 3.6*percent degrees from 12 o'clock,
    /// clockwise (counter-clockwise when reversed), around `mid`. The fan is
    /// mid, out[0], ..., out[n-1]; returns n: 0 when nothing shows, at most 6
    /// (start, the corners passed, end; at 100 % end == start).
    static int radialFan(float percent, PointF mid, bool reverse, std::array<PointF, 7>& out);
};

} // namespace engine::sdl2
