#pragma once
// An RGBA picture in memory (straight alpha, rows top first) with the few
// drawing operations the placeholder art needs: anti-aliased shapes, bitmap
// text and stretched glyphs.

#include "tools/assetgen/Manifest.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0; //!< pixels, origin top-left
};

/// A point in pixels, origin top-left (pixel centres at +0.5).
struct Pt {
    float x = 0, y = 0;
};

class Canvas {
public:
    /// A fully transparent picture.
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    /// width * height * 4 bytes, R G B A.
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    [[nodiscard]] Rgba at(int x, int y) const;

    /// Fills `box` with `shape`: a vertical shade of `fill`, a `border`-wide
    /// rim of `edge`, smooth edges and transparency outside round outlines.
    /// Shape::Frame leaves the inside clear; Shape::None draws nothing.
    void fillShape(Box box, Shape shape, Rgb fill, Rgb edge, int border);

    /// Writes `text` (one line, ASCII; other code points as '?') from its
    /// top-left corner, each font pixel `scale` x `scale`.
    void drawText(std::string_view text, int x, int y, int scale, Rgba color);

    /// One glyph stretched to `box`, over a one-pixel `outline` when its alpha is non-zero.
    void drawGlyph(char32_t c, Box box, Rgba color, Rgba outline);

    /// Anti-aliased filled shapes in straight colour, blended over what is there.
    void fillPolygon(const std::vector<Pt>& points, Rgba color);
    void fillEllipse(Pt centre, float rx, float ry, Rgba color);
    void fillRoundRect(float x, float y, float w, float h, float radius, Rgba color);
    /// A circle's rim `width` pixels wide, centred on radius `r`.
    void strokeCircle(Pt centre, float r, float width, Rgba color);
    /// A straight stroke with round ends.
    void strokeLine(Pt a, Pt b, float width, Rgba color);

    /// Scales every pixel's alpha by `factor` (0..1).
    void multiplyAlpha(float factor);
    /// Blends an 8-bit coverage bitmap (`pitch` bytes a row) in `color` with its top-left at (x, y).
    void blendMask(int x, int y, const std::uint8_t* mask, int w, int h, int pitch, Rgba color);

    /// Source-over blend of one pixel; outside the picture does nothing.
    void blend(int x, int y, Rgba c, float coverage = 1.0f);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels; //!< straight alpha, 4 bytes a pixel
};

/// Pixel columns of `text` in the bitmap font at scale 1, spacing included.
[[nodiscard]] int textWidth(std::string_view text);

} // namespace assetgen
