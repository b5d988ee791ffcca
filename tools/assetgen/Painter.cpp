#include "tools/assetgen/Painter.hpp"

#include "engine/Utf8.hpp"

#include "tools/assetgen/BitmapFont.hpp"
#include "tools/assetgen/Hash.hpp"
#include "tools/assetgen/TileMapWriter.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Rgb hsv(double hue, double s, double v)
{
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
    const double m = v - c;
    const auto byte = [](double f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0, 1.0) * 255)); };
    return {byte(r + m), byte(g + m), byte(b + m)};
}

Rgb darker(Rgb c, double f)
{
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f)};
}

bool light(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 140; }

/// The number of leading code points of `s` whose text width fits `width`.
std::string fitted(std::string_view s, int width)
{
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        engine::utf8::next(s, i);
        const std::string next = out + std::string(s.substr(start, i - start));
        if (textWidth(next) > width)
            break;
        out = next;
    }
    return out;
}

} // namespace

Rgb Painter::colorOf(const std::optional<Rgb>& hint, std::string_view name)
{
    if (hint)
        return *hint;
    const std::uint64_t h = fnv1a(name);
    return hsv(static_cast<double>(h % 360), 0.45 + 0.3 * ((h >> 16) % 100) / 100.0,
               0.65 + 0.3 * ((h >> 32) % 100) / 100.0);
}

std::string Painter::shortName(std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const auto dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

void Painter::paintLabelled(Canvas& canvas, Box box, Shape shape, Rgb fill, std::string_view name)
{
    if (shape == Shape::None)
        return;
    const Rgb edge = darker(fill, 0.6);
    const int border = std::clamp(std::min(box.w, box.h) / 24, 1, 6);
    canvas.fillShape(box, shape, fill, edge, border);

    // Keep the text inside round outlines: the inscribed box of an ellipse is ~0.7 of it.
    const bool round = shape == Shape::Circle || shape == Shape::Diamond;
    const double inset = round ? (shape == Shape::Circle ? 0.7 : 0.5) : 1.0;
    const int pad = border + 1;
    const int aw = static_cast<int>(box.w * inset) - 2 * pad;
    const int ah = static_cast<int>(box.h * inset) - 2 * pad;
    if (aw < BitmapFont::kGlyphWidth || ah < BitmapFont::kGlyphHeight)
        return;
    const Rgb ink = shape == Shape::Frame ? edge : (light(fill) ? Rgb{32, 32, 32} : Rgb{255, 255, 255});
    const Rgba color{ink.r, ink.g, ink.b, 255};

    const std::string text = fitted(name, aw);
    if (text.empty())
        return;
    const int w1 = textWidth(text);
    // Large enough to read from afar, never more than 40% of the height.
    const int scale = std::clamp(std::min(aw / w1, static_cast<int>(ah * 0.4) / BitmapFont::kGlyphHeight), 1, 12);
    const std::string size = std::to_string(box.w) + "x" + std::to_string(box.h);
    const int scale2 = std::max(1, scale / 2);
    const int h1 = BitmapFont::kGlyphHeight * scale;
    const int h2 = BitmapFont::kGlyphHeight * scale2;
    const int gap = std::max(1, scale);
    const bool withSize = h1 + gap + h2 <= ah && textWidth(size) * scale2 <= aw;
    const int total = withSize ? h1 + gap + h2 : h1;
    const int top = box.y + (box.h - total) / 2;
    canvas.drawText(text, box.x + (box.w - w1 * scale) / 2, top, scale, color);
    if (withSize)
        canvas.drawText(size, box.x + (box.w - textWidth(size) * scale2) / 2, top + h1 + gap, scale2, color);
}

Canvas Painter::picture(const ManifestEntry& e)
{
    Canvas c(e.width, e.height);
    paintLabelled(c, {0, 0, e.width, e.height}, e.shape, colorOf(e.color, e.name), shortName(e.name));
    return c;
}

Canvas Painter::digitStrip(const ManifestEntry& e)
{
    Canvas c(e.width, e.height);
    const Rgb fill = e.color ? *e.color : Rgb{255, 255, 255};
    const Rgba ink{fill.r, fill.g, fill.b, 255};
    const Rgb dark = darker(fill, 0.25);
    const int cols = e.width / e.cellWidth;
    const int rows = e.height / e.cellHeight;
    // A tenth of the cell (at least a pixel) on each side leaves room for the outline.
    const int ix = std::max(1, e.cellWidth / 10), iy = std::max(1, e.cellHeight / 10);
    const bool outline = e.cellWidth >= 6 && e.cellHeight >= 8;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col) {
            const int code = e.firstChar + r * cols + col;
            if (code > 126)
                return c;
            const Box cell{col * e.cellWidth + ix, r * e.cellHeight + iy, e.cellWidth - 2 * ix, e.cellHeight - 2 * iy};
            c.drawGlyph(static_cast<char32_t>(code), cell, ink,
                        outline ? Rgba{dark.r, dark.g, dark.b, 255} : Rgba{0, 0, 0, 0});
        }
    return c;
}

Canvas Painter::atlasTexture(const ManifestEntry& e)
{
    Canvas c(e.width, e.height);
    for (const AtlasFrame& f : e.frames)
        paintLabelled(c, {f.x, f.y, f.w, f.h}, e.shape, colorOf(e.color, f.name), shortName(f.name));
    return c;
}

Canvas Painter::tileSet(const ManifestEntry& e)
{
    Canvas c(e.tileWidth * TileMapWriter::kTiles, e.tileHeight);
    const Rgb base = colorOf(e.color, e.name);
    static constexpr double kShades[TileMapWriter::kTiles] = {0.55, 0.45, 0.7, 0.35};
    for (int i = 0; i < TileMapWriter::kTiles; ++i) {
        const Rgb fill = darker(base, kShades[i]);
        c.fillShape({i * e.tileWidth, 0, e.tileWidth, e.tileHeight}, Shape::Rect, fill, darker(fill, 0.8),
                    e.tileWidth >= 8 ? 1 : 0);
    }
    return c;
}

} // namespace assetgen
