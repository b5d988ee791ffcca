/*
 * Draws shapes, strokes, bitmap text and coverage masks into one RGBA buffer held by the canvas.
 * Polygons, ellipses and strokes are written as signed distances: fillDistance asks such a
 * function at each pixel centre, turns the answer into coverage from 0 to 1 and hands it to
 * Canvas::blend. fillShape runs its own loop, because it reads one distance twice, for the outer
 * edge and for the border. Text, glyphs and masks go straight to blend. Calls build on what is
 * already in the buffer, so their order decides what ends up on top.
 */
#include "tools/assetgen/Canvas.hpp"

#include "engine/Utf8.hpp"

#include "tools/assetgen/BitmapFont.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

/// Signed distance in pixels from a point (relative to the box centre) to the
/// outline of a shape of half sizes hw, hh: negative inside.
float distance(Shape shape, float x, float y, float hw, float hh)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    // The box is shrunk by r, then r is taken off the distance, which rounds the corners. For half
    // sizes of 10 and r = 4, the corner (10, 10) lies 4 past the inner box both ways and gives
    // 5.66 - 4 = 1.66, outside; the edge point (10, 0) gives 4 - 4 = 0.
    const auto roundedBox = [&](float r) {
        const float qx = ax - (hw - r), qy = ay - (hh - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
    switch (shape) {
    case Shape::Rect:
    case Shape::Frame:
    case Shape::None: return std::max(ax - hw, ay - hh);
    case Shape::Round: return roundedBox(std::min(hw, hh) * 0.35f);
    case Shape::Bar: return roundedBox(std::min(hw, hh));
    case Shape::Circle: {
        // k is 1 on the outline and 0 at the centre. Scaling by the shorter half size makes pixels
        // of it, exact for a circle and approximate for an ellipse. Half sizes of 0 would divide
        // by zero; fillShape turns such boxes away first.
        const float k = std::sqrt((x / hw) * (x / hw) + (y / hh) * (y / hh));
        return (k - 1.0f) * std::min(hw, hh);
    }
    case Shape::Diamond: {
        const float k = ax / hw + ay / hh;
        // The factor is the distance from the centre to a side: half sizes 3 and 4 give 12 / 5 =
        // 2.4, so the centre is at -2.4.
        return (k - 1.0f) * (hw * hh / std::sqrt(hw * hw + hh * hh));
    }
    }
    return 0.0f;
}

// Without the clamp a brightened channel would not fit its byte: 240 * 1.12 = 268.8 becomes 255.
std::uint8_t scaled(std::uint8_t v, float f) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); }

std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t)
{
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

/// Code points of UTF-8 text; bad bytes count as one unknown character each.
template <class Fn>
void forEachCodePoint(std::string_view s, Fn fn)
{
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = engine::utf8::next(s, i);
        fn(c < 0x80 ? c : U'?'); // the bitmap font has ASCII only
    }
}

/// Blends `color` wherever the signed distance `sdf(x, y)` (pixels, negative
/// inside) says a pixel is covered, within the bounds [x0, x1) x [y0, y1).
template <class Sdf>
void fillDistance(Canvas& c, float x0, float y0, float x1, float y1, Rgba color, Sdf sdf)
{
    // The extra pixel on each side leaves room for the soft edge, and clipping to the canvas saves
    // visiting pixels that blend would drop.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(c.width(), static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(c.height(), static_cast<int>(std::ceil(y1)) + 1);
    for (int py = iy0; py < iy1; ++py)
        for (int px = ix0; px < ix1; ++px) {
            // Distance -0.5 is full cover, 0 is half and 0.5 is none. The function must therefore
            // answer in pixels; another unit would make the edge too hard or too blurred.
            const float cover = std::clamp(0.5f - sdf(px + 0.5f, py + 0.5f), 0.0f, 1.0f);
            if (cover > 0.0f)
                c.blend(px, py, color, cover);
        }
}

// Kept squared so that fillPolygon can compare all edges and take one root per pixel.
float segmentDistance2(Pt p, Pt a, Pt b)
{
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float wx = p.x - a.x, wy = p.y - a.y;
    const float len2 = vx * vx + vy * vy;
    // t is the place of the nearest point along the segment, held between its ends. A segment of
    // no length gets 0, so a repeated polygon point does not divide by zero.
    const float t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0f, 1.0f) : 0.0f;
    const float dx = wx - vx * t, dy = wy - vy * t;
    return dx * dx + dy * dy;
}

