/*
 * Draws pictures, atlases, digit strips and tile sets from shapes and text alone. Pictures and
 * atlas frames go through one dispatcher, which settles the fill colour, then lets the role choose
 * a paint function; strips and tile sets are drawn directly. Layers go down back to front, so the
 * order of calls inside each function is part of the result. Opacity is applied to the whole
 * canvas after drawing, except for overlays, which fade themselves before their glyph. Colours,
 * outlines and specks come from the entry or a hash of the name, so equal input gives equal
 * pixels, as the package's index requires.
 */
#include "tools/assetgen/Painter.hpp"

#include "tools/assetgen/BitmapFont.hpp"
#include "tools/assetgen/CaptionFont.hpp"
#include "tools/assetgen/Glyphs.hpp"
#include "tools/assetgen/Hash.hpp"
#include "tools/assetgen/Roles.hpp"
#include "tools/assetgen/TileMapWriter.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Index: colour helpers; buttons, panels, bars, frames; icons, overlays,
// banners; ships, shots, drops, effects; backgrounds, portraits; debug names.

Rgb hsv(double hue, double s, double v)
{
    // The wheel has six sectors and hp is the position on it; x is the channel that rises or falls
    // within a sector. Hue 90 gives hp 1.5 and x = c * 0.5, so green is full and red half way. The
    // hue must not be negative.
    const double c = v * s;
    const double hp = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    // Lifts all channels so that the largest equals v. With s 0.5 and v 1 both c and m are 0.5,
    // and the channels run from 128 to 255.
    const double m = v - c;
    const auto byte = [](double f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0, 1.0) * 255)); };
    return {byte(r + m), byte(g + m), byte(b + m)};
}

/// Below 1 darkens towards black, above 1 lightens towards white.
Rgb shade(Rgb c, float f)
{
    // A channel of 100 becomes 50 at factor 0.5, and 100 + 155 * 0.5 = 177 at 1.5 once truncated.
    // Factor 1 changes nothing, 2 reaches white, and the clamp catches anything beyond.
    const auto ch = [f](std::uint8_t v) {
        const float x = f >= 1.0f ? v + (255 - v) * (f - 1.0f) : v * f;
        return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

Rgba rgba(Rgb c, std::uint8_t a = 255) { return {c.r, c.g, c.b, a}; }

// Weighted brightness on the 0 to 255 scale. Pure green scores about 150 and counts as light, pure
// red about 76 and counts as dark, and so does a middle grey of 128.
bool light(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 140; }

/// Dark ink with a light rim on light grounds, white ink with a dark rim on dark ones.
void caption(Canvas& c, Box box, std::string_view text, Rgb ground, float maxHeight = 0.55f)
{
    if (text.empty())
        return;
    const bool onLight = light(ground);
    const Rgba ink = onLight ? Rgba{28, 28, 36, 255} : Rgba{255, 255, 255, 255};
    const Rgba rim = onLight ? rgba(shade(ground, 1.5f), 220) : Rgba{0, 0, 0, 200};
    // The rim gains a pixel for each 28 of box height, held between 1 and 3, so a box 56 high gets
    // 2. The ground only chooses the colours; nothing is filled behind the text here.
    CaptionFont::draw(c, box, text, ink, rim, std::clamp(box.h / 28, 1, 3), maxHeight);
}

// The size stops at zero but the origin still moves: a box 10 wide, inset by 6, starts 6 further
// right with width 0.
Box inset(Box b, int d) { return {b.x + d, b.y + d, std::max(0, b.w - 2 * d), std::max(0, b.h - 2 * d)}; }

/// Index of a kind from the digits at the end of `name`, else from its hash.
int kindIndex(std::string_view name)
{
    std::string_view stem = name;
    if (const auto dot = stem.rfind('.'); dot != std::string_view::npos)
        stem = stem.substr(0, dot);
    std::size_t i = stem.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(stem[i - 1])))
        --i;
    // "ship12.png" gives 12, since the extension was cut first. A name without trailing digits
    // gets a hash value from 0 to 96, and so does a run of six or more digits, which keeps stoi in
    // range. The result is not negative, so callers may use it with a modulo.
    if (i < stem.size() && stem.size() - i < 6)
        return std::stoi(std::string(stem.substr(i)));
    return static_cast<int>(fnv1a(name) % 97);
}

