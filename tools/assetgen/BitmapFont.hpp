#pragma once
// A 5 x 7 pixel font of printable ASCII, embedded so the generator needs no
// font file to write names and digits onto its pictures.

#include <array>
#include <cstdint>

namespace assetgen {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;  //!< pixels of ink per glyph, columns
    static constexpr int kGlyphHeight = 7; //!< pixels of ink per glyph, rows
    static constexpr int kAdvance = 6;     //!< glyph plus one column of spacing
    static constexpr int kLineHeight = 8;  //!< glyph plus one row of spacing

    /// Rows of one glyph, top first; bit 4 is the leftmost column. Characters
    /// outside printable ASCII give the glyph of '?'.
    [[nodiscard]] static const std::array<std::uint8_t, kGlyphHeight>& glyph(char32_t c);

    /// True where the glyph of `c` has ink at column x (0..4), row y (0..6, top first).
    [[nodiscard]] static bool ink(char32_t c, int x, int y)
    {
        return (glyph(c)[static_cast<std::size_t>(y)] >> (kGlyphWidth - 1 - x)) & 1u;
    }
};

} // namespace assetgen
