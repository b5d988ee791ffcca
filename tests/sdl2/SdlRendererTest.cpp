// The renderer drawing into memory through SDL's software renderer: no
// window, no display. Pictures are small quadrant textures whose colours
// show where each corner of the picture lands.
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl2/ProgressShape.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine::sdl2;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Packs a colour the way ARGB8888 surfaces store it, so kRed becomes 0xFFFF0000. The channels are
// widened before the shift, because a byte would be promoted to signed int and alpha << 24 would
// overflow it.
std::uint32_t argb(Rgba8 c) { return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// A w x h picture: red top-left, green top-right, blue bottom-left, white bottom-right.
SDL_Surface* quadrants(int w, int h)
{
    // The caller owns the surface and has to free it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // The pitch is counted in bytes, so the row address is worked out on a byte pointer before
        // the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = argb(y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kWhite));
    }
    return s;
}

// Turns about the design origin and then shifts by (tx, ty). A 20 x 20 picture turned by 180
// degrees with a shift of (120, 220) covers 100..120 by 200..220, the same square as an upright
// one at (100, 200).
Affine rotationClockwise(float deg, float tx, float ty)
{
    const float r = deg * 3.14159265358979f / 180.0f;
    // Design space is y-up: a clockwise turn maps (0, 1) to (1, 0).
    return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), tx, ty};
}

// Stacks an SdlRenderer on an SDL software renderer that draws into a plain surface, so tests can
// read the pixels back after a frame. The target is 540 x 960, the design size itself, unless a
// test reopens it with other dimensions.
class SoftwareTarget : public testing::Test {
protected:
    void SetUp() override { open(540, 960); }
    void TearDown() override { close(); }

    // May be called again within a test to change the target size. The quadrant texture is made
    // anew each time because a texture belongs to the renderer that created it.
    void open(int w, int h)
    {
        close();
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_sdl, nullptr) << SDL_GetError();
        m_renderer = std::make_unique<SdlRenderer>(m_sdl);
        SDL_Surface* q = quadrants(20, 20);
        m_quadTex = {SDL_CreateTextureFromSurface(m_sdl, q), 20, 20, false};
        SDL_FreeSurface(q);
        // The alpha of a draw's colour fades the picture only when the texture blends.
        SDL_SetTextureBlendMode(m_quadTex.sdl, SDL_BLENDMODE_BLEND);
    }

    // Takes things down in reverse order of use: the texture before the SDL renderer it belongs
    // to, the SdlRenderer before the SDL renderer it draws with, and the surface last because the
    // software renderer writes into it. Cleared pointers make a second call harmless.
    void close()
    {
        if (m_quadTex.sdl)
            SDL_DestroyTexture(m_quadTex.sdl);
        m_quadTex = {};
        m_renderer.reset();
        if (m_sdl)
            SDL_DestroyRenderer(m_sdl);
        if (m_surface)
            SDL_FreeSurface(m_surface);
        m_sdl = nullptr;
        m_surface = nullptr;
    }

    // A 20 x 20 quadrant picture whose lower-left corner sits at design (x, y).
    ImageDraw quad(float x, float y) const
    {
        // The draw refers to the fixture's texture by address, so it must not be kept across
        // open() or close().
        ImageDraw d;
        d.texture = &m_quadTex;
        // sw and sh are the part of the texture in pixels, w and h the size in design points;
        // toDesign places that local y-up rectangle.
        d.sw = d.sh = 20;
        d.w = d.h = 20;
        d.toDesign = Affine{1, 0, 0, 1, x, y};
        return d;
    }

    // Reads one surface pixel, counted from the top left, which must lie inside the surface. Alpha
    // is reported as 255 whatever was stored, so comparisons are about colour alone.
    Rgba8 pixel(int x, int y) const
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(m_surface->pixels) +
                                                                 y * m_surface->pitch);
        const std::uint32_t p = row[x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                255};
    }

    // Design point -> the pixel under it (scale 1 target unless reopened).
    Rgba8 at(float x, float y) const
    {
        // Design (105, 215) reads pixel (105, 745) at scale 1, since 960 - 215 = 745. Design y 0
        // would give row 960, one past the last, so probes have to stay above the bottom edge.
        const PointF p = m_renderer->letterbox().toWindow({x, y});
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    Texture m_quadTex;
};

} // namespace

