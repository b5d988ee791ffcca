// The composition of label pictures.
#include "engine/backend/sdl2/TextRaster.hpp"

#include <gtest/gtest.h>

#include <numeric>

using engine::sdl2::CoverageMap;
using engine::sdl2::TextRaster;

// Checks how coverage maps, which hold one byte per pixel, become coloured pixels with straight
// alpha. The tests paint small maps into a raster and read single pixels back, or sum a map's
// bytes after joining or blurring it. The numbers are small enough to work out by hand, so a
// changed blend, clip or blur rule shows up at once.
TEST(TextRaster, StraightAlphaKeepsEdgeColours)
{
    CoverageMap half(1, 1);
    half.data[0] = 128;
    CoverageMap full(1, 1);
    full.data[0] = 255;

    TextRaster onClear(1, 1);
    onClear.paint(half, 0, 0, {255, 255, 255, 255});
    const auto edge = onClear.at(0, 0);
    EXPECT_EQ(edge.r, 255);  // a blit onto clear would give 128 here: a dark fringe
    EXPECT_EQ(edge.a, 128);

    TextRaster onOutline(1, 1);  // white text edge over a black outline
    onOutline.paint(full, 0, 0, {0, 0, 0, 255});
    onOutline.paint(half, 0, 0, {255, 255, 255, 255});
    const auto mixed = onOutline.at(0, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.a, 255);

    TextRaster translucent(1, 1);  // two half layers
    translucent.paint(half, 0, 0, {255, 0, 0, 255});
    // Alpha adds up as 128 + 128 * 127 / 255, about 192; blue then weighs 128 of that and red only
    // 64.
    translucent.paint(half, 0, 0, {0, 0, 255, 255});
    const auto two = translucent.at(0, 0);
    EXPECT_NEAR(two.a, 192, 1);
    EXPECT_GT(two.b, two.r);  // the later layer dominates
}

TEST(TextRaster, LayersAreCutAtTheEdges)
{
    CoverageMap dot(3, 3);
    std::fill(dot.data.begin(), dot.data.end(), 255);
    TextRaster r(4, 4);
    r.paint(dot, -1, 2, {10, 20, 30, 255});  // only a 2 x 2 part lands
    int painted = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            painted += r.at(x, y).a == 255;
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(r.at(0, 3).g, 20);

    CoverageMap target(4, 4);
    // Columns 2 to 4 and rows -2 to 0 are asked for; columns 2 and 3 of row 0 exist.
    target.unite(dot, 2, -2);  // a 2 x 1 part
    EXPECT_EQ(std::accumulate(target.data.begin(), target.data.end(), 0), 2 * 255);
}

TEST(TextRaster, BlurSpreadsCoverageAndKeepsItsMass)
{
    CoverageMap m(21, 21);
    m.data[10 * 21 + 10] = 255;
    CoverageMap sharp = m;
    sharp.blur(0);
    EXPECT_EQ(sharp.data, m.data);

    CoverageMap block(21, 21);
    for (int y = 8; y < 13; ++y)
        for (int x = 8; x < 13; ++x)
            block.data[static_cast<std::size_t>(y * 21 + x)] = 255;
    const int before = std::accumulate(block.data.begin(), block.data.end(), 0);
    block.blur(2);
    const int after = std::accumulate(block.data.begin(), block.data.end(), 0);
    // The block holds 25 * 255 = 6375, so the sum may move by about 318.
    EXPECT_NEAR(after, before, before * 0.05);  // rounding only
    EXPECT_LT(block.at(10, 10), 255);
    EXPECT_GT(block.at(6, 10), 0);
    EXPECT_EQ(block.at(0, 0), 0);
}
