#pragma once
// Line breaking and measurement of label text, through the current backend's
// text metric (headless: 0.5 x size per printable ASCII code point, else 1.0 x
// size; line height 1.2 x size). Shared by every backend, so a label breaks
// the same way wherever it is measured.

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
    /// Splits at '\n', then wraps each paragraph to `wrapWidth` (0: no wrap):
    /// a line breaks at its last space that still fits (the space is
    /// dropped); a word longer than the width breaks between code points
    /// (at least one code point a line). An empty text has no lines.
    [[nodiscard]] static std::vector<TextLine> lines(std::string_view text, std::string_view font, float size,
                                                     float wrapWidth);
};

} // namespace engine
