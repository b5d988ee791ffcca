/*
 * Checks that the design area of 540 x 960 points is fitted into a window and that points and clip
 * rectangles convert correctly between the two spaces. Letterbox::fit yields one uniform scale and
 * the offsets of the bars, and toWindow, toDesign, onDesignArea and toPixels are then tested
 * against hand-computed numbers. Design y runs up while window y runs down, so each conversion
 * flips the height. The Affine tests cover the matrix form of that same mapping, the order of
 * composition and the test for unturned transforms.
 */
#include "engine/backend/sdl2/Affine.hpp"
#include "engine/backend/sdl2/Letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::sdl2::Affine;
using engine::sdl2::Letterbox;
using engine::sdl2::PixelRect;
using engine::sdl2::PointF;

TEST(Letterbox, ShowAllScalesUniformlyAndCentres)
{
    struct Row {
        const char* name;
        int winW, winH;
        float scale, offX, offY;
        PixelRect viewport;
    };
    // The viewport's two edges are rounded, not its width. In the landscape row the scale is 1080
    // / 960 = 1.125 and the area 607.5 wide, from 656.25 to 1263.75, which gives 656 to 1264 and
    // so 608 pixels.
    const Row rows[] = {
        {"exact", 540, 960, 1.0f, 0, 0, {0, 0, 540, 960}},
        {"double", 1080, 1920, 2.0f, 0, 0, {0, 0, 1080, 1920}},
        {"wide: bars left and right", 1000, 960, 1.0f, 230, 0, {230, 0, 540, 960}},
        {"tall: bars top and bottom", 540, 1200, 1.0f, 0, 120, {0, 120, 540, 960}},
        {"half", 270, 480, 0.5f, 0, 0, {0, 0, 270, 480}},
        {"landscape desktop", 1920, 1080, 1.125f, 656.25f, 0, {656, 0, 608, 1080}},
        {"odd remainder", 541, 960, 1.0f, 0.5f, 0, {1, 0, 540, 960}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Letterbox box = Letterbox::fit(r.winW, r.winH, 540, 960);
        EXPECT_FLOAT_EQ(box.scale(), r.scale);
        EXPECT_FLOAT_EQ(box.offsetX(), r.offX);
        EXPECT_FLOAT_EQ(box.offsetY(), r.offY);
        EXPECT_EQ(box.viewport(), r.viewport);
    }
}

TEST(Letterbox, DegenerateSizesGiveNoViewport)
{
    // NaN compares false with everything, so a guard of the form "size <= 0" would let the last
    // row through.
    for (const auto& [w, h, dw, dh] : {std::tuple{0, 960, 540.f, 960.f}, {540, -3, 540.f, 960.f},
                                       {540, 960, 0.f, 960.f}, {540, 960, 540.f, NAN}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " design " << dw << "x" << dh);
        const Letterbox box = Letterbox::fit(w, h, dw, dh);
        EXPECT_EQ(box.scale(), 0.0f);
        EXPECT_TRUE(box.viewport().empty());
        EXPECT_FALSE(box.onDesignArea({1, 1}));
        EXPECT_TRUE(box.toPixels(0, 0, 10, 10).empty());
    }
}

TEST(Letterbox, DesignYPointsUpAndRoundTrips)
{
    const Letterbox box = Letterbox::fit(1000, 1920, 540, 960);  // scale 1.851..., bars top and bottom
    const PointF origin = box.toWindow({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 0);
    // The bars are about 71.1 px high here, so design y 0 lies at 71.1 + 1777.8 = 1848.9 in the
    // window.
    EXPECT_FLOAT_EQ(origin.y, box.offsetY() + 960 * box.scale());  // lower-left corner of the area
    const PointF top = box.toWindow({540, 960});
    EXPECT_FLOAT_EQ(top.x, 1000);
    EXPECT_FLOAT_EQ(top.y, box.offsetY());
    for (const PointF p : {PointF{0, 0}, PointF{270, 480}, PointF{539.5f, 0.25f}, PointF{12.5f, 959}}) {
        const PointF back = box.toDesign(box.toWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST(Letterbox, TouchesInTheBarsFallOutsideTheDesignArea)
{
    const Letterbox box = Letterbox::fit(1000, 960, 540, 960);  // bars of 230 px each side
    EXPECT_FALSE(box.onDesignArea({100, 480}));
    EXPECT_TRUE(box.onDesignArea({230, 480}));  // edge included
    EXPECT_TRUE(box.onDesignArea({770, 0}));
    EXPECT_FALSE(box.onDesignArea({771, 10}));
    const PointF left = box.toDesign({100, 480});
    // Points in a bar are converted without clamping: (100 - 230) / 1 = -130.
    EXPECT_LT(left.x, 0);
}

TEST(Letterbox, ClipRectsConvertToPixelsAndStayInsideTheViewport)
{
    const Letterbox box = Letterbox::fit(1280, 1920, 540, 960);  // scale 2, 100 px bars left and right
    // Design lower-left (10, 20), 100 x 50 -> top edge at design y 70.
    EXPECT_EQ(box.toPixels(10, 20, 100, 50), (PixelRect{120, 1780, 200, 100}));
    // A scroll view's clip hanging over the design edges is cut to the area.
    EXPECT_EQ(box.toPixels(-50, 900, 200, 200), (PixelRect{100, 0, 300, 120}));
    // Off screen and empty clips draw nothing.
    EXPECT_TRUE(box.toPixels(600, 0, 10, 10).empty());
    EXPECT_TRUE(box.toPixels(10, 10, 0, 10).empty());
    // The range has to be cut before the conversion to int, which is undefined for a float this
    // large.
    EXPECT_TRUE(box.toPixels(1e30f, 0, 10, 10).empty());
}

TEST(Letterbox, AbuttingClipsShareTheirEdgeWithoutGapOrOverlap)
{
    const Letterbox box = Letterbox::fit(743, 1321, 540, 960);  // an awkward scale
    float x = 0;
    // One clip is about 45.8 px wide, so the edges at 0, 45.8, 91.6 and 137.4 round to 0, 46, 92
    // and 137. Widths therefore vary between 46 and 45; rounding the width by itself would drift
    // away from the next clip's left edge.
    int expectedLeft = box.toPixels(0, 0, 33.3f, 100).x;
    for (int i = 0; i < 16; ++i, x += 33.3f) {
        SCOPED_TRACE(i);
        const PixelRect r = box.toPixels(x, 0, 33.3f, 100);
        EXPECT_EQ(r.x, expectedLeft);
        expectedLeft = r.x + r.w;
    }
}

TEST(Affine, DesignToWindowAgreesWithTheLetterbox)
{
    const Letterbox box = Letterbox::fit(1000, 2000, 540, 960);
    const Affine m = Affine::designToWindow(box);
    for (const PointF p : {PointF{0, 0}, PointF{540, 960}, PointF{100, 700}}) {
        const PointF a = m.apply(p);
        const PointF b = box.toWindow(p);
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }
}

TEST(Affine, ComposesInnerFirst)
{
    // The first two numbers are where the x axis goes, the next two where the y axis goes, the
    // last two the shift.
    const Affine translate{1, 0, 0, 1, 10, 0};
    const Affine scale{2, 0, 0, 3, 0, 0};
    const PointF p = (translate * scale).apply({1, 1});  // scale, then move
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 3);
    const PointF q = (scale * translate).apply({1, 1});  // move, then scale
    EXPECT_FLOAT_EQ(q.x, 22);
    EXPECT_FLOAT_EQ(q.y, 3);
}

TEST(Affine, OnlyUnturnedTransformsCountAsAxisAligned)
{
    auto rotation = [](float deg) {
        const float r = deg * 3.14159265358979f / 180.0f;
        return Affine{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 5, 5};
    };
    EXPECT_TRUE(Affine{}.axisAligned());
    EXPECT_TRUE((Affine{-1, 0, 0, 2, 0, 0}).axisAligned());  // mirrored and stretched
    // In float the sine of a full turn is not exactly zero, so this passes only with a tolerance.
    EXPECT_TRUE(rotation(360).axisAligned());
    EXPECT_FALSE(rotation(45).axisAligned());
    // A quarter turn keeps edges upright but swaps x and y, so it does not count.
    EXPECT_FALSE(rotation(90).axisAligned());
    EXPECT_FALSE(rotation(0.5f).axisAligned());
}