// The rounded form is built from the back: dark edge, darker rim, face, highlight, caption.
// Circles and diamonds take a shorter way with one outlined shape and a spot of gloss. The caption
// receives the fill as its ground so that its ink contrasts with the face.
void paintButton(Canvas& c, Box b, Shape shape, Rgb fill, std::string_view text)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y), w = static_cast<float>(b.w),
                h = static_cast<float>(b.h);
    if (shape == Shape::Circle || shape == Shape::Diamond) {
        c.fillShape(b, shape, shade(fill, 1.0f), shade(fill, 0.5f), std::clamp(std::min(b.w, b.h) / 14, 1, 4));
        c.fillEllipse({x + w * 0.5f, y + h * 0.34f}, w * 0.28f, h * 0.14f, rgba(shade(fill, 1.5f), 90));
        caption(c, inset(b, b.w / 6), text, fill);
        return;
    }
    const float r = std::min(h * 0.3f, w * 0.5f);
    const float rim = std::clamp(std::min(w, h) / 18.0f, 1.0f, 4.0f);
    // The face ends this much above the lower rim, leaving a darker strip that reads as thickness.
    // A button of 180 by 72 has a rim of 4 and a bevel of 6.
    const float bevel = std::max(rim, h / 12.0f);
    c.fillRoundRect(x, y, w, h, r, rgba(shade(fill, 0.45f)));
    c.fillRoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim, rgba(shade(fill, 0.72f)));
    c.fillRoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim - bevel, r - rim, rgba(fill));
    // The light upper half reads as a raised face, also at 0.9 when pressed.
    c.fillRoundRect(x + rim * 2, y + rim * 1.5f, w - 4 * rim, (h - 2 * rim - bevel) * 0.45f, r * 0.8f,
                    rgba(shade(fill, 1.35f), 120));
    // The box leaves out the bevel and a twelfth of the width on each side, so the text is laid
    // out on the face and not on its darker lower edge.
    caption(c, {b.x + b.w / 12, b.y, b.w - b.w / 6, b.h - static_cast<int>(bevel)}, text, fill);
}

// Rect, Round and Frame share the layered path below. Frame is filled like the other two, because
// texts set on a panel need a ground.
void paintPanel(Canvas& c, Box b, Shape shape, Rgb fill, std::string_view text)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y), w = static_cast<float>(b.w),
                h = static_cast<float>(b.h);
    const float rim = std::clamp(std::min(w, h) / 40.0f, 1.0f, 4.0f);
    if (shape != Shape::Round && shape != Shape::Rect && shape != Shape::Frame) {
        c.fillShape(b, shape, fill, shade(fill, 1.6f), static_cast<int>(rim));
        caption(c, inset(b, b.w / 6), text, fill);
        return;
    }
    // Each inner layer takes its own inset off this radius, which keeps the curves parallel. The
    // max calls hold it at zero for Rect, where the subtraction would go negative.
    const float r = shape == Shape::Rect ? 0.0f : std::min({w, h}) * 0.12f;
    // Three nested fills make a light outer rim, a darker inner one and the surface. Each covers
    // all but the border of the one before it, so they cannot change places.
    c.fillRoundRect(x, y, w, h, r, rgba(shade(fill, 1.55f)));
    c.fillRoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(0.0f, r - rim), rgba(shade(fill, 0.8f)));
    c.fillRoundRect(x + 2 * rim, y + 2 * rim, w - 4 * rim, h - 4 * rim, std::max(0.0f, r - 2 * rim), rgba(fill));
    // A faint lighter band at the top, where a title usually sits.
    c.fillRoundRect(x + 2 * rim, y + 2 * rim, w - 4 * rim, std::min(h * 0.18f, 40.0f), std::max(0.0f, r - 2 * rim),
                    rgba(shade(fill, 1.18f), 90));
    caption(c, inset(b, b.w / 10), text, fill, 0.4f);
}

void paintBar(Canvas& c, Box b, Rgb fill)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y), w = static_cast<float>(b.w),
                h = static_cast<float>(b.h);
    // Half the shorter side turns the ends into half circles.
    const float r = std::min(w, h) * 0.5f;
    const float rim = std::clamp(h / 10.0f, 1.0f, 3.0f);
    c.fillRoundRect(x, y, w, h, r, rgba(shade(fill, 0.5f)));
    c.fillRoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim, rgba(fill));
    // The gloss needs some height to show. At 6 pixels the rim is 1 and the gloss (6 - 2) * 0.3 =
    // 1.2 high; anything lower would fall towards a single pixel.
    if (h >= 6)
        c.fillRoundRect(x + r * 0.6f, y + rim + (h - 2 * rim) * 0.12f, w - 1.2f * r, (h - 2 * rim) * 0.3f,
                        (h - 2 * rim) * 0.15f, rgba(shade(fill, 1.45f), 70));
}