TEST_F(SoftwareTarget, UprightPictureLandsWithYUp)
{
    m_renderer->beginFrame(540, 960);
    m_renderer->drawImage(quad(100, 200));
    m_renderer->endFrame();
    EXPECT_EQ(at(105, 215), kRed);    // upper-left quarter of the picture
    EXPECT_EQ(at(115, 215), kGreen);
    EXPECT_EQ(at(105, 205), kBlue);
    EXPECT_EQ(at(115, 205), kWhite);
    EXPECT_EQ(at(99, 210), kBlack);   // outside
    EXPECT_EQ(at(121, 210), kBlack);
    // An upright picture takes one rectangle copy.
    EXPECT_EQ(m_renderer->counters().blits, 1);
}

TEST_F(SoftwareTarget, FlipsAndMirroringTransformsAgree)
{
    struct Row {
        const char* name;
        bool flipX, flipY;
        Affine place;
        Rgba8 upperLeft, lowerRight;
    };
    // The shifts are chosen so that each row covers the same square: with scale -1 and a shift of
    // 120, x runs from 120 down to 100. One pair of probes then serves them all.
    const Row rows[] = {
        {"flipX", true, false, {1, 0, 0, 1, 100, 200}, kGreen, kBlue},
        {"flipY", false, true, {1, 0, 0, 1, 100, 200}, kBlue, kGreen},
        {"both", true, true, {1, 0, 0, 1, 100, 200}, kWhite, kRed},
        {"negative scaleX", false, false, {-1, 0, 0, 1, 120, 200}, kGreen, kBlue},
        {"negative scaleX undoes flipX", true, false, {-1, 0, 0, 1, 120, 200}, kRed, kWhite},
        {"rotation 180", false, false, rotationClockwise(180, 120, 220), kWhite, kRed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        m_renderer->beginFrame(540, 960);
        ImageDraw d = quad(0, 0);
        d.flipX = r.flipX;
        d.flipY = r.flipY;
        d.toDesign = r.place;
        m_renderer->drawImage(d);
        m_renderer->endFrame();
        // Two opposite corners are enough to tell the cases apart: unflipped gives red and white,
        // flipX green and blue, flipY blue and green, both white and red.
        EXPECT_EQ(at(104, 216), r.upperLeft);
        EXPECT_EQ(at(116, 204), r.lowerRight);
    }
}

namespace {

// The quadrant colours as a 2 x 2 grid, turned and mirrored as a picture would be.
struct Grid {
    // Works out the expected corners without any matrix. A clockwise turn moves the bottom-left
    // colour to the top left, so red green / blue white becomes blue red / white green.
    Rgba8 tl, tr, bl, br;
    Grid flippedX() const { return {tr, tl, br, bl}; }
    Grid flippedY() const { return {bl, br, tl, tr}; }
    Grid clockwise() const { return {bl, tl, br, tr}; }
};

// The quadrant picture stored a quarter turn clockwise, as an atlas may hold it.
SDL_Surface* storedClockwise()
{
    SDL_Surface* upright = quadrants(20, 20);
    SDL_Surface* stored = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    // Indexing by y * 20 relies on rows without padding. Twenty pixels of 4 bytes make 80 bytes,
    // which SDL's four-byte row alignment leaves as it is.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)  // stored(x, y) = upright(column y, row 19 - x)
            static_cast<std::uint32_t*>(stored->pixels)[y * 20 + x] =
                static_cast<std::uint32_t*>(upright->pixels)[(19 - x) * 20 + y];
    SDL_FreeSurface(upright);
    return stored;
}

} // namespace

TEST_F(SoftwareTarget, QuarterTurnsFlipsAndAtlasRotationCombine)
{
    SDL_Surface* stored = storedClockwise();
    Texture storedTex{SDL_CreateTextureFromSurface(m_sdl, stored), 20, 20, false};
    SDL_FreeSurface(stored);
    const Grid upright{kRed, kGreen, kBlue, kWhite};
    // Runs all 2 x 4 x 4 = 32 combinations. The stored texture combined with d.rotated has to look
    // exactly like the upright one, so the expected grid does not depend on atlasRotated.
    for (bool atlasRotated : {false, true}) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            for (int flips = 0; flips < 4; ++flips) {
                // The counter's two low bits are the two flips, so 0 to 3 covers each pairing.
                const bool fx = flips & 1, fy = flips & 2;
                SCOPED_TRACE(testing::Message() << (atlasRotated ? "atlas-rotated " : "") << quarters * 90
                                                << " degrees" << (fx ? " flipX" : "") << (fy ? " flipY" : ""));
                Grid want = upright;
                // Flips come before turns, because the two do not commute. flipX and then one turn
                // gives white green / blue red, while the turn first and then the flip would give
                // red blue / green white.
                if (fx)
                    want = want.flippedX();
                if (fy)
                    want = want.flippedY();
                for (int q = 0; q < quarters; ++q)
                    want = want.clockwise();
                // Turned about the picture's centre, which stays at (110, 210).
                const Affine turn = rotationClockwise(90.0f * static_cast<float>(quarters), 0, 0);
                ImageDraw d = quad(0, 0);
                d.texture = atlasRotated ? &storedTex : &m_quadTex;
                d.rotated = atlasRotated;
                d.flipX = fx;
                d.flipY = fy;
                // Read from the right: move the picture's centre to the origin, turn it there,
                // then carry it to (110, 210).
                d.toDesign = Affine{1, 0, 0, 1, 110, 210} * turn * Affine{1, 0, 0, 1, -10, -10};
                m_renderer->beginFrame(540, 960);
                m_renderer->drawImage(d);
                m_renderer->endFrame();
                // Quarter turns must stay on the rectangle copy and not fall back to triangles.
                EXPECT_EQ(m_renderer->counters().blits, 1);
                EXPECT_EQ(at(104, 216), want.tl);
                EXPECT_EQ(at(116, 216), want.tr);
                EXPECT_EQ(at(104, 204), want.bl);
                EXPECT_EQ(at(116, 204), want.br);
            }
        }
    }
    // Freed here, while the SDL renderer that owns it still exists; TearDown destroys that
    // renderer.
    SDL_DestroyTexture(storedTex.sdl);
}

