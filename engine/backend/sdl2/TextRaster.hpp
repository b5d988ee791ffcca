#pragma once
// Composes a label picture from single-colour layers: shadow, then outline,
// then the text itself, each given as glyph coverage (0..255 a pixel). The
// result is straight-alpha RGBA, so anti-aliased edges keep their colour
// instead of darkening as a plain blit onto a transparent surface would.

#include "engine/backend/sdl2/RenderTypes.hpp"

#include <cstdint>
#include <vector>

namespace engine::sdl2 {

/// One byte of coverage a pixel, row-major, no padding.
struct CoverageMap {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> data;

    CoverageMap() = default;
    CoverageMap(int width, int height);
    [[nodiscard]] std::uint8_t at(int x, int y) const { return data[static_cast<std::size_t>(y * w + x)]; }
    /// Union (per-pixel maximum) with `src` placed at (x, y); parts outside are cut.
    void unite(const CoverageMap& src, int x, int y);
    /// Box blur of the given radius in pixels, two passes (close to a Gaussian);
    /// radius <= 0 leaves the map unchanged.
    void blur(int radius);
};

class TextRaster {
public:
    using Rgba = Rgba8;

    TextRaster(int width, int height);

    /// Paints `colour` through `coverage` placed at (x, y), straight-alpha "over".
    void paint(const CoverageMap& coverage, int x, int y, Rgba colour);

    [[nodiscard]] int width() const { return m_w; }
    [[nodiscard]] int height() const { return m_h; }
    /// Pixels as 0xAARRGGBB, row-major.
    [[nodiscard]] const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
    [[nodiscard]] Rgba at(int x, int y) const;

private:
    int m_w;                             //!< pixels
    int m_h;                             //!< pixels
    std::vector<std::uint32_t> m_pixels; //!< 0xAARRGGBB, straight alpha
};

} // namespace engine::sdl2