void paintFrame(Canvas& c, Box b, Shape given, Rgb fill)
{
    (void)given;
    // The given shape plays no part: both passes use Shape::Frame, so the middle stays open for
    // whatever the frame surrounds. A box of 120 by 100 gets a rim of 5 and, just inside it, a
    // darker line of 1.
    const int rim = std::clamp(std::min(b.w, b.h) / 20, 2, 6);
    c.fillShape(b, Shape::Frame, fill, shade(fill, 1.0f), rim);
    const int inner = std::max(1, rim / 3);
    c.fillShape(inset(b, rim), Shape::Frame, fill, shade(fill, 0.55f), inner);
}

void paintIcon(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    // Real icons often fill only part of their box, the texts beside them
    // set over the clear rest; art= names that part.
    if (e.art)
        b = {b.x + (*e.art)[0], b.y + (*e.art)[1], (*e.art)[2], (*e.art)[3]};
    // Measured on the part named by art= when there is one, since the box has been replaced by
    // then.
    const int margin = std::max(1, std::min(b.w, b.h) / 14);
    // When no glyph gets drawn, the entry's shape takes its place with a spot of gloss. The
    // default Rect becomes a circle there, so the icon does not look like a plain box.
    if (!Glyphs::draw(c, inset(b, margin), e.glyph, fill)) {
        c.fillShape(b, e.shape == Shape::Rect ? Shape::Circle : e.shape, fill, shade(fill, 0.5f),
                    std::clamp(std::min(b.w, b.h) / 14, 1, 4));
        const float s = static_cast<float>(std::min(b.w, b.h));
        c.fillEllipse({b.x + b.w * 0.5f, b.y + b.h * 0.38f}, s * 0.22f, s * 0.12f, rgba(shade(fill, 1.5f), 110));
    }
    caption(c, inset(b, b.w / 8), e.caption, fill);
}

/// The state mark itself is translucent; its glyph (a lock) stays solid but
/// small and to the side, clear of the caption beneath.
void paintOverlay(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    // Frame is turned into Round because a state mark has to shade its whole area and not just the
    // edge.
    c.fillShape(b, e.shape == Shape::Frame ? Shape::Round : e.shape, fill, shade(fill, 0.6f), 0);
    // This fades everything on the canvas so far, so it must come before the glyph, which then
    // keeps full strength. picture leaves out its own fading for this role; applied twice, 45
    // percent would end near 20.
    c.multiplyAlpha(e.alpha / 100.0f);
    // Only a lock says why; a blind or a cool-down sweep stays a plain shade.
    if (e.glyph != "lock")
        return;
    // The glyph takes 60 percent of the shorter side. In a wide box it moves to the right with a
    // gap of a quarter of the height: 200 by 60 gives a side of 36 at x 149, y 12.
    const int side = std::min(b.h * 6 / 10, b.w * 6 / 10);
    const bool wide = b.w >= 2 * b.h;
    const Box g = wide ? Box{b.x + b.w - side - b.h / 4, b.y + (b.h - side) / 2, side, side}
                       : Box{b.x + (b.w - side) / 2, b.y + (b.h - side) / 2, side, side};
    Glyphs::draw(c, g, e.glyph, {236, 236, 240});
}

// The shape selects one of three looks: a stamp, a bare word or a filled strip. This is the one
// role for which paint lets Shape::None through.
void paintBanner(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    if (e.shape == Shape::Frame) {
        // A stamp: a rim and its word in one ink, clear between, so what it
        // is stamped on still reads through.
        const int rim = std::clamp(std::min(b.w, b.h) / 14, 2, 8);
        // Outer rim, inner line and word sit at growing insets so they do not run into each other.
        // A box of 210 by 70 has a rim of 5, and the insets are 2, 10 and 15.
        c.fillShape(inset(b, rim / 2), Shape::Frame, fill, fill, rim);
        c.fillShape(inset(b, rim * 2), Shape::Frame, fill, fill, std::max(1, rim / 3));
        CaptionFont::draw(c, inset(b, rim * 3), e.caption, rgba(fill), {255, 255, 255, 160}, std::max(1, rim / 3),
                          0.8f);
        return;
    }
    if (e.shape == Shape::None) {
        // Only the word, in the banner's colour over a dark rim.
        CaptionFont::draw(c, inset(b, 2), e.caption, rgba(fill), {20, 16, 24, 230}, std::clamp(b.h / 16, 2, 6), 0.8f);
        return;
    }
    c.fillShape(b, e.shape, shade(fill, 0.9f), shade(fill, 0.5f), std::clamp(std::min(b.w, b.h) / 16, 1, 5));
    // Straight stripes would stick out of shapes with cut corners, so only Rect has them. At
    // height 50 a stripe is 5 high, and the two cover rows 5 to 9 and 40 to 44.
    if (e.shape == Shape::Rect && b.h >= 12) {
        const int stripe = std::max(1, b.h / 10);
        c.fillShape({b.x, b.y + stripe, b.w, stripe}, Shape::Rect, shade(fill, 1.4f), shade(fill, 1.4f), 0);
        c.fillShape({b.x, b.y + b.h - 2 * stripe, b.w, stripe}, Shape::Rect, shade(fill, 1.4f), shade(fill, 1.4f), 0);
    }
    CaptionFont::draw(c, inset(b, std::max(2, b.h / 8)), e.caption, {255, 255, 255, 255}, {40, 8, 8, 220},
                      std::clamp(b.h / 20, 1, 4), 0.72f);
}