TEST_F(SoftwareTarget, OtherTurnsDrawTrianglesAndStayOnTheirCentre)
{
    SDL_Surface* stored = storedClockwise();
    Texture storedTex{SDL_CreateTextureFromSurface(m_sdl, stored), 20, 20, false};
    SDL_FreeSurface(stored);
    for (bool atlasRotated : {false, true}) {
        SCOPED_TRACE(atlasRotated ? "atlas-rotated" : "upright");
        ImageDraw d = quad(0, 0);
        d.texture = atlasRotated ? &storedTex : &m_quadTex;
        d.rotated = atlasRotated;
        d.toDesign = Affine{1, 0, 0, 1, 110, 210} * rotationClockwise(45, 0, 0) * Affine{1, 0, 0, 1, -10, -10};
        m_renderer->beginFrame(540, 960);
        m_renderer->drawImage(d);
        m_renderer->endFrame();
        // The middle of the red quarter is at (-5, 5) from the centre and turns to (0, 7.07),
        // straight up. The square's corners now reach 14.1 from the centre along the axes, so
        // probes 12 away are still inside the picture.
        EXPECT_EQ(m_renderer->counters().geometry, 1);
        // Turned 45 degrees clockwise, each quarter's middle now lies straight out from the centre.
        EXPECT_EQ(at(110, 222), kRed);
        EXPECT_EQ(at(122, 210), kGreen);
        EXPECT_EQ(at(98, 210), kBlue);
        EXPECT_EQ(at(110, 198), kWhite);
        EXPECT_EQ(at(104, 204 - 8), kBlack);  // the old lower-left corner is bare now
    }
    SDL_DestroyTexture(storedTex.sdl);
}

TEST_F(SoftwareTarget, TintAndOpacityModulateThePicture)
{
    m_renderer->beginFrame(540, 960);
    // The white ground makes a tinted-out quarter visible: on the cleared black target it would
    // look as if nothing had been drawn.
    m_renderer->fillRect({}, 0, 0, 540, 960, kWhite);
    ImageDraw tinted = quad(100, 200);
    tinted.colour = {255, 0, 0, 255};
    m_renderer->drawImage(tinted);
    ImageDraw faded = quad(200, 200);
    // Green and blue keep 255 * (1 - 128 / 255) = 127 of the white below, while red stays at 255
    // because both layers are full red.
    faded.colour = {255, 255, 255, 128};
    m_renderer->drawImage(faded);
    m_renderer->endFrame();
    EXPECT_EQ(at(115, 205), kRed);  // white quarter tinted red
    EXPECT_EQ(at(115, 215), kBlack); // green quarter tinted red: no red in it
    const Rgba8 half = at(205, 215);  // red at half opacity over white
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 127, 2);
}

