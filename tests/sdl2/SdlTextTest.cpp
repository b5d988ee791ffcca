// Labels with the real font: layout, placement, outline and shadow.
#include "engine/backend/sdl2/SdlText.hpp"

#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine::sdl2;

namespace {

// Exercises SdlText in stages, from plain alignment arithmetic to painted pixels. The placement
// test needs no font at all, the RealFont tests skip when the system font is absent, and the
// metric test skips without the asset package. Pixel checks render a label, then pick out its
// glyphs, shadow or outline by colour with inkBox and compare the resulting boxes. Node
// coordinates have y pointing up while raster rows run down, so vertical expectations change sign
// between the two.
constexpr const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

class RealFont : public testing::Test {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so the bodies can rely on kFont
    // being present.
    void SetUp() override
    {
        if (!std::filesystem::exists(kFont))
            GTEST_SKIP() << "Nanum Gothic is not installed (fonts-nanum)";
    }
    // A new fixture is built for each test, so every test starts with its own SdlText. It is
    // constructed before SetUp decides whether to skip.
    SdlText m_text;
};

// Bounding box of pixels matching a predicate, in raster pixels.
template <class Pred>
std::array<int, 4> inkBox(const TextRaster& r, Pred pred)
{
    // Starts inverted, so the first match sets all four edges. With no match the maxima stay at
    // -1, which is why callers check that element 2 is at least 0 before trusting the box. Edges
    // are inclusive: a width is box[2] - box[0] + 1.
    std::array<int, 4> box{r.width(), r.height(), -1, -1};
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (pred(r.at(x, y))) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
    return box;
}

} // namespace

TEST(SdlTextPlace, AlignsLinesInTheBox)
{
    TextBlock lay;
    lay.lines = {"long", "short"};
    lay.lineWidths = {100, 50};
    lay.lineHeight = 20;
    lay.width = 200;
    lay.height = 100;
    struct Row {
        const char* name;
        TextHAlign h;
        TextVAlign v;
        float x0, x1, top0, top1;
    };
    // The two lines form a block 40 high in a 200 x 100 box, and top is the upper edge of a line
    // measured from the bottom. Centred, the block spans 30 to 70, giving tops 70 and 50, while x
    // is (200 - 100) / 2 = 50 and (200 - 50) / 2 = 75 because each line is aligned by its own
    // width.
    const Row rows[] = {
        {"left top", TextHAlign::Left, TextVAlign::Top, 0, 0, 100, 80},
        {"centre centre", TextHAlign::Center, TextVAlign::Center, 50, 75, 70, 50},
        {"right bottom", TextHAlign::Right, TextVAlign::Bottom, 100, 150, 40, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TextStyle s;
        s.hAlign = r.h;
        s.vAlign = r.v;
        const auto placed = SdlText::place(lay, s);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_FLOAT_EQ(placed[0].x, r.x0);
        EXPECT_FLOAT_EQ(placed[1].x, r.x1);
        EXPECT_FLOAT_EQ(placed[0].top, r.top0);
        EXPECT_FLOAT_EQ(placed[1].top, r.top1);
    }
}

TEST_F(RealFont, HangulWrapsWithinTheWidthAndSizesTheLabel)
{
    TextStyle s;
    s.font = kFont;
    s.size = 40;
    s.wrapWidth = 200;
    const TextBlock lay = m_text.layout("은빛 들판 은빛 들판 은빛 들판", s);
    ASSERT_GE(lay.lines.size(), 2u);
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        SCOPED_TRACE(lay.lines[i]);
        EXPECT_LE(lay.lineWidths[i], 200);
        EXPECT_GT(lay.lineWidths[i], 0);
    }
    // The label takes the full wrap width, not the width of its longest line.
    EXPECT_FLOAT_EQ(lay.width, 200);
    EXPECT_FLOAT_EQ(lay.height, lay.lineHeight * static_cast<float>(lay.lines.size()));
    EXPECT_GT(lay.lineHeight, 40 * 0.9f);
    EXPECT_LT(lay.lineHeight, 40 * 1.6f);
    // Fixed dimensions wrap at their width and keep their size.
    s.wrapWidth = 0;
    s.boxW = 150;
    s.boxH = 300;
    const TextBlock boxed = m_text.layout("은빛 들판 은빛 들판", s);
    EXPECT_GE(boxed.lines.size(), 2u);
    EXPECT_FLOAT_EQ(boxed.width, 150);
    EXPECT_FLOAT_EQ(boxed.height, 300);
}

TEST_F(RealFont, RightAlignedInkSitsAtTheRightOfItsBox)
{
    TextStyle s;
    s.font = kFont;
    s.size = 30;
    s.boxW = 400;
    s.hAlign = TextHAlign::Right;
    const TextImage img = m_text.render("Ver. 3", s);
    const auto ink = inkBox(img.raster, [](Rgba8 p) { return p.a > 128; });
    ASSERT_GE(ink[2], 0);
    // Raster columns are divided by pixelScale before img.x is added, since img.x is already in
    // node points.
    const float inkRight = img.x + static_cast<float>(ink[2]) / img.pixelScale;  // node points
    const float inkLeft = img.x + static_cast<float>(ink[0]) / img.pixelScale;
    EXPECT_NEAR(inkRight, 400, 6);
    // Guards against ink that reaches the right edge merely because it spans the whole box.
    EXPECT_GT(inkLeft, 250);
}

