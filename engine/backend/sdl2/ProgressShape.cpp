/*
 * Works out which part of a progress sprite shows, as fractions of its size. barAxis() gives the
 * visible interval of one axis. radialFan() follows the edge of the unit square from the point
 * straight above the midpoint, past the corners in sweep order, to the point at the end angle.
 * Both clamp their input and take NaN as 0.
 */
#include "engine/backend/sdl2/ProgressShape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl2 {

namespace {

float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Clockwise angle from straight up, degrees in [0, 360); mirrored when reversed.
float sweepAngle(PointF from, PointF to, bool reverse)
{
    const float dx = reverse ? from.x - to.x : to.x - from.x;
    // With x passed first, atan2 measures from straight up and grows clockwise.
    const float deg = std::atan2(dx, to.y - from.y) * 180.0f / std::numbers::pi_v<float>;
    return deg < 0 ? deg + 360.0f : deg;
}

// Where the ray from mid at `deg` (clockwise from up) leaves the unit square.
PointF exitPoint(PointF mid, float deg, bool reverse)
{
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    const float dx = (reverse ? -1.0f : 1.0f) * std::sin(rad);
    const float dy = std::cos(rad);
    float t = 1e9f;
    // A ray almost parallel to an edge never usefully meets it, so that axis is skipped and the
    // other one limits t.
    if (std::fabs(dx) > 1e-7f)
        t = std::min(t, (dx > 0 ? 1.0f - mid.x : -mid.x) / dx);
    if (std::fabs(dy) > 1e-7f)
        t = std::min(t, (dy > 0 ? 1.0f - mid.y : -mid.y) / dy);
    return {clamp01(mid.x + dx * t), clamp01(mid.y + dy * t)};
}

} // namespace

ProgressShape::Interval ProgressShape::barAxis(float percent, float midpoint, float rate)
{
    const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    const float m = clamp01(midpoint);
    const float r = clamp01(rate);
    const float f = (1.0f - r) + r * p / 100.0f;
    // Percent 25, midpoint 0.5 and rate 1 give f = 0.25 and the interval 0.375 to 0.625. Rate 0
    // gives f = 1, the whole axis.
    const float lo = m * (1.0f - f);
    return {lo, std::min(1.0f, lo + f)};
}

int ProgressShape::radialFan(float percent, PointF mid, bool reverse, std::array<PointF, 7>& out)
{
    const float p = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    if (p <= 0)
        return 0;
    mid = {clamp01(mid.x), clamp01(mid.y)};
    const float end = 3.6f * p;

    struct Corner {
        float angle;
        PointF at;
    };
    std::array<Corner, 4> corners{};
    const std::array<PointF, 4> at{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] = {sweepAngle(mid, at[static_cast<std::size_t>(i)], reverse),
                                                at[static_cast<std::size_t>(i)]};
    // Corner angles depend on the midpoint and the direction, so their order is not fixed.
    std::sort(corners.begin(), corners.end(), [](const Corner& x, const Corner& y) { return x.angle < y.angle; });

    // At 50 % around the centre, end is 180 and the corners at 45 and 135 degrees are passed:
    // (0.5, 1), (1, 1), (1, 0), (0.5, 0), so n is 4.
    int n = 0;
    out[static_cast<std::size_t>(n++)] = exitPoint(mid, 0.0f, reverse);
    for (const Corner& c : corners) {
        if (c.angle > 1e-4f && c.angle < end - 1e-4f)  // a corner at the end is the end point
            out[static_cast<std::size_t>(n++)] = c.at;
    }
    out[static_cast<std::size_t>(n++)] = p >= 100.0f ? out[0] : exitPoint(mid, end, reverse);
    return n;
}

} // namespace engine::sdl2