TEST_F(SoftwareTarget, ShowAllLetterboxesAWideWindow)
{
    // The height limits the scale to 1, leaving 1080 - 540 = 540 px, or a bar of 270 on each side.
    // Columns 269 and 810 are therefore the bar pixels nearest the picture.
    open(1080, 960);
    m_renderer->beginFrame(540, 960);
    m_renderer->fillRect({}, -100, 0, 740, 960, kWhite);  // hangs over both design edges
    m_renderer->drawImage(quad(0, 0));
    m_renderer->endFrame();
    EXPECT_EQ(m_renderer->letterbox().viewport(), (PixelRect{270, 0, 540, 960}));
    EXPECT_EQ(pixel(269, 500), kBlack);  // the bars stay black
    EXPECT_EQ(pixel(810, 500), kBlack);
    EXPECT_EQ(pixel(270, 500), kWhite);
    EXPECT_EQ(pixel(275, 955), kBlue);   // design (5, 5)
}

TEST_F(SoftwareTarget, ScaledWindowScalesTheDesignArea)
{
    open(1080, 1920);
    m_renderer->beginFrame(540, 960);
    m_renderer->drawImage(quad(100, 200));
    m_renderer->endFrame();
    EXPECT_FLOAT_EQ(m_renderer->letterbox().scale(), 2);
    // Pixel row 1481 is design y (1920 - 1481) / 2 = 219.5, just below the picture's top edge at
    // 220. Column 241 is design x 120.5, just past its right edge.
    EXPECT_EQ(pixel(201, 1481), kRed);    // design (100.5, 219.5)
    EXPECT_EQ(pixel(238, 1519), kWhite);  // design (119, 200.5)
    EXPECT_EQ(pixel(241, 1519), kBlack);
}

TEST_F(SoftwareTarget, ClipsNestAndPopBack)
{
    m_renderer->beginFrame(540, 960);
    m_renderer->pushClip(100, 100, 200, 200);
    m_renderer->pushClip(250, 250, 200, 200);  // intersection: 250..300 both ways
    m_renderer->fillRect({}, 0, 0, 540, 960, kRed);
    // Popping brings back the outer clip of 100..300, not the whole screen, so the green fill from
    // 0 to 150 shows only from 100 to 150.
    m_renderer->popClip();
    m_renderer->fillRect({}, 0, 0, 150, 150, kGreen);
    m_renderer->popClip();
    m_renderer->fillRect({}, 500, 900, 40, 60, kBlue);
    // An empty clip has to stop the drawing. If it were taken as "no clip", the picture at the
    // origin would appear and the probe at (5, 5) would find it.
    m_renderer->pushClip(600, 0, 10, 10);  // nothing of it on screen
    m_renderer->drawImage(quad(0, 0));
    m_renderer->popClip();
    m_renderer->endFrame();
    EXPECT_EQ(at(275, 275), kRed);
    EXPECT_EQ(at(245, 275), kBlack);
    EXPECT_EQ(at(305, 275), kBlack);
    EXPECT_EQ(at(125, 125), kGreen);
    EXPECT_EQ(at(95, 125), kBlack);
    EXPECT_EQ(at(520, 930), kBlue);
    EXPECT_EQ(at(5, 5), kBlack);
    // The picture under the empty clip is counted as culled.
    EXPECT_GE(m_renderer->counters().culled, 1);
}

TEST_F(SoftwareTarget, BarRevealsFromTheTopDown)
{
    // Midpoint (0, 1), rate (0, 1): the logo's reveal.
    for (const auto& [percent, redShown, blueShown] : {std::tuple{0.0f, false, false}, {50.0f, true, false},
                                                       {100.0f, true, true}}) {
        SCOPED_TRACE(percent);
        m_renderer->beginFrame(540, 960);
        // A rate of 0 keeps the full width whatever the percentage, so only y grows.
        const auto x = ProgressShape::barAxis(percent, 0, 0);
        // The range grows downward from the top. At 50 percent it takes in the red probe, at three
        // quarters of the picture's height, but not the blue one at a quarter.
        const auto y = ProgressShape::barAxis(percent, 1, 1);
        m_renderer->drawImagePart(quad(100, 200), x.lo, y.lo, x.hi, y.hi);
        m_renderer->endFrame();
        EXPECT_EQ(at(105, 215) == kRed, redShown);
        EXPECT_EQ(at(105, 205) == kBlue, blueShown);
    }
}