float segmentDistance(Pt p, Pt a, Pt b) { return std::sqrt(segmentDistance2(p, a, b)); }

} // namespace

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 4, 0)
{
}

// Has no bounds check, unlike blend: x and y must lie inside the picture.
Rgba Canvas::at(int x, int y) const
{
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const float sa = c.a / 255.0f * coverage;
    if (sa <= 0.0f)
        return;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    if (sa >= 1.0f) { // opaque: most of every filled shape
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        return;
    }
    const float da = p[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Colours are weighted by their alpha and divided by the joint alpha, which is above 0 here
    // because sa is. White at coverage 0.5 over opaque black gives 128; over a transparent pixel
    // it stays 255 and only the alpha becomes 128, so soft edges get no dark fringe.
    const auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>((s * sa + d * da * (1.0f - sa)) / oa + 0.5f);
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
}

void Canvas::fillShape(Box box, Shape shape, Rgb fill, Rgb edge, int border)
{
    if (shape == Shape::None || box.w <= 0 || box.h <= 0)
        return;
    const float hw = box.w * 0.5f, hh = box.h * 0.5f;
    const float bw = static_cast<float>(border);
    // The writes through row below are not bounds-checked and rely on this clipping. A box wholly
    // outside leaves an empty range.
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.w, m_width), y1 = std::min(box.y + box.h, m_height);
    for (int py = y0; py < y1; ++py) {
        const float fy = py - box.y + 0.5f - hh;
        // A light top and a dark bottom make flat placeholders read as objects.
        const float shade = 1.12f - 0.24f * (py - box.y + 0.5f) / box.h;
        // In a box 100 high, shade runs from about 1.119 in the top row to 0.881 in the bottom
        // one.
        const Rgb body{scaled(fill.r, shade), scaled(fill.g, shade), scaled(fill.b, shade)};
        std::uint8_t* row = &m_pixels[(static_cast<std::size_t>(py) * m_width) * 4];
        for (int px = x0; px < x1; ++px) {
            const float d = distance(shape, px - box.x + 0.5f - hw, fy, hw, hh);
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0.0f)
                continue;
            // 0 on the rim, 1 well inside.
            const float inner = std::clamp(-d - bw + 0.5f, 0.0f, 1.0f);
            Rgba c;
            float coverage = cover;
            if (shape == Shape::Frame) {
                c = {edge.r, edge.g, edge.b, 255};
                // Coverage falls to 0 where inner reaches 1, so whatever was drawn under the
                // middle of the frame stays.
                coverage = cover * (1.0f - inner);
            } else {
                c = {mix(edge.r, body.r, inner), mix(edge.g, body.g, inner), mix(edge.b, body.b, inner), 255};
            }
            // Blending onto an empty pixel at full cover would store these same bytes; this only
            // saves the call.
            if (coverage >= 1.0f && row[px * 4 + 3] == 0) {
                row[px * 4 + 0] = c.r;
                row[px * 4 + 1] = c.g;
                row[px * 4 + 2] = c.b;
                row[px * 4 + 3] = 255;
            } else {
                blend(px, py, c, coverage);
            }
        }
    }
}

void Canvas::drawText(std::string_view text, int x, int y, int scale, Rgba color)
{
    int pen = x;
    forEachCodePoint(text, [&](char32_t c) {
        for (int gy = 0; gy < BitmapFont::kGlyphHeight; ++gy)
            for (int gx = 0; gx < BitmapFont::kGlyphWidth; ++gx)
                if (BitmapFont::ink(c, gx, gy))
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            blend(pen + gx * scale + sx, y + gy * scale + sy, color);
        pen += BitmapFont::kAdvance * scale;
    });
}