/// Ship outlines in a unit square, nose up; enemies are drawn nose down.
const std::vector<std::vector<Pt>>& hulls()
{
    // paintShip picks hulls by position: 0 for the gun, 1 to 3 for ordinary ships, and 4, 2 or 3
    // for bosses. Reordering the list changes which ship gets which outline. The points of each
    // hull follow its edge in order, since they are filled as one polygon.
    static const std::vector<std::vector<Pt>> kHulls = {
        // fighter: long fuselage, swept wings, tail fins
        {{0.5f, 0.02f}, {0.58f, 0.3f}, {0.6f, 0.45f}, {0.96f, 0.7f}, {0.96f, 0.8f}, {0.6f, 0.72f}, {0.6f, 0.84f},
         {0.74f, 0.96f}, {0.26f, 0.96f}, {0.4f, 0.84f}, {0.4f, 0.72f}, {0.04f, 0.8f}, {0.04f, 0.7f}, {0.4f, 0.45f},
         {0.42f, 0.3f}},
        // dart: a narrow delta
        {{0.5f, 0.04f}, {0.9f, 0.92f}, {0.5f, 0.76f}, {0.1f, 0.92f}},
        // heavy: broad wings, twin engines
        {{0.5f, 0.08f}, {0.62f, 0.3f}, {0.98f, 0.46f}, {0.98f, 0.62f}, {0.7f, 0.66f}, {0.72f, 0.94f}, {0.56f, 0.94f},
         {0.5f, 0.8f}, {0.44f, 0.94f}, {0.28f, 0.94f}, {0.3f, 0.66f}, {0.02f, 0.62f}, {0.02f, 0.46f}, {0.38f, 0.3f}},
        // crescent: forward-swept wings
        {{0.5f, 0.2f}, {0.7f, 0.4f}, {0.98f, 0.06f}, {0.86f, 0.7f}, {0.56f, 0.96f}, {0.44f, 0.96f}, {0.14f, 0.7f},
         {0.02f, 0.06f}, {0.3f, 0.4f}},
        // cruiser: a wide hull with side pods, for bosses
        {{0.5f, 0.04f}, {0.66f, 0.2f}, {0.82f, 0.2f}, {1.0f, 0.42f}, {1.0f, 0.7f}, {0.84f, 0.86f}, {0.6f, 0.8f},
         {0.5f, 0.98f}, {0.4f, 0.8f}, {0.16f, 0.86f}, {0.0f, 0.7f}, {0.0f, 0.42f}, {0.18f, 0.2f}, {0.34f, 0.2f}},
    };
    return kHulls;
}