TEST_F(SoftwareTarget, RadialQuarterShowsTheUpperRightOnly)
{
    SDL_Surface* stored = storedClockwise();
    Texture storedTex{SDL_CreateTextureFromSurface(m_sdl, stored), 20, 20, false};
    SDL_FreeSurface(stored);
    std::array<PointF, 7> fan{};
    // The fan's points are fractions of the picture, and n says how many entries of the array are
    // in use. With false the sweep runs clockwise from the top middle, so 25 percent is exactly
    // the upper right quarter.
    const int n = ProgressShape::radialFan(25, {0.5f, 0.5f}, false, fan);
    for (bool atlasRotated : {false, true}) {
        SCOPED_TRACE(atlasRotated ? "atlas-rotated" : "upright");
        ImageDraw d = quad(100, 200);
        d.texture = atlasRotated ? &storedTex : &m_quadTex;
        d.rotated = atlasRotated;
        m_renderer->beginFrame(540, 960);
        // One fan serves both textures because it describes the picture as seen; the renderer has
        // to turn it to match the stored pixels.
        m_renderer->drawImageFan(d, {0.5f, 0.5f}, fan.data(), n);
        m_renderer->endFrame();
        EXPECT_EQ(at(115, 215), kGreen);
        EXPECT_EQ(at(105, 215), kBlack);
        EXPECT_EQ(at(105, 205), kBlack);
        EXPECT_EQ(at(115, 205), kBlack);
    }
    SDL_DestroyTexture(storedTex.sdl);
}

TEST_F(SoftwareTarget, NineSliceKeepsCornersAndStretchesTheMiddle)
{
    m_renderer->beginFrame(540, 960);
    ImageDraw d = quad(100, 200);
    d.w = 200;
    d.h = 100;
    // The middle slice starts at (5, 5) and is 10 x 10, which leaves borders of 5 in the 20 x 20
    // picture. Drawn at 200 x 100, that middle stretches to 190 x 90 while the corners keep their
    // size.
    m_renderer->drawNineSlice(d, 5, 5, 10, 10);
    m_renderer->endFrame();
    EXPECT_EQ(at(102, 297), kRed);    // corners stay 5 x 5 at the corners
    EXPECT_EQ(at(297, 297), kGreen);
    EXPECT_EQ(at(102, 202), kBlue);
    EXPECT_EQ(at(297, 202), kWhite);
    EXPECT_EQ(at(150, 202), kBlue);   // bottom edge stretched: left half of the picture's bottom
    // Along the bottom the picture's middle column now lies at x 200. Position 250 maps to source
    // column 5 + 145 * 10 / 190 = 12.6, in the white half.
    EXPECT_EQ(at(250, 202), kWhite);
    EXPECT_EQ(at(299, 299), kGreen);
    EXPECT_EQ(at(301, 250), kBlack);
}

namespace {

constexpr const char* kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf";

TextStyle titleStyle()
{
    TextStyle s;
    s.font = kHangulFont;
    s.size = 72;
    s.outline = 8;
    return s;
}

} // namespace

TEST_F(SoftwareTarget, HangulLabelWithOutlineDrawsWhiteOnBlack)
{
    // The width bounds and pixel counts below hold for this font, so the test does not run with a
    // fallback.
    if (!std::filesystem::exists(kHangulFont))
        GTEST_SKIP() << "Nanum Gothic is not installed (fonts-nanum)";
    m_renderer->beginFrame(540, 960);
    // A blue ground keeps the black outline countable; on the cleared black target the background
    // itself would be counted.
    m_renderer->fillRect({}, 0, 0, 540, 960, {0, 0, 255, 255});
    const TextBlock lay = m_renderer->text().layout("은빛 들판", titleStyle());
    ASSERT_EQ(lay.lines.size(), 1u);
    EXPECT_GT(lay.width, 250);  // five wide syllables at 72 points
    EXPECT_LT(lay.width, 400);
    // Anchored at its centre on (270, 870), as the title does.
    const Affine place{1, 0, 0, 1, 270 - lay.width / 2, 870 - lay.height / 2};
    m_renderer->drawText("은빛 들판", titleStyle(), place, kWhite);
    m_renderer->endFrame();

    int white = 0, black = 0;
    // The label's centre at design y 870 is window row 90, so these rows reach 50 px above and
    // below it.
    for (int y = 40; y < 140; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Rgba8 p = pixel(x, y);
            // Only pure white and pure black are counted, so the blended edge pixels fall into
            // neither sum.
            white += p == kWhite;
            black += p == kBlack;
        }
    }
    EXPECT_GT(white, 1000);  // the glyphs' bodies
    EXPECT_GT(black, 1000);  // their outline
    // The label is less than 400 wide around x 270, so it starts to the right of x 70.
    EXPECT_EQ(pixel(5, 90), (Rgba8{0, 0, 255, 255}));  // left of the text
}

