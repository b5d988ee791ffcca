#pragma once
// The one rule of line breaking and measurement of label text. Labels use it
// with the current backend's text metric (the font file's advances, see
// FontMetrics; line height 1.2 x size), the window's text painter with the
// same metric, so a label breaks the same way wherever it is measured.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::size_t begin = 0;  //!< byte offset in the text
    std::size_t length = 0; //!< bytes
    float width = 0;        //!< points
};

class TextLayout {
public:
    TextLayout() = delete;

    /// Width of a piece of UTF-8 text without line breaks, in points.
    using Measure = std::function<float(std::string_view)>;

    /// Splits at '\n', then wraps each paragraph to `wrapWidth` (0: no wrap).
    /// A paragraph that fits is one line as it is. Else a line breaks at its
    /// last space that still fits, or at the space just past it; the spaces
    /// of the break belong to no line. A word longer than the width breaks
    /// between code points (at least one code point a line). No line is made
    /// of spaces alone. An empty text has no lines; "a\n" has two.
    [[nodiscard]] static std::vector<TextLine> lines(std::string_view text, float wrapWidth, const Measure& measure);
    /// The same with the current backend's metric for a font and size.
    [[nodiscard]] static std::vector<TextLine> lines(std::string_view text, std::string_view font, float size,
                                                     float wrapWidth);
};

} // namespace engine
