/*
 * Draws small named pictograms onto a Canvas, each built from a few polygons, discs and strokes
 * laid out in a unit square. Glyphs::draw looks the name up in the table, fits a centred square
 * into the box and derives lighter, darker and rim colours from the one it is given. With a rim,
 * the entry's function first runs eight times in the rim colour, shifted all round, and then once
 * in place in its real colours, which must come last to lie on top. Unit carries both the mapping
 * and the kind of pass, so the entries are written once for both.
 */
#include "tools/assetgen/Glyphs.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

Rgba opaque(Rgb c, std::uint8_t a = 255) { return {c.r, c.g, c.b, a}; }

// From 1 up, f moves a channel towards white; below 1, towards black. A channel of 100 becomes 100
// + 155 * 0.6 = 193 at f = 1.6 and 35 at f = 0.35. A channel of 0 can thus be lightened, to 153,
// which plain multiplying could not do.
Rgb shade(Rgb c, float f)
{
    const auto ch = [f](std::uint8_t v) {
        const float x = f >= 1.0f ? v + (255 - v) * (f - 1.0f) : v * f;
        return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

/// Maps the unit square onto a square of side `s` at (x0, y0), shifted by (dx, dy).
struct Unit {
    Canvas& c;
    // dx and dy are in pixels and are added after scaling, so they move a glyph without changing
    // its size.
    float x0, y0, s, dx, dy;
    bool rimPass; //!< drawing the dark rim: every colour is the rim's, details are skipped
    Rgba rim;

    // With x0 = 10, s = 64 and no shift, u = 0.5 lands on pixel 42. v grows downwards, as in the
    // canvas.
    Pt p(float u, float v) const { return {x0 + u * s + dx, y0 + v * s + dy}; }
    // The drawing methods below all pass their colour through here. One that did not would leave
    // real colours in the rim.
    Rgba pick(Rgba col) const { return rimPass ? rim : col; }
    // Points are joined in the order given and the last back to the first, so they must follow the
    // outline. Fewer than three draw nothing.
    void poly(std::initializer_list<std::pair<float, float>> uv, Rgba col) const
    {
        std::vector<Pt> pts;
        for (const auto& [u, v] : uv)
            pts.push_back(p(u, v));
        c.fillPolygon(pts, pick(col));
    }
    // The same as poly for points worked out at run time, such as those of starPoints.
    void polyPts(const std::vector<std::pair<float, float>>& uv, Rgba col) const
    {
        std::vector<Pt> pts;
        for (const auto& [u, v] : uv)
            pts.push_back(p(u, v));
        c.fillPolygon(pts, pick(col));
    }
    // Radii and stroke widths are shares of the side as well, so a glyph keeps its proportions at
    // any size.
    void disc(float u, float v, float r, Rgba col) const { c.fillEllipse(p(u, v), r * s, r * s, pick(col)); }
    void ellipse(float u, float v, float ru, float rv, Rgba col) const
    {
        c.fillEllipse(p(u, v), ru * s, rv * s, pick(col));
    }
    void ring(float u, float v, float r, float w, Rgba col) const { c.strokeCircle(p(u, v), r * s, w * s, pick(col)); }
    void line(float u0, float v0, float u1, float v1, float w, Rgba col) const
    {
        c.strokeLine(p(u0, v0), p(u1, v1), w * s, pick(col));
    }
    // (u, v) is the top-left corner, not the centre as for disc and ring.
    void rect(float u, float v, float w, float h, float r, Rgba col) const
    {
        const Pt a = p(u, v);
        c.fillRoundRect(a.x, a.y, w * s, h * s, r * s, pick(col));
    }
    /// A detail in a contrasting colour, left out of the rim pass.
    template <class Fn>
    void detail(Fn fn) const
    {
        // Details normally lie on a body already drawn, so the rim pass has no need of them. A
        // part that should widen the dark rim has to be drawn outside detail.
        if (!rimPass)
            fn();
    }
};

// Gives 2 * n corners, alternating between the outer and inner radius, with turn in radians. For n
// = 5 that is ten corners 36 degrees apart.
std::vector<std::pair<float, float>> starPoints(float cx, float cy, float outer, float inner, int n, float turn = 0)
{
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // -kPi / 2 puts the first outer tip straight up, since y grows downwards.
        const float a = -kPi / 2 + turn + i * kPi / n;
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

using Draw = std::function<void(const Unit&, Rgba main, Rgba light, Rgba dark)>;

// The function receives the colours in the order main, light, dark; an entry leaves unnamed those
// it does not use.
struct Entry {
    std::string_view name;
    Draw draw;
};

// Built on the first call and shared read-only afterwards. A new glyph needs a name of its own,
// since the search stops at the first match, and should draw its body in the main colour before
// any details.
const std::vector<Entry>& table()
{
    static const std::vector<Entry> kTable = {
        {"key",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             // The band reaches from 0.095 to 0.205 around the centre, so its right side ends at
             // 0.485 and overlaps the shaft, which starts at 0.4. The two teeth likewise start
             // inside the shaft, so no gap shows.
             u.ring(0.28f, 0.5f, 0.15f, 0.11f, m);
             u.rect(0.4f, 0.45f, 0.52f, 0.11f, 0.02f, m);
             u.rect(0.7f, 0.5f, 0.08f, 0.2f, 0.01f, m);
             u.rect(0.83f, 0.5f, 0.08f, 0.16f, 0.01f, m);
             u.detail([&] { u.disc(0.28f, 0.5f, 0.05f, d); });
         }},
        {"coin",
         [](const Unit& u, Rgba m, Rgba l, Rgba d) {
             u.disc(0.5f, 0.5f, 0.42f, m);
             u.detail([&] {
                 u.ring(0.5f, 0.5f, 0.31f, 0.05f, l);
                 u.rect(0.45f, 0.3f, 0.1f, 0.4f, 0.03f, d);
             });
         }},
        {"gem",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.poly({{0.3f, 0.12f}, {0.7f, 0.12f}, {0.92f, 0.38f}, {0.5f, 0.92f}, {0.08f, 0.38f}}, m);
             u.detail([&] {
                 // Covers the part above v = 0.38 with the lighter colour, using the same corners
                 // as the body so that the edges meet.
                 u.poly({{0.3f, 0.12f}, {0.7f, 0.12f}, {0.92f, 0.38f}, {0.08f, 0.38f}}, l);
                 u.poly({{0.36f, 0.38f}, {0.64f, 0.38f}, {0.5f, 0.86f}}, l);
             });
         }},
        {"lock",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             // The ring reaches down to 0.635, but the body drawn next starts at 0.42 and hides
             // its lower half, leaving an arch.
             u.ring(0.5f, 0.4f, 0.19f, 0.09f, m);
             u.rect(0.18f, 0.42f, 0.64f, 0.48f, 0.08f, m);
             u.detail([&] {
                 u.disc(0.5f, 0.6f, 0.07f, d);
                 u.rect(0.47f, 0.6f, 0.06f, 0.17f, 0.02f, d);
             });
         }},
        {"star", [](const Unit& u, Rgba m, Rgba, Rgba) { u.polyPts(starPoints(0.5f, 0.54f, 0.47f, 0.2f, 5), m); }},
        {"heart",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             // The discs overlap between 0.48 and 0.52. The triangle starts at v = 0.43, about
             // where its corners meet their outer edges, so the three parts read as one outline.
             u.disc(0.32f, 0.36f, 0.2f, m);
             u.disc(0.68f, 0.36f, 0.2f, m);
             u.poly({{0.13f, 0.43f}, {0.87f, 0.43f}, {0.5f, 0.88f}}, m);
             u.detail([&] { u.disc(0.3f, 0.32f, 0.07f, l); });
         }},
        {"clock",
         [](const Unit& u, Rgba m, Rgba l, Rgba d) {
             u.disc(0.5f, 0.5f, 0.44f, m);
             u.detail([&] {
                 u.disc(0.5f, 0.5f, 0.33f, l);
                 u.line(0.5f, 0.5f, 0.5f, 0.26f, 0.07f, d);
                 u.line(0.5f, 0.5f, 0.68f, 0.58f, 0.07f, d);
             });
         }},
        {"speaker",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.poly({{0.12f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.12f, 0.62f}}, m);
             // Each bent wave is two strokes sharing an end point; the round stroke ends close the
             // joint.
             u.line(0.64f, 0.36f, 0.7f, 0.5f, 0.07f, m);
             u.line(0.7f, 0.5f, 0.64f, 0.64f, 0.07f, m);
             u.line(0.78f, 0.24f, 0.88f, 0.5f, 0.07f, m);
             u.line(0.88f, 0.5f, 0.78f, 0.76f, 0.07f, m);
         }},
        {"vibe",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             u.rect(0.32f, 0.12f, 0.36f, 0.76f, 0.07f, m);
             u.detail([&] { u.rect(0.38f, 0.2f, 0.24f, 0.54f, 0.02f, d); });
             u.line(0.18f, 0.3f, 0.18f, 0.7f, 0.07f, m);
             u.line(0.82f, 0.3f, 0.82f, 0.7f, 0.07f, m);
         }},
        {"arrow",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             // Seven corners: the shaft between v = 0.38 and 0.62, and the head widening to 0.15
             // and 0.85 at u = 0.5.
             u.poly({{0.1f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.15f}, {0.92f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.62f},
                     {0.1f, 0.62f}},
                    m);
         }},
        {"gift",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.rect(0.16f, 0.42f, 0.68f, 0.48f, 0.04f, m);
             u.rect(0.1f, 0.3f, 0.8f, 0.16f, 0.03f, m);
             u.detail([&] {
                 u.rect(0.45f, 0.3f, 0.1f, 0.6f, 0.0f, l);
                 u.ellipse(0.38f, 0.22f, 0.12f, 0.08f, l);
                 u.ellipse(0.62f, 0.22f, 0.12f, 0.08f, l);
             });
         }},
        {"item",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.rect(0.4f, 0.1f, 0.2f, 0.28f, 0.04f, m);
             u.disc(0.5f, 0.6f, 0.32f, m);
             u.detail([&] {
                 u.disc(0.4f, 0.52f, 0.09f, l);
                 u.rect(0.36f, 0.08f, 0.28f, 0.07f, 0.02f, l);
             });
         }},
        {"check",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             // Both strokes end at (0.4, 0.78), where their round ends form the corner.
             u.line(0.14f, 0.52f, 0.4f, 0.78f, 0.16f, m);
             u.line(0.4f, 0.78f, 0.86f, 0.24f, 0.16f, m);
         }},
        {"cross",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.line(0.2f, 0.2f, 0.8f, 0.8f, 0.17f, m);
             u.line(0.8f, 0.2f, 0.2f, 0.8f, 0.17f, m);
         }},
        {"info",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.disc(0.5f, 0.5f, 0.45f, m);
             u.detail([&] {
                 u.disc(0.5f, 0.28f, 0.07f, l);
                 u.rect(0.44f, 0.42f, 0.12f, 0.36f, 0.03f, l);
             });
         }},
        {"refresh",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.ring(0.5f, 0.52f, 0.3f, 0.1f, m);
             u.poly({{0.66f, 0.06f}, {0.9f, 0.3f}, {0.6f, 0.36f}}, m);
         }},
        {"shield",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.poly({{0.5f, 0.08f}, {0.88f, 0.2f}, {0.82f, 0.6f}, {0.5f, 0.92f}, {0.18f, 0.6f}, {0.12f, 0.2f}}, m);
             // The light area covers only the right half, from u = 0.5 to 0.76, which gives a
             // two-sided look.
             u.detail([&] { u.poly({{0.5f, 0.18f}, {0.76f, 0.27f}, {0.72f, 0.58f}, {0.5f, 0.8f}}, l); });
         }},
        {"sword",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.poly({{0.86f, 0.08f}, {0.92f, 0.14f}, {0.4f, 0.66f}, {0.34f, 0.6f}}, m);
             u.line(0.22f, 0.52f, 0.48f, 0.78f, 0.1f, m);
             u.line(0.3f, 0.7f, 0.12f, 0.88f, 0.1f, m);
             u.detail([&] { u.line(0.84f, 0.14f, 0.44f, 0.56f, 0.03f, l); });
         }},
        {"plus",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.rect(0.36f, 0.12f, 0.28f, 0.76f, 0.05f, m);
             u.rect(0.12f, 0.36f, 0.76f, 0.28f, 0.05f, m);
         }},
        {"crate",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             u.rect(0.14f, 0.14f, 0.72f, 0.72f, 0.05f, m);
             u.detail([&] {
                 u.line(0.24f, 0.24f, 0.76f, 0.76f, 0.06f, d);
                 u.line(0.76f, 0.24f, 0.24f, 0.76f, 0.06f, d);
             });
         }},
        {"target",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             // The bands cover 0.335 to 0.425 and 0.155 to 0.245 from the centre and the disc ends
             // at 0.06, which leaves clear gaps between them.
             u.ring(0.5f, 0.5f, 0.38f, 0.09f, m);
             u.ring(0.5f, 0.5f, 0.2f, 0.09f, m);
             u.disc(0.5f, 0.5f, 0.06f, m);
         }},
        {"gear",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             // Eight teeth make 16 corners 22.5 degrees apart. The turn of kPi / 16 is half such a
             // step, so the top falls midway between a tip and a notch instead of on a point.
             u.polyPts(starPoints(0.5f, 0.5f, 0.46f, 0.34f, 8, kPi / 16), m);
             u.detail([&] { u.disc(0.5f, 0.5f, 0.14f, d); });
         }},
        {"cart",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.line(0.06f, 0.18f, 0.2f, 0.18f, 0.07f, m);
             u.poly({{0.2f, 0.26f}, {0.9f, 0.26f}, {0.8f, 0.62f}, {0.3f, 0.62f}}, m);
             u.disc(0.36f, 0.8f, 0.08f, m);
             u.disc(0.74f, 0.8f, 0.08f, m);
         }},
        {"list",
         [](const Unit& u, Rgba m, Rgba, Rgba d) {
             u.rect(0.18f, 0.1f, 0.64f, 0.8f, 0.06f, m);
             u.detail([&] {
                 for (const float v : {0.3f, 0.48f, 0.66f})
                     u.line(0.3f, v, 0.7f, v, 0.06f, d);
             });
         }},
        {"people",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.disc(0.34f, 0.3f, 0.13f, m);
             u.ellipse(0.34f, 0.74f, 0.22f, 0.22f, m);
             u.disc(0.68f, 0.36f, 0.11f, m);
             u.ellipse(0.7f, 0.76f, 0.18f, 0.18f, m);
         }},
        {"wrench",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.line(0.22f, 0.8f, 0.62f, 0.4f, 0.13f, m);
             u.ring(0.7f, 0.3f, 0.15f, 0.1f, m);
         }},
        {"bolt",
         [](const Unit& u, Rgba m, Rgba, Rgba) {
             u.poly({{0.58f, 0.06f}, {0.2f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.94f}, {0.8f, 0.4f}, {0.54f, 0.4f}}, m);
         }},
        {"ring", [](const Unit& u, Rgba m, Rgba, Rgba) { u.ring(0.5f, 0.5f, 0.4f, 0.1f, m); }},
        {"burst",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             // Ten tips with an inner radius half the outer one; the disc of 0.2 stays within the
             // inner radius of 0.24 and so does not cut into the notches.
             u.polyPts(starPoints(0.5f, 0.5f, 0.48f, 0.24f, 10), m);
             u.detail([&] { u.disc(0.5f, 0.5f, 0.2f, l); });
         }},
        {"sparkle",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.polyPts(starPoints(0.5f, 0.5f, 0.48f, 0.12f, 4), m);
             u.detail([&] { u.disc(0.5f, 0.5f, 0.1f, l); });
         }},
        {"flame",
         [](const Unit& u, Rgba m, Rgba l, Rgba) {
             u.poly({{0.5f, 0.04f}, {0.8f, 0.5f}, {0.72f, 0.86f}, {0.5f, 0.96f}, {0.28f, 0.86f}, {0.2f, 0.5f}}, m);
             u.detail([&] { u.poly({{0.5f, 0.4f}, {0.64f, 0.7f}, {0.5f, 0.9f}, {0.36f, 0.7f}}, l); });
         }},
        {"dot", [](const Unit& u, Rgba m, Rgba, Rgba) { u.disc(0.5f, 0.5f, 0.4f, m); }},
    };
    return kTable;
}

} // namespace