void paintShip(Canvas& c, Box b, Rgb fill, std::string_view name, bool gun)
{
    // A boss is recognised by its size alone: at least 200 wide and at least twice as wide as
    // high.
    const bool boss = b.w >= 2 * b.h && b.w >= 200;
    static constexpr int kBossHulls[3] = {4, 2, 3};
    // The number in the name picks the outline, so a name keeps its ship from run to run.
    // "enemy3.png" gives 3, hence hull 1 for an ordinary ship and hull 4 for a boss.
    const int kind = gun ? 0 : boss ? kBossHulls[kindIndex(name) % 3] : 1 + kindIndex(name) % 3;
    const std::vector<Pt>& hull = hulls()[static_cast<std::size_t>(kind)];
    // The margin of 4 percent leaves room for the rim, which is about 2.5 percent of the shorter
    // side on all but small pictures.
    const float mx = b.w * 0.04f, my = b.h * 0.04f;
    const float w = b.w - 2 * mx, h = b.h - 2 * my;
    // Turns a unit square point into pixels. Enemies are flipped, so a nose at 0.04 lands at 0.96,
    // near the bottom. The offsets are added after scaling, which keeps the rim equally thick in
    // both directions however stretched the box is.
    const auto map = [&](Pt p, float dx = 0, float dy = 0) {
        const float v = gun ? p.y : 1.0f - p.y;
        return Pt{b.x + mx + p.x * w + dx, b.y + my + v * h + dy};
    };
    const float rim = std::max(1.0f, std::min(w, h) / 40.0f);
    // The rim is the hull itself in a dark shade, stamped eight times with a shift of one rim
    // width every 45 degrees (0.785398 is a quarter of pi). The unshifted hull drawn afterwards
    // covers all but the border.
    for (int k = 0; k < 8; ++k) {
        std::vector<Pt> pts;
        const float a = k * 0.785398f;
        for (const Pt& p : hull)
            pts.push_back(map(p, rim * std::cos(a), rim * std::sin(a)));
        c.fillPolygon(pts, rgba(shade(fill, 0.35f)));
    }
    std::vector<Pt> pts;
    for (const Pt& p : hull)
        pts.push_back(map(p));
    c.fillPolygon(pts, rgba(fill));
    // A light spine and a cockpit make the heading obvious.
    c.strokeLine(map({0.5f, 0.18f}), map({0.5f, 0.78f}), std::max(1.0f, w * 0.05f), rgba(shade(fill, 1.3f), 160));
    const Pt cockpit = map({0.5f, 0.3f});
    c.fillEllipse(cockpit, std::max(1.0f, w * 0.06f), std::max(1.0f, h * 0.08f), rgba(shade(fill, 1.7f)));
    if (!gun) {
        // 0.9 is the tail end of the hull, so after the flip the glow sits near the top, behind a
        // ship flying down.
        const Pt glow = map({0.5f, 0.9f});
        c.fillEllipse(glow, w * 0.08f, h * 0.04f, {255, 230, 140, 200});
    }
}

