#pragma once
// The simple symbols of icons, drops, overlays and effects: a key, a coin, a
// gem, a lock, a star, item kinds, menu symbols, bursts and rings. Each is a
// few anti-aliased shapes in a unit square, scaled into the largest square
// of its box, drawn in its colour over a dark rim so it reads on any ground.

#include "tools/assetgen/Canvas.hpp"

#include <string_view>

namespace assetgen {

class Glyphs {
public:
    /// Draws `glyph` (a name of Roles::kGlyphs) centred in `box`; false when
    /// the name is unknown (nothing drawn).
    static bool draw(Canvas& canvas, Box box, std::string_view glyph, Rgb color, bool rim = true);
};

} // namespace assetgen
