#pragma once
// Words on pictures (button captions, banners, portrait initials), set with
// FreeType in the source of the package's extra-bold gothic, so the
// placeholder art speaks the game's language. Each call opens its own
// FreeType library: the generator paints on several threads and a library is
// not shared safely.

#include "tools/assetgen/Canvas.hpp"

#include <string>
#include <string_view>

namespace assetgen {

class CaptionFont {
public:
    /// The font file captions are set in (the source of the package's
    /// extra-bold gothic) and the index of its face in it, -1 when missing.
    [[nodiscard]] static std::string sourcePath();
    [[nodiscard]] static int sourceFace();

    /// Sets `utf8` centred in `box`, as large as fits (at most `maxHeight`
    /// of the box's height a line), in `ink` over an `outline` rim of
    /// `outlineWidth` pixels (none when 0). A caption too long for one line
    /// at a readable size breaks at its middle space. Throws
    /// std::runtime_error when the font cannot be read.
    static void draw(Canvas& canvas, Box box, std::string_view utf8, Rgba ink, Rgba outline, int outlineWidth,
                     float maxHeight = 0.6f);
};

} // namespace assetgen
