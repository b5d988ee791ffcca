#pragma once
// Label measurement from the font files themselves, shared by both backends
// so that a node tree measured headless has the sizes the window draws.
//
// A line's width is the sum of its glyphs' advances read unhinted from the
// font (FreeType, font units scaled by size / units per em): the same on
// every machine and at every window scale. No kerning. A code point the font
// has no glyph for takes the width of the font's missing-glyph box and is
// logged once per font and code point. Faces are opened once per file and
// kept; a file that cannot be read as a font is remembered as such.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    FontMetrics() = delete;

    /// Width in points of one line of UTF-8 text (no line breaks inside) set
    /// in the font file at `path` at `size` points; nothing when the file is
    /// missing or not a font.
    [[nodiscard]] static std::optional<float> width(const std::string& path, float size, std::string_view utf8);

    /// Whether the font file at `path` has a glyph for `c`; nothing when the
    /// file is missing or not a font. Logs nothing.
    [[nodiscard]] static std::optional<bool> hasGlyph(const std::string& path, char32_t c);
};

} // namespace engine