TEST_F(SoftwareTarget, LabelTexturesArePaintedOnceAndFreedWhenUnused)
{
    TextStyle s = titleStyle();
    s.size = 20;
    s.outline = 0;
    s.font = "no/such/font.ttf";  // falls back to an installed font
    std::vector<std::string> warnings;
    // Captures a local vector, so the old sink has to be back in place before the test returns.
    auto old = engine::Log::setSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
        if (level == engine::LogLevel::Warn)
            warnings.emplace_back(text);
    });
    int painted = 0;
    for (int frame = 0; frame < 3; ++frame) {
        m_renderer->beginFrame(540, 960);
        m_renderer->drawText("Ver. 3", s, {}, kWhite);
        m_renderer->endFrame();
        // The counters describe a single frame, which is why they are added up: the first frame
        // paints the label and the other two reuse it.
        painted += m_renderer->counters().labelsPainted;
    }
    EXPECT_EQ(painted, 1);
    // Runs kLabelFrames + 1 frames without the label, one more than the limit, so that its texture
    // expires.
    for (int frame = 0; frame <= SdlRenderer::kLabelFrames; ++frame) {
        m_renderer->beginFrame(540, 960);
        m_renderer->endFrame();
    }
    m_renderer->beginFrame(540, 960);
    m_renderer->drawText("Ver. 3", s, {}, kWhite);
    m_renderer->endFrame();
    EXPECT_EQ(m_renderer->counters().labelsPainted, 1);  // freed, so painted again
    engine::Log::setSink(old);
    // Holds although the label was painted twice with the missing font.
    EXPECT_EQ(warnings.size(), 1u);  // the missing font is reported once
}

TEST_F(SoftwareTarget, TexturesLoadPngsAndStandInForMissingOnes)
{
    const auto dir = std::filesystem::temp_directory_path() / ("sdl2_textures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "res");
    // Width and height differ so that a swap of the two would show up.
    SDL_Surface* q = quadrants(20, 10);
    ASSERT_EQ(IMG_SavePNG(q, (dir / "res/q.png").c_str()), 0);
    SDL_FreeSurface(q);
    engine::Files::setResourceRoot(dir.string());

    int logged = 0;
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view, std::string_view) { ++logged; });
    const Texture& real = m_renderer->textures().get("res/q.png");
    EXPECT_FALSE(real.placeholder);
    EXPECT_EQ(real.w, 20);
    EXPECT_EQ(real.h, 10);
    const Texture& missing = m_renderer->textures().get("res/none.png", 48, 24);
    EXPECT_TRUE(missing.placeholder);
    EXPECT_EQ(missing.w, 48);
    EXPECT_EQ(missing.h, 24);
    EXPECT_NE(missing.sdl, nullptr);
    (void)m_renderer->textures().get("res/none.png", 48, 24);
    EXPECT_EQ(logged, 1);
    const Texture& standIn = m_renderer->textures().placeholder("res/q.png", 8, 4);  // the engine's own stand-in
    EXPECT_TRUE(standIn.placeholder);
    EXPECT_EQ(standIn.w, 8);
    // The same object comes back, so a reference that is already held remains usable.
    EXPECT_EQ(&m_renderer->textures().placeholder("res/q.png", 8, 4), &standIn);
    EXPECT_EQ(logged, 1);
    int w = 0, h = 0;
    EXPECT_TRUE(SdlTextures::imageSize("res/q.png", w, h));
    // Checks both sizes in one number: 20 * 100 + 10.
    EXPECT_EQ(w * 100 + h, 2010);
    engine::Log::setSink(old);
    engine::Files::setResourceRoot("");
    std::filesystem::remove_all(dir);
}