TEST_F(RealFont, ShadowFallsBelowRightAndOutlineSurroundsTheGlyphs)
{
    TextStyle s;
    s.font = kFont;
    s.size = 40;
    s.colour = {255, 255, 255, 255};
    s.shadow = true;
    s.shadowOffset = {6, -6};  // right and down
    s.shadowColour = {255, 0, 0, 255};
    const TextImage img = m_text.render("I", s);
    // Green tells the two apart: 255 in the white glyph, 0 in the red shadow. Requiring full alpha
    // leaves out soft edge pixels.
    const auto white = inkBox(img.raster, [](Rgba8 p) { return p.a == 255 && p.g > 200; });
    const auto red = inkBox(img.raster, [](Rgba8 p) { return p.a == 255 && p.r > 200 && p.g < 60; });
    ASSERT_GE(white[2], 0);
    ASSERT_GE(red[2], 0);
    // Right and bottom edges are compared because the shadow sticks out there, while the glyph may
    // cover its other sides. The offset of -6 points down in node space, so it shows up as +6
    // raster rows.
    EXPECT_NEAR(red[2] - white[2], 6, 1);  // right edges
    EXPECT_NEAR(red[3] - white[3], 6, 1);  // bottom edges (raster rows run down)

    TextStyle o;
    o.font = kFont;
    o.size = 40;
    o.outline = 3;
    o.outlineColour = {0, 0, 255, 255};
    const TextImage outlined = m_text.render("I", o);
    // No fill colour is set on this style, so the predicate relies on the TextStyle default being
    // close to white.
    const auto fill = inkBox(outlined.raster, [](Rgba8 p) { return p.a == 255 && p.r > 200 && p.b > 200 && p.g > 200; });
    const auto ring = inkBox(outlined.raster, [](Rgba8 p) { return p.a > 200 && p.b > 200 && p.r < 60; });
    ASSERT_GE(fill[2], 0);
    // The ring needs no emptiness check of its own: an empty box would put ring[0] at the raster
    // width and fail here.
    EXPECT_NEAR(fill[0] - ring[0], 3, 1);
    EXPECT_NEAR(ring[2] - fill[2], 3, 1);
    EXPECT_NEAR(fill[1] - ring[1], 3, 1);
}

TEST_F(RealFont, PaintCoversLinesOutsideTheBox)
{
    TextStyle s;
    s.font = kFont;
    s.size = 20;
    // A line placed left of and above a 10 x 10 box, as fixed dimensions smaller than the text give.
    TextStyle boxed = s;
    boxed.boxW = boxed.boxH = 10;
    // The line starts at x = -30 with its top at 40. With the line height of 24 passed to paint,
    // it reaches down to 16, and the image has to span all of that although the box is only 10 x
    // 10.
    const PlacedLine line{"overflow", -30, 40};
    const TextImage img = m_text.paint(&line, 1, boxed, 24);
    EXPECT_LE(img.x, -30);
    EXPECT_GE(img.y + img.h, 40);
    EXPECT_LE(img.y, 16);
    const auto ink = inkBox(img.raster, [](Rgba8 p) { return p.a > 128; });
    EXPECT_GE(ink[2], 0);
}

// The window lays labels out with the headless backend's metric, so a node
// tree measured in a test has the sizes the window draws, and the glyphs SDL
// paints fill the measured width.
TEST(SdlTextMetric, TheWindowMeasuresAsTheHeadlessBackendAndPaintsThatWidth)
{
    const std::string font = std::string(DUNMARE_PACKAGE_DIR) + "/fonts/gothicBold.ttf";
    if (!std::filesystem::exists(font))
        GTEST_SKIP() << "no asset package at " << DUNMARE_PACKAGE_DIR;
    SdlText text;
    engine::HeadlessBackend headless;
    for (const char* s : {"FACTORY", "전투 BATTLE", "戦闘 ミッション", "5,001,000"}) {
        SCOPED_TRACE(s);
        const float measured = text.measure(font, 24, s);
        EXPECT_FLOAT_EQ(measured, headless.textWidth(font, 24, s));
        TextStyle style;
        style.font = font;
        style.size = 24;
        const TextImage img = text.render(s, style);
        // Counts even the faintest edge pixel, so the ink width is the widest extent that was
        // painted.
        const auto ink = inkBox(img.raster, [](TextRaster::Rgba p) { return p.a > 0; });
        // Side bearings keep the ink a little inside the advances.
        EXPECT_LE(ink[2] - ink[0] + 1, measured + 1);
        EXPECT_GE(ink[2] - ink[0] + 1, measured - 5);
    }
    // A character the font lacks is reported once per font and code point.
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back before the assertions,
    // which may leave the test early.
    const engine::Log::Sink before = engine::Log::setSink(
        [&lines](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    (void)text.measure(font, 24, "龘");
    (void)text.measure(font, 30, "龘 龘");
    engine::Log::setSink(before);
    // Three occurrences at two sizes give one line, so the size plays no part in what counts as
    // already reported.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing U+9F98"), std::string::npos) << lines[0];
}
