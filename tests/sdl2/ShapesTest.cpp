// Texture corners, progress shapes and nine-slice patches.
#include "engine/backend/sdl2/NineSliceLayout.hpp"
#include "engine/backend/sdl2/ProgressShape.hpp"
#include "engine/backend/sdl2/TexCorners.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::sdl2::NineSliceLayout;
using engine::sdl2::PointF;
using engine::sdl2::ProgressShape;
using engine::sdl2::TexCorners;

namespace {

// Checks three geometry helpers against numbers worked out by hand, with no window or renderer
// involved. TexCorners gives texture coordinates whose v runs down, whereas progress shapes and
// nine-slice targets use y pointing up. Fixed examples pin down corner order and direction, and
// then area sums confirm that radial fans and nine-slice patches cover as much as they should.
// Points are compared through this helper with a small tolerance, and its label names the case
// that failed.
void expectPoint(PointF got, PointF want, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
}

} // namespace

TEST(TexCorners, UprightFlippedAndRotatedFrames)
{
    // A 20 x 10 picture at (40, 30) in a 100 x 100 texture.
    const TexCorners up = TexCorners::of(40, 30, 20, 10, 100, 100, false, false, false);
    expectPoint(up.tl, {0.4f, 0.3f}, "upright top-left");
    expectPoint(up.br, {0.6f, 0.4f}, "upright bottom-right");
    expectPoint(up.at(0.5f, 0.5f), {0.5f, 0.35f}, "upright centre");

    const TexCorners fx = TexCorners::of(40, 30, 20, 10, 100, 100, false, true, false);
    expectPoint(fx.tl, {0.6f, 0.3f}, "flipX top-left shows the right edge");
    const TexCorners fy = TexCorners::of(40, 30, 20, 10, 100, 100, false, false, true);
    expectPoint(fy.tl, {0.4f, 0.4f}, "flipY top-left shows the bottom edge");

    // Stored turned a quarter clockwise: the region is 10 wide, 20 tall.
    const TexCorners rot = TexCorners::of(40, 30, 20, 10, 100, 100, true, false, false);
    expectPoint(rot.bl, {0.4f, 0.3f}, "rotated bottom-left");
    expectPoint(rot.tl, {0.5f, 0.3f}, "rotated top-left");
    expectPoint(rot.br, {0.4f, 0.5f}, "rotated bottom-right");
    expectPoint(rot.tr, {0.5f, 0.5f}, "rotated top-right");
}

TEST(ProgressShape, BarAxisFollowsMidpointAndRate)
{
    struct Row {
        const char* name;
        float percent, midpoint, rate, lo, hi;
    };
    // The rows fit a shown length of 1 - rate * (1 - percent / 100), starting at midpoint * (1 -
    // length). For 50 % at midpoint 0.5 and rate 1, the length is 0.5 and the start 0.25, so the
    // interval ends at 0.75. At rate 0.5 and 0 %, half is still shown. NaN has its own row because
    // comparisons with it are false, so an ordinary clamp can let it through.
    const Row rows[] = {
        {"grows from the start", 50, 0, 1, 0, 0.5f},
        {"grows from the end (top-down reveal on y)", 50, 1, 1, 0.5f, 1},
        {"grows from the middle", 50, 0.5f, 1, 0.25f, 0.75f},
        {"rate 0 always shows all", 10, 0.3f, 0, 0, 1},
        {"half rate", 0, 0, 0.5f, 0, 0.5f},
        {"full", 100, 1, 1, 0, 1},
        {"over 100 clamps", 250, 0, 1, 0, 1},
        {"below 0 clamps", -5, 0, 1, 0, 0},
        {"NaN shows nothing", NAN, 0, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ProgressShape::Interval i = ProgressShape::barAxis(r.percent, r.midpoint, r.rate);
        EXPECT_NEAR(i.lo, r.lo, 1e-6);
        EXPECT_NEAR(i.hi, r.hi, 1e-6);
    }
    EXPECT_TRUE(ProgressShape::barAxis(0, 0, 1).empty());
}

namespace {

// Area of the fan mid, p[0], ..., p[n-1] (shoelace, absolute).
float fanArea(PointF mid, const std::array<PointF, 7>& p, int n)
{
    // Each step adds twice the signed area of one triangle. Fewer than two points add nothing, so
    // the result is 0.
    float twice = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const PointF a = p[static_cast<std::size_t>(i)], b = p[static_cast<std::size_t>(i + 1)];
        twice += (a.x - mid.x) * (b.y - mid.y) - (b.x - mid.x) * (a.y - mid.y);
    }
    // Clockwise and reversed fans give opposite signs, so the sign is dropped only once the sum is
    // complete.
    return std::fabs(twice) / 2;
}

} // namespace

TEST(ProgressShape, RadialSweepsClockwiseFromTwelve)
{
    std::array<PointF, 7> p{};
    const PointF mid{0.5f, 0.5f};
    EXPECT_EQ(ProgressShape::radialFan(0, mid, false, p), 0);

    // The count covers rim points only; mid is not stored in p. A quarter turn needs its start,
    // the corner it passes and its end.
    ASSERT_EQ(ProgressShape::radialFan(25, mid, false, p), 3);
    expectPoint(p[0], {0.5f, 1}, "starts at 12 o'clock");
    expectPoint(p[1], {1, 1}, "passes the top-right corner");
    expectPoint(p[2], {1, 0.5f}, "ends at 3 o'clock");

    ASSERT_EQ(ProgressShape::radialFan(25, mid, true, p), 3);
    expectPoint(p[1], {0, 1}, "reversed passes the top-left corner");
    expectPoint(p[2], {0, 0.5f}, "reversed ends at 9 o'clock");

    // The end falls on the corner, which must appear once rather than as both corner and end
    // point.
    ASSERT_EQ(ProgressShape::radialFan(12.5f, mid, false, p), 2);
    expectPoint(p[1], {1, 1}, "45 degrees ends on the corner itself");

    // Six points are the start, the four corners and an end that repeats the start to close the
    // shape.
    ASSERT_EQ(ProgressShape::radialFan(100, mid, false, p), 6);
    expectPoint(p[5], p[0], "a full sweep closes");
}