void paintShot(Canvas& c, Box b, Rgb fill)
{
    const Pt mid{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
    // Halo, body and core, each smaller, lighter and more solid than the one before. The core must
    // come last, or the body would cover it.
    c.fillEllipse(mid, b.w * 0.48f, b.h * 0.48f, rgba(fill, 90));
    c.fillEllipse(mid, b.w * 0.32f, b.h * 0.32f, rgba(shade(fill, 1.2f), 230));
    c.fillEllipse(mid, b.w * 0.16f, b.h * 0.16f, rgba(shade(fill, 1.8f)));
}

void paintDrop(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    const Pt mid{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
    c.fillEllipse(mid, b.w * 0.5f, b.h * 0.5f, rgba(shade(fill, 1.3f), 80));
    // A dark disc inside the halo gives the symbol a contrasting ground even when the fill is
    // bright.
    c.fillEllipse(mid, b.w * 0.4f, b.h * 0.4f, rgba(shade(fill, 0.45f), 235));
    c.strokeCircle(mid, std::min(b.w, b.h) * 0.38f, std::max(1.0f, b.w / 16.0f), rgba(shade(fill, 1.5f)));
    // An entry without a glyph shows "item", so a pick-up is not left as an empty ring.
    Glyphs::draw(c, inset(b, b.w / 4), e.glyph.empty() ? "item" : e.glyph, shade(fill, 1.1f), false);
}

// Flame and ring have their own drawing and return early. Any other glyph name ends as a burst
// unless it is "sparkle", so an unknown or empty name still shows something.
void paintEffect(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    const std::string& g = e.glyph;
    if (g == "flame") {
        // A column of fire: hot core, soft edges, fading upwards.
        const float cx = b.x + b.w * 0.5f;
        for (int i = 0; i < 3; ++i) {
            // The three layers keep their height and only get narrower, at 1, 0.7 and 0.4 of the
            // width. They also get lighter and more solid, with alpha 110, 170 and 230, so the
            // core looks hottest.
            const float f = 1.0f - i * 0.3f;
            std::vector<Pt> pts{{cx, static_cast<float>(b.y)},
                                {cx + b.w * 0.48f * f, b.y + b.h * 0.55f},
                                {cx + b.w * 0.36f * f, b.y + b.h * 0.98f},
                                {cx - b.w * 0.36f * f, b.y + b.h * 0.98f},
                                {cx - b.w * 0.48f * f, b.y + b.h * 0.55f}};
            c.fillPolygon(pts, rgba(shade(fill, 1.0f + i * 0.3f), static_cast<std::uint8_t>(110 + i * 60)));
        }
        return;
    }
    if (g == "ring") {
        const Pt mid{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
        const float r = std::min(b.w, b.h) * 0.42f;
        c.fillEllipse(mid, b.w * 0.46f, b.h * 0.46f, rgba(fill, 40));
        c.strokeCircle(mid, r, std::max(2.0f, r * 0.12f), rgba(shade(fill, 1.3f), 200));
        return;
    }
    const Pt mid{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
    c.fillEllipse(mid, b.w * 0.46f, b.h * 0.46f, rgba(fill, 70));
    Glyphs::draw(c, inset(b, std::max(1, b.w / 12)), g == "sparkle" ? "sparkle" : "burst", fill, false);
}

void paintBackground(Canvas& c, Box b, Rgb fill, std::string_view name)
{
    const Rgb top = shade(fill, 1.2f), bottom = shade(fill, 0.62f);
    for (int y = 0; y < b.h; ++y) {
        // Runs from 0 in the top row to 1 in the bottom one. A single row takes 0, which avoids a
        // division by zero.
        const float t = b.h > 1 ? static_cast<float>(y) / (b.h - 1) : 0.0f;
        const Rgba row{static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                       static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                       static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t), 255};
        for (int x = 0; x < b.w; ++x)
            c.blend(b.x + x, b.y + y, row);
    }
    // A few faint specks, placed by the name so every build is the same.
    std::uint64_t h = fnv1a(name);
    // One speck per 9000 pixels, so 480 by 800 gives 42 and a picture below 9000 pixels gets none.
    const int specks = b.w * b.h / 9000;
    for (int i = 0; i < specks; ++i) {
        // One step of a linear congruential generator that wraps at 64 bits. The coordinates use
        // bits from 20 and 40 upwards because the lowest bits of such a generator repeat after
        // very few steps.
        h = h * 6364136223846793005ull + 1442695040888963407ull;
        const float x = b.x + static_cast<float>((h >> 20) % static_cast<std::uint64_t>(b.w));
        const float y = b.y + static_cast<float>((h >> 40) % static_cast<std::uint64_t>(b.h));
        c.fillEllipse({x, y}, 1.2f, 1.2f, rgba(shade(fill, 1.6f), 60));
    }
}

void paintPortrait(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    const float x = static_cast<float>(b.x), y = static_cast<float>(b.y), w = static_cast<float>(b.w),
                h = static_cast<float>(b.h);
    // Whole-number form of height below 1.4 times width: 100 by 130 is a bust, 100 by 140 already
    // the full figure.
    const bool bust = b.h * 10 < b.w * 14; // icons show head and shoulders, full pictures the whole figure
    // Like the real art, the figure stands on a clear ground, so what the
    // layout sets beside or behind it shows; only round icons have a disc.
    if (e.shape == Shape::Circle)
        c.fillShape(b, Shape::Circle, shade(fill, 1.55f), shade(fill, 0.6f), std::max(1, b.w / 24));
    const Rgb body = {44, 48, 66};
    if (bust) {
        c.fillEllipse({x + w * 0.5f, y + h * 0.92f}, w * 0.36f, h * 0.3f, rgba(body));
        c.fillEllipse({x + w * 0.5f, y + h * 0.42f}, w * 0.24f, h * 0.26f, rgba(body));
        // In a picture of 100 by 100 this box spans 27 to 73 across and 20 to 64 down, which puts
        // the caption over the head.
        CaptionFont::draw(c, {b.x + b.w * 27 / 100, b.y + b.h * 20 / 100, b.w * 46 / 100, b.h * 44 / 100}, e.caption,
                          rgba(fill), {255, 255, 255, 230}, std::max(1, b.w / 40), 0.95f);
        return;
    }
    // The figure in a light tint of the property colour inside a dark rim,
    // so it shows on the dark screens and on the light ones alike.
    const auto figure = [&](Rgba ink, float grow) {
        // Each part widens by the same number of pixels on all sides, so one description of the
        // figure serves for both the rim and the body.
        c.fillEllipse({x + w * 0.5f, y + h * 0.2f}, w * 0.14f + grow, h * 0.085f + grow, ink);
        c.fillRoundRect(x + w * 0.44f - grow, y + h * 0.27f - grow, w * 0.12f + 2 * grow, h * 0.05f + 2 * grow,
                        w * 0.03f, ink);
        const std::vector<Pt> torso{{x + w * 0.22f, y + h * 0.34f}, {x + w * 0.78f, y + h * 0.34f},
                                    {x + w * 0.7f, y + h * 0.62f},  {x + w * 0.76f, y + h * 0.98f},
                                    {x + w * 0.24f, y + h * 0.98f}, {x + w * 0.3f, y + h * 0.62f}};
        // A polygon has no size to enlarge, so it is stamped around a circle as in paintShip. With
        // nothing to grow, one copy is enough.
        for (int k = 0; k < (grow > 0 ? 8 : 1); ++k) {
            const float a = k * 0.785398f;
            std::vector<Pt> moved = torso;
            for (Pt& p : moved)
                p = {p.x + grow * std::cos(a), p.y + grow * std::sin(a)};
            c.fillPolygon(moved, ink);
        }
        c.fillRoundRect(x + w * 0.25f - grow, y + h * 0.3f - grow, w * 0.5f + 2 * grow, h * 0.1f + 2 * grow,
                        w * 0.08f, ink);
    };
    // The dark, enlarged figure must come first; the second pass then covers all but the rim. That
    // rim is 2 pixels at least, and 4 for a picture 360 wide.
    figure(rgba(body), std::max(2.0f, w / 90));
    figure(rgba(shade(fill, 1.55f)), 0);
    // The initial on the chest, in the character's property colour.
    CaptionFont::draw(c, {b.x + b.w * 3 / 10, b.y + b.h * 38 / 100, b.w * 4 / 10, b.h * 18 / 100}, e.caption,
                      rgba(fill), {255, 255, 255, 230}, std::max(2, b.w / 90), 0.95f);
}

void paintPlain(Canvas& c, Box b, const ManifestEntry& e, Rgb fill)
{
    c.fillShape(b, e.shape, fill, shade(fill, 0.6f), std::clamp(std::min(b.w, b.h) / 24, 1, 6));
    caption(c, inset(b, std::max(1, b.w / 12)), e.caption, fill);
}

/// The debug package's label: the short name, small, on a dark tab in the top-left corner.
void nameTab(Canvas& c, Box b, std::string_view name)
{
    // The two pixels match the border the tab adds around its text. Letters are dropped from the
    // end until the rest fits, and a box too narrow for one letter or too low for a line gets no
    // tab.
    const int maxW = b.w - 2;
    std::string text(name);
    while (!text.empty() && textWidth(text) > maxW)
        text.pop_back();
    if (text.empty() || b.h < BitmapFont::kGlyphHeight + 2)
        return;
    c.fillShape({b.x, b.y, textWidth(text) + 2, BitmapFont::kGlyphHeight + 2}, Shape::Rect, {0, 0, 0}, {0, 0, 0}, 0);
    c.drawText(text, b.x + 1, b.y + 1, 1, {255, 255, 120, 255});
}

} // namespace

Rgb Painter::colorOf(const std::optional<Rgb>& hint, std::string_view name)
{
    if (hint)
        return *hint;
    const std::uint64_t h = fnv1a(name);
    // Separate parts of the hash choose hue, saturation and value. Saturation stays from 0.45 to
    // below 0.75 and value from 0.65 to below 0.95, so a hashed colour is neither grey nor near
    // black. A remainder of 50 gives a saturation of 0.6.
    return hsv(static_cast<double>(h % 360), 0.45 + 0.3 * ((h >> 16) % 100) / 100.0,
               0.65 + 0.3 * ((h >> 32) % 100) / 100.0);
}

std::string Painter::shortName(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const auto dot = path.rfind('.');
    // Only the last extension goes: "res/ui/coin.png" gives "coin" and "a.b.png" gives "a.b". A
    // dot in first place is kept, since cutting there would leave nothing.
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

// The name is the frame's for an atlas and the entry's otherwise. It feeds the hashed colour and
// the ship outline, so frames of one atlas can differ while role, shape and caption come from the
// shared entry.
void Painter::paint(Canvas& c, Box b, const ManifestEntry& e, std::string_view name, bool names)
{
    const Rgb fill = colorOf(e.color, name);
    if (e.kind == AssetKind::Atlas && name != e.name) {
        // An atlas's frames name their own glyphs ("star.png", "coin.png").
        if (std::string g = Roles::guessGlyph(name); !g.empty() && g != e.glyph) {
            // The entry is const and shared by all frames, so the glyph is changed in a copy. The
            // call below makes the same guess, finds it equal to the glyph and goes on to draw, so
            // it nests only once.
            ManifestEntry frame = e;
            frame.glyph = std::move(g);
            paint(c, b, frame, name, names);
            return;
        }
    }
    // An asset without a shape draws nothing but its debug label. Banners pass because their bare
    // word is still to be drawn.
    if (e.shape == Shape::None && e.role != Role::Banner) {
        if (names)
            nameTab(c, b, shortName(name));
        return;
    }
    switch (e.role) {
    case Role::Button: paintButton(c, b, e.shape, fill, e.caption); break;
    case Role::Panel: paintPanel(c, b, e.shape, fill, e.caption); break;
    case Role::Bar: paintBar(c, b, fill); break;
    case Role::Frame: paintFrame(c, b, e.shape, fill); break;
    case Role::Icon: paintIcon(c, b, e, fill); break;
    case Role::Overlay: paintOverlay(c, b, e, fill); break;
    case Role::Banner: paintBanner(c, b, e, fill); break;
    case Role::Gun: paintShip(c, b, fill, name, true); break;
    case Role::Ship: paintShip(c, b, fill, name, false); break;
    case Role::Shot: paintShot(c, b, fill); break;
    case Role::Drop: paintDrop(c, b, e, fill); break;
    case Role::Effect: paintEffect(c, b, e, fill); break;
    case Role::Background: paintBackground(c, b, fill, name); break;
    case Role::Portrait: paintPortrait(c, b, e, fill); break;
    // Leaves the canvas as it is; only the debug label can still appear.
    case Role::Hidden: break;
    case Role::Plain: paintPlain(c, b, e, fill); break;
    }
    if (names)
        nameTab(c, b, shortName(name));
}

Canvas Painter::picture(const ManifestEntry& e, bool names)
{
    Canvas c(e.width, e.height);
    // The label is turned off here and drawn at the end, after the fading, so it stays readable on
    // a translucent picture.
    paint(c, {0, 0, e.width, e.height}, e, e.name, false);
    if (e.alpha < 100 && e.role != Role::Overlay)
        c.multiplyAlpha(e.alpha / 100.0f);
    if (names)
        nameTab(c, {0, 0, e.width, e.height}, shortName(e.name));
    return c;
}

Canvas Painter::digitStrip(const ManifestEntry& e)
{
    Canvas c(e.width, e.height);
    // Without a hint a strip is white; the hashed colour of other pictures is not used.
    const Rgb fill = e.color ? *e.color : Rgb{255, 255, 255};
    const Rgba ink{fill.r, fill.g, fill.b, 255};
    const Rgb dark = shade(fill, 0.25f);
    // Only whole cells count, so left-over pixels at the right and bottom stay clear. The cell
    // size must not be zero.
    const int cols = e.width / e.cellWidth;
    const int rows = e.height / e.cellHeight;
    // A tenth of the cell (at least a pixel) on each side leaves room for the outline.
    const int ix = std::max(1, e.cellWidth / 10), iy = std::max(1, e.cellHeight / 10);
    // In smaller cells an outline would crowd the character, so a fully transparent colour is
    // passed instead.
    const bool outline = e.cellWidth >= 6 && e.cellHeight >= 8;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col) {
            // Characters run row by row. With ten columns starting at '0' (48), row 1 column 2 is
            // 48 + 10 + 2 = 60, which is '<'.
            const int code = e.firstChar + r * cols + col;
            // 126 is the last printable ASCII character. The codes only rise from here, so the
            // remaining cells stay clear and the strip is finished.
            if (code > 126)
                return c;
            const Box cell{col * e.cellWidth + ix, r * e.cellHeight + iy, e.cellWidth - 2 * ix, e.cellHeight - 2 * iy};
            c.drawGlyph(static_cast<char32_t>(code), cell, ink,
                        outline ? Rgba{dark.r, dark.g, dark.b, 255} : Rgba{0, 0, 0, 0});
        }
    return c;
}

Canvas Painter::atlasTexture(const ManifestEntry& e, bool names)
{
    Canvas c(e.width, e.height);
    // Frames are painted in manifest order, so where two overlap the later one lies on top.
    for (const AtlasFrame& f : e.frames)
        paint(c, {f.x, f.y, f.w, f.h}, e, f.name, names);
    // The labels are already on the texture at this point and fade along with it, unlike in
    // picture.
    if (e.alpha < 100)
        c.multiplyAlpha(e.alpha / 100.0f);
    return c;
}

Canvas Painter::tileSet(const ManifestEntry& e)
{
    Canvas c(e.tileWidth * TileMapWriter::kTiles, e.tileHeight);
    // A hinted colour is used as it is; a hashed one is darkened to stay behind the action.
    const Rgb base = e.color ? *e.color : shade(colorOf(e.color, e.name), 0.4f);
    static constexpr float kShades[TileMapWriter::kTiles] = {0.94f, 0.9f, 0.98f, 0.87f}; // calm: a hint of texture
    for (int i = 0; i < TileMapWriter::kTiles; ++i) {
        // The tiles differ only by a slight darkening: a channel of 200 becomes about 188, 180,
        // 196 and 174.
        const Rgb fill = shade(base, kShades[i]);
        // From 8 pixels of width each tile gets a slightly darker edge of one pixel, which hints
        // at the grid. On narrower tiles it would take up too much of the surface.
        c.fillShape({i * e.tileWidth, 0, e.tileWidth, e.tileHeight}, Shape::Rect, fill, shade(fill, 0.94f),
                    e.tileWidth >= 8 ? 1 : 0);
    }
    return c;
}

} // namespace assetgen
