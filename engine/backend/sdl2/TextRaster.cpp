/*
 * Merges glyph coverage into maps, softens them by blurring and lays single colours through them
 * onto a pixel raster. unite() and paint() clip to their destination, so a layer may hang over any
 * edge; the at() readers do no such check. Layers must be painted from back to front, since each
 * one goes over what is already there.
 */
#include "engine/backend/sdl2/TextRaster.hpp"

#include <algorithm>

namespace engine::sdl2 {

CoverageMap::CoverageMap(int width, int height)
    : w(std::max(width, 0)), h(std::max(height, 0)), data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0)
{
}

void CoverageMap::unite(const CoverageMap& src, int x, int y)
{
    // Clipping is in destination coordinates: x = -3 starts at source column 3, and no overlap
    // leaves the loops empty.
    const int x0 = std::max(0, x), x1 = std::min(w, x + src.w);
    const int y0 = std::max(0, y), y1 = std::min(h, y + src.h);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            std::uint8_t& d = data[static_cast<std::size_t>(yy * w + xx)];
            // The maximum keeps overlapping soft edges from adding up and cannot overflow a byte.
            d = std::max(d, src.at(xx - x, yy - y));
        }
    }
}

namespace {

// One running-sum box pass along rows (stride 1) or columns (stride w).
void boxPass(std::vector<std::uint8_t>& v, int lines, int length, int step, int lineStep, int radius)
{
    // Results overwrite v in place, while the running sum still has to subtract the original
    // values.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
    const int span = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const int base = l * lineStep;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(base + i * step)];
        int sum = 0;
        // The window around element 0. Positions outside the line count as zero and the divisor
        // stays span, so coverage fades at the map's edges.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            // Rounded to nearest: radius 1 over 0, 255, 0 gives (255 + 1) / 3 = 85 in all three
            // places.
            v[static_cast<std::size_t>(base + i * step)] = static_cast<std::uint8_t>((sum + span / 2) / span);
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0)
                sum -= line[static_cast<std::size_t>(out)];
            if (in < length)
                sum += line[static_cast<std::size_t>(in)];
        }
    }
}

} // namespace

void CoverageMap::blur(int radius)
{
    if (radius <= 0 || w == 0 || h == 0)
        return;
    // Two passes spread coverage up to 2 * radius pixels each way; whatever would pass the map's
    // edge is lost, so the map needs that margin.
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(data, h, w, 1, w, radius);
        boxPass(data, w, h, w, 1, radius);
    }
}

TextRaster::TextRaster(int width, int height)
    : m_w(std::max(width, 0)), m_h(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_h), 0)
{
}

void TextRaster::paint(const CoverageMap& coverage, int x, int y, Rgba c)
{
    const int x0 = std::max(0, x), x1 = std::min(m_w, x + coverage.w);
    const int y0 = std::max(0, y), y1 = std::min(m_h, y + coverage.h);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            const int sa = coverage.at(xx - x, yy - y) * c.a;  // 0..255*255
            if (sa == 0)
                continue;
            std::uint32_t& px = m_pixels[static_cast<std::size_t>(yy * m_w + xx)];
            const int da = static_cast<int>(px >> 24);
            // out = src + dst*(1-srcA), in units of 255*255 for alpha.
            const int oa = sa + da * (255 * 255 - sa) / 255;  // 0..255*255
            auto channel = [&](int s, int shift) {
                const int d = static_cast<int>((px >> shift) & 0xFF);
                // Each colour is weighted by its own alpha and divided by the joint one, which
                // keeps the result straight. The product d * da * 255 * 255 can pass 32 bits,
                // hence long long. oa is at least sa, which is not zero here.
                const long long num = static_cast<long long>(s) * sa + static_cast<long long>(d) * da * (255 * 255 - sa) / 255;
                return static_cast<std::uint32_t>((num + oa / 2) / oa);
            };
            const std::uint32_t r = channel(c.r, 16), g = channel(c.g, 8), b = channel(c.b, 0);
            // Half-transparent paint (sa = 255 * 128) over an opaque pixel gives oa = 255 * 255,
            // so alpha stays 255.
            const auto a = static_cast<std::uint32_t>((oa + 127) / 255);
            px = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

TextRaster::Rgba TextRaster::at(int x, int y) const
{
    const std::uint32_t px = m_pixels[static_cast<std::size_t>(y * m_w + x)];
    return {static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(px >> 8), static_cast<std::uint8_t>(px),
            static_cast<std::uint8_t>(px >> 24)};
}

} // namespace engine::sdl2