TEST_F(SoftwareTarget, RepeatedTransformedPicturesComeFromCopiesThatLookTheSame)
{
    ASSERT_TRUE(m_renderer->software());
    SDL_Surface* stored = storedClockwise();
    Texture storedTex{SDL_CreateTextureFromSurface(m_sdl, stored), 20, 20, false};
    SDL_FreeSurface(stored);
    struct Row {
        const char* name;
        bool rotated, flipX, flipY;
        Affine place;
    };
    // The last row maps (x, y) to (100 + y, 240 - x), so its picture covers 100..120 by 220..240.
    const Row rows[] = {
        {"scaled 2.5", false, false, false, {2.5f, 0, 0, 2.5f, 100, 200}},
        {"flipped", false, true, true, {1, 0, 0, 1, 100, 200}},
        {"atlas-rotated and scaled", true, false, false, {1.5f, 0, 0, 2.0f, 100, 200}},
        {"a quarter turn", false, true, false, rotationClockwise(90, 100, 240)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ImageDraw d = quad(0, 0);
        d.texture = r.rotated ? &storedTex : &m_quadTex;
        d.rotated = r.rotated;
        d.flipX = r.flipX;
        d.flipY = r.flipY;
        d.toDesign = r.place;
        std::vector<std::uint32_t> first;
        // Drawing the same picture in successive frames is what makes the renderer switch to a
        // prepared copy. The first frame is kept as the reference and the third is compared with
        // it.
        for (int frame = 0; frame < 3; ++frame) {
            m_renderer->beginFrame(540, 960);
            m_renderer->drawImage(d);
            m_renderer->endFrame();
            const auto* px = static_cast<const std::uint32_t*>(m_surface->pixels);
            // Takes the whole surface as one block, which works because rows of 540 four-byte
            // pixels have no padding.
            std::vector<std::uint32_t> now(px, px + 540 * 960);
            if (frame == 0) {
                first = now;
            } else if (frame == 2) {
                // The copy draws what the direct blit drew, give or take an edge pixel's rounding.
                int differ = 0, ink = 0;
                for (std::size_t i = 0; i < now.size(); ++i) {
                    differ += now[i] != first[i];
                    // Counts the pixels the picture covered, ignoring alpha. The quadrant colours
                    // all have a nonzero colour part, so only the black ground is left out.
                    ink += (first[i] & 0xFFFFFFu) != 0;
                }
                // Guards against two empty frames passing as equal. The smallest pictures here
                // cover 20 x 20 = 400 pixels.
                EXPECT_GT(ink, 300);
                // One twentieth of 400 is 20 pixels, a single edge of such a picture.
                EXPECT_LE(differ, ink / 20) << differ << " of " << ink;
            }
        }
        EXPECT_GE(m_renderer->copies(), 1u);
    }
    // Runs kCopyFrames + 2 empty frames, enough for the copies of all the rows to go out of use.
    for (int frame = 0; frame <= SdlRenderer::kCopyFrames + 1; ++frame) {
        m_renderer->beginFrame(540, 960);
        m_renderer->endFrame();
    }
    EXPECT_EQ(m_renderer->copies(), 0u);  // unused copies are freed
    SDL_DestroyTexture(storedTex.sdl);
}

TEST_F(SoftwareTarget, AnOpaqueFullScreenPictureSparesTheClearButNothingLeaksThrough)
{
    // The scale stays at 1 and the spare 240 rows are split, so the bars are rows 0 to 119 and
    // 1080 to 1199.
    open(540, 1200);  // bars above and below
    SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(bg, nullptr, 0xFF204060u);
    const auto dir = std::filesystem::temp_directory_path() / ("sdl2_opaque_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_EQ(IMG_SavePNG(bg, (dir / "bg.png").c_str()), 0);
    SDL_FreeSurface(bg);
    const Texture& bgTex = m_renderer->textures().get((dir / "bg.png").string());
    // Opacity is found when the file is loaded, as every pixel here has alpha 255. The fixture's
    // texture was built by hand without that mark, so it stands for a picture that may let the
    // ground show.
    ASSERT_TRUE(bgTex.opaque);
    EXPECT_FALSE(m_quadTex.opaque);

    // Frame 1 paints everything red, bars included (a clip-free fill over the window).
    m_renderer->beginFrame(540, 960);
    // The surface keeps its pixels from one frame to the next, so this red shows through wherever
    // the next frame neither clears nor paints.
    m_renderer->fillRect({}, -100, -200, 800, 1400, kRed);
    m_renderer->endFrame();
    // Frame 2: the opaque background; the bars must be black again.
    m_renderer->beginFrame(540, 960);
    ImageDraw d;
    d.texture = &bgTex;
    // The picture covers the design area exactly, which makes clearing beneath it needless, but it
    // does not reach the bars.
    d.sw = 540;
    d.sh = 960;
    d.w = 540;
    d.h = 960;
    m_renderer->drawImage(d);
    m_renderer->endFrame();
    EXPECT_EQ(pixel(10, 50), kBlack);     // bar
    EXPECT_EQ(pixel(10, 1150), kBlack);   // bar
    EXPECT_EQ(pixel(10, 600), (Rgba8{0x20, 0x40, 0x60, 255}));
    // Frame 3: only a small translucent picture; the rest is cleared.
    m_renderer->beginFrame(540, 960);
    m_renderer->drawImage(quad(100, 200));
    m_renderer->endFrame();
    // The previous frame left the background colour here, so black proves that this frame was
    // cleared.
    EXPECT_EQ(pixel(10, 600), kBlack);
    // Frame 4: nothing at all.
    m_renderer->beginFrame(540, 960);
    m_renderer->endFrame();
    // The last frame left red at this spot. A clear put off until something is drawn still has to
    // happen in a frame that draws nothing.
    EXPECT_EQ(at(105, 215), kBlack);
    std::filesystem::remove_all(dir);
}

TEST_F(SoftwareTarget, TilesMeetWithoutSeamsAtAnyScaleAndOffset)
{
    // A tile of 20 points is about 27.5 pixels here, so tile edges fall between pixels and
    // neighbours must round their shared edge alike.
    open(743, 1321);  // scale 1.376...
    SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(w, nullptr, 0xFFFFFFFFu);
    // The last value marks the tile as opaque.
    Texture tile{SDL_CreateTextureFromSurface(m_sdl, w), 20, 20, false, true};
    SDL_FreeSurface(w);
    for (float offset : {0.0f, 0.37f, 0.5f, 0.81f}) {
        SCOPED_TRACE(offset);
        for (int frame = 0; frame < 3; ++frame) {  // direct blits, then the scaled copies
            SCOPED_TRACE(frame);
            m_renderer->beginFrame(540, 960);
            // Lays 20 columns by 3 rows, which covers 400 x 60 design points starting at (offset,
            // 100 + offset).
            for (int i = 0; i < 20; ++i) {
                for (int j = 0; j < 3; ++j) {
                    ImageDraw d;
                    d.texture = &tile;
                    d.sw = d.sh = d.w = d.h = 20;
                    d.toDesign = Affine{1, 0, 0, 1, offset + static_cast<float>(i) * 20, 100.0f + offset + 20.0f * j};
                    m_renderer->drawImage(d);
                }
            }
            m_renderer->endFrame();
            // The row at y 130 runs through the middle tiles and crosses all 19 upright joins.
            // Starting and ending one point inside the strip keeps the rounding of its outer edges
            // out of the count.
            const PointF a = m_renderer->letterbox().toWindow({offset + 1, 130});
            const PointF b = m_renderer->letterbox().toWindow({offset + 399, 130});
            int gaps = 0;
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x)
                gaps += pixel(x, static_cast<int>(a.y)) != kWhite;
            // The column at offset + 210 runs down the middle of a tile and crosses both level
            // joins, at 120 and 140 plus the offset.
            const PointF c = m_renderer->letterbox().toWindow({offset + 210, 101 + offset});
            const PointF e = m_renderer->letterbox().toWindow({offset + 210, 159 + offset});
            // Starts from e because the higher design y is the smaller window row.
            for (int y = static_cast<int>(e.y); y <= static_cast<int>(c.y); ++y)
                gaps += pixel(static_cast<int>(c.x), y) != kWhite;
            EXPECT_EQ(gaps, 0);
        }
    }
    SDL_DestroyTexture(tile.sdl);
}