// An unknown name or an empty box returns false with the canvas untouched, so the caller can draw
// something else instead.
bool Glyphs::draw(Canvas& canvas, Box box, std::string_view glyph, Rgb color, bool rim)
{
    const auto& t = table();
    const auto it = std::find_if(t.begin(), t.end(), [&](const Entry& e) { return e.name == glyph; });
    if (it == t.end() || box.w <= 0 || box.h <= 0)
        return false;
    // The shorter side sets the size, so glyphs are not stretched: a 100 x 60 box gives a 60-pixel
    // square that starts 20 pixels in from the left.
    const float s = static_cast<float>(std::min(box.w, box.h));
    const float x0 = box.x + (box.w - s) * 0.5f, y0 = box.y + (box.h - s) * 0.5f;
    const Rgba main = opaque(color), light = opaque(shade(color, 1.6f)), dark = opaque(shade(color, 0.35f));
    const Rgba rimColor = opaque(shade(color, 0.3f));
    if (rim) {
        // A dark rim from copies shifted all round; wider on big glyphs.
        const float w = std::max(1.0f, s / 28.0f);
        // Eight shifts, 45 degrees apart. A side of 56 gives w = 2, so the copy for k = 1 moves by
        // about (1.41, 1.41); sides of 28 or less use the one-pixel minimum.
        for (int k = 0; k < 8; ++k) {
            const float a = k * kPi / 4;
            it->draw(Unit{canvas, x0, y0, s, w * std::cos(a), w * std::sin(a), true, rimColor}, main, light, dark);
        }
    }
    it->draw(Unit{canvas, x0, y0, s, 0, 0, false, rimColor}, main, light, dark);
    return true;
}

} // namespace assetgen
