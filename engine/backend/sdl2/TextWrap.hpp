#pragma once
// Line breaking of label text against a measured width. The measure is a
// parameter, so the SDL font and the tests' fixed metric share one rule:
// '\n' always breaks; a line that would pass the wrap width breaks at its
// last space (the space is dropped), and a word longer than the width breaks
// between code points, at least one code point a line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl2 {

class TextWrap {
public:
    /// Width of a piece of UTF-8 text in points.
    using Measure = std::function<float(std::string_view)>;

    /// The lines of `text`; wrapWidth <= 0 breaks only at '\n'. An empty text
    /// is one empty line. Invalid UTF-8 bytes count as one code point each.
    [[nodiscard]] static std::vector<std::string> lines(std::string_view text, float wrapWidth,
                                                        const Measure& measure);

    /// Byte length of the UTF-8 sequence starting at text[i] (1 for a bad byte).
    [[nodiscard]] static std::size_t codePointLength(std::string_view text, std::size_t i);
};

} // namespace engine::sdl2