void Canvas::drawGlyph(char32_t c, Box box, Rgba color, Rgba outline)
{
    if (box.w <= 0 || box.h <= 0)
        return;
    const auto inkAt = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= box.w || py >= box.h)
            return false;
        // Integer division picks the nearest font column and stays below kGlyphWidth. The range
        // check must come first, since a px of -1 could round to column 0 and smear ink outside
        // the box.
        const int gx = px * BitmapFont::kGlyphWidth / box.w;
        const int gy = py * BitmapFont::kGlyphHeight / box.h;
        return BitmapFont::ink(c, gx, gy);
    };
    // Runs one pixel past the box on all sides, where the outline of ink at the box's edge falls.
    for (int py = -1; py <= box.h; ++py)
        for (int px = -1; px <= box.w; ++px) {
            if (inkAt(px, py)) {
                blend(box.x + px, box.y + py, color);
                continue;
            }
            if (outline.a == 0)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = inkAt(px + dx, py + dy);
            if (near)
                blend(box.x + px, box.y + py, outline);
        }
}

void Canvas::fillPolygon(const std::vector<Pt>& pts, Rgba color)
{
    if (pts.size() < 3)
        return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fillDistance(*this, x0, y0, x1, y1, color, [&](float x, float y) {
        // Even-odd inside test, distance to the nearest edge.
        bool inside = false;
        float d2 = 1e18f;
        // j starts at the last point, so the polygon closes without the first point being
        // repeated.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt& a = pts[i];
            const Pt& b = pts[j];
            // Only edges with ends on different sides of y count, so a horizontal edge never
            // reaches the division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            d2 = std::min(d2, segmentDistance2({x, y}, a, b));
        }
        const float d = std::sqrt(d2);
        return inside ? -d : d;
    });
}

void Canvas::fillEllipse(Pt c, float rx, float ry, Rgba color)
{
    if (rx <= 0 || ry <= 0)
        return;
    fillDistance(*this, c.x - rx, c.y - ry, c.x + rx, c.y + ry, color, [&](float x, float y) {
        const float nx = (x - c.x) / rx, ny = (y - c.y) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
    });
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, Rgba color)
{
    if (w <= 0 || h <= 0)
        return;
    const float hw = w * 0.5f, hh = h * 0.5f, cx = x + hw, cy = y + hh;
    // A radius above half the shorter side would turn the inner box inside out: 40 x 10 with
    // radius 20 uses 5.
    const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
    fillDistance(*this, x, y, x + w, y + h, color, [&](float px, float py) {
        const float qx = std::fabs(px - cx) - (hw - r), qy = std::fabs(py - cy) - (hh - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Canvas::strokeCircle(Pt c, float r, float width, Rgba color)
{
    const float o = r + width * 0.5f;
    fillDistance(*this, c.x - o, c.y - o, c.x + o, c.y + o, color, [&](float x, float y) {
        const float d = std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y));
        // Radius 10 and width 4 cover the distances 8 to 12 from the centre.
        return std::fabs(d - r) - width * 0.5f;
    });
}

void Canvas::strokeLine(Pt a, Pt b, float width, Rgba color)
{
    const float o = width * 0.5f;
    fillDistance(*this, std::min(a.x, b.x) - o, std::min(a.y, b.y) - o, std::max(a.x, b.x) + o,
                 std::max(a.y, b.y) + o, color, [&](float x, float y) { return segmentDistance({x, y}, a, b) - o; });
}

void Canvas::multiplyAlpha(float factor)
{
    // A factor above 1 leaves the picture as it is. Colour bytes need no change, since alpha is
    // straight.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    for (std::size_t i = 3; i < m_pixels.size(); i += 4)
        m_pixels[i] = static_cast<std::uint8_t>(std::lround(m_pixels[i] * f));
}

void Canvas::blendMask(int x, int y, const std::uint8_t* mask, int w, int h, int pitch, Rgba color)
{
    for (int my = 0; my < h; ++my)
        for (int mx = 0; mx < w; ++mx) {
            // Rows are stepped by pitch, not w, so padding bytes are skipped; the signed index
            // also allows a negative pitch.
            const std::uint8_t m = mask[static_cast<std::ptrdiff_t>(my) * pitch + mx];
            if (m)
                blend(x + mx, y + my, color, m / 255.0f);
        }
}

int textWidth(std::string_view text)
{
    int n = 0;
    forEachCodePoint(text, [&](char32_t) { ++n; });
    // Three code points measure 3 * kAdvance - 1, one column less than drawText moves its pen at
    // scale 1.
    return n == 0 ? 0 : n * BitmapFont::kAdvance - 1;
}

} // namespace assetgen