TEST(ProgressShape, RadialAreaMatchesThePercentOnQuarterTurns)
{
    std::array<PointF, 7> p{};
    const PointF mid{0.5f, 0.5f};
    // Area equals percent only at multiples of 45 degrees, since the fan fills a square, not a
    // circle. At 10 %, or 36 degrees, the triangle would cover about 0.091 instead of 0.1, so
    // other values don't belong in this list.
    for (float percent : {25.0f, 50.0f, 62.5f, 75.0f, 100.0f}) {
        for (bool reverse : {false, true}) {
            SCOPED_TRACE(testing::Message() << percent << (reverse ? " reversed" : ""));
            const int n = ProgressShape::radialFan(percent, mid, reverse, p);
            EXPECT_NEAR(fanArea(mid, p, n), percent / 100, 1e-5);
        }
    }
    // Off-centre midpoints still cover the whole square at 100 %.
    const PointF corner{0.2f, 0.9f};
    const int n = ProgressShape::radialFan(100, corner, false, p);
    EXPECT_NEAR(fanArea(corner, p, n), 1.0f, 1e-5);
}

TEST(NineSliceLayout, CornersKeepTheirSizeAndTheCentreStretches)
{
    std::array<NineSliceLayout::Patch, 9> out{};
    // A 30 x 30 picture at (100, 200) with 10-pixel caps, drawn 100 x 50.
    ASSERT_EQ(NineSliceLayout::layout(100, 200, 30, 30, 10, 10, 10, 10, 100, 50, out), 9);
    const auto& topLeft = out[0];
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{topLeft.sx, topLeft.sy, topLeft.sw, topLeft.sh}), (std::array{100.f, 200.f, 10.f, 10.f}));
    // Patches run row by row from the top, but target y points up, so the top row of a 50-high
    // target starts at 50 - 10 = 40.
    EXPECT_EQ((std::array{topLeft.dx, topLeft.dy, topLeft.dw, topLeft.dh}), (std::array{0.f, 40.f, 10.f, 10.f}));
    const auto& centre = out[4];
    EXPECT_EQ((std::array{centre.sx, centre.sy, centre.sw, centre.sh}), (std::array{110.f, 210.f, 10.f, 10.f}));
    // The caps keep 10 on every side, which leaves 100 - 20 = 80 by 50 - 20 = 30 for the centre.
    EXPECT_EQ((std::array{centre.dx, centre.dy, centre.dw, centre.dh}), (std::array{10.f, 10.f, 80.f, 30.f}));
    const auto& bottomRight = out[8];
    EXPECT_EQ((std::array{bottomRight.sx, bottomRight.sy}), (std::array{120.f, 220.f}));
    EXPECT_EQ((std::array{bottomRight.dx, bottomRight.dy, bottomRight.dw, bottomRight.dh}),
              (std::array{90.f, 0.f, 10.f, 10.f}));
}

TEST(NineSliceLayout, PatchesTileTheTargetExactly)
{
    struct Row {
        const char* name;
        float ix, iy, iw, ih, w, h;
        int patches;
    };
    // ix and iy are the left and top caps, while iw and ih are the size of the middle, so the
    // uneven row has a right cap of 30 - 4 - 20 = 6. In the cut row, the middle shrinks from 40 to
    // 30 - 25 = 5 and no right or bottom cap remains, leaving two columns by two rows.
    const Row rows[] = {
        {"zero insets mean the middle third", 0, 0, 0, 0, 90, 60, 9},
        {"uneven caps", 4, 12, 20, 6, 200, 300, 9},
        {"smaller than the caps: corners shrink, no middle", 10, 10, 10, 10, 10, 12, 4},
        {"insets beyond the picture are cut", 25, 25, 40, 40, 64, 64, 4},
        {"zero target draws nothing", 10, 10, 10, 10, 0, 40, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::array<NineSliceLayout::Patch, 9> out{};
        const int n = NineSliceLayout::layout(0, 0, 30, 30, r.ix, r.iy, r.iw, r.ih, r.w, r.h, out);
        EXPECT_EQ(n, r.patches);
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const auto& p = out[static_cast<std::size_t>(i)];
            EXPECT_GE(p.dx, 0);
            EXPECT_GE(p.dy, 0);
            EXPECT_LE(p.dx + p.dw, r.w + 1e-4f);
            EXPECT_LE(p.dy + p.dh, r.h + 1e-4f);
            EXPECT_LE(p.sx + p.sw, 30 + 1e-4f);
            area += p.dw * p.dh;
        }
        // With each patch inside the target, a gap or an overlap changes this sum unless the two
        // happen to cancel out. The zero target expects no patches and an area of 0.
        EXPECT_NEAR(area, r.w * r.h, 1e-2);
    }
}
