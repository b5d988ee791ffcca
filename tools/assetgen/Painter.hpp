#pragma once
// Placeholder art: every picture the package holds, drawn from its manifest
// entry by the role it plays (Roles): bevelled buttons, opaque panels,
// gauges, glyph icons, ship silhouettes, bright shots and drops, bursts,
// calm backgrounds, character silhouettes with their initial, translucent
// overlays. Words appear only where the entry gives a caption; the file's
// name is painted small in a corner only for a debug package (`names`).

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/Manifest.hpp"

#include <string>
#include <string_view>

namespace assetgen {

class Painter {
public:
    /// The colour hint, else a stable, fairly saturated colour hashed from `name`.
    [[nodiscard]] static Rgb colorOf(const std::optional<Rgb>& hint, std::string_view name);
    /// File name without folders and extension: "res/sprite/ui/btn_ok.png" -> "btn_ok".
    [[nodiscard]] static std::string shortName(std::string_view path);

    [[nodiscard]] static Canvas picture(const ManifestEntry& e, bool names = false);
    /// Transparent cells, each with its character (first, first+1, ...) row-major.
    [[nodiscard]] static Canvas digitStrip(const ManifestEntry& e);
    /// Transparent texture, each frame drawn in its rectangle by the entry's role.
    [[nodiscard]] static Canvas atlasTexture(const ManifestEntry& e, bool names = false);
    /// The tile set of a map: TileMapWriter::kTiles tiles in one row.
    [[nodiscard]] static Canvas tileSet(const ManifestEntry& e);

    /// Draws the entry's art for one picture or frame into `box`; `name` is
    /// the frame's (or file's) name, used for hashed colours, kinds and the
    /// debug corner label.
    static void paint(Canvas& canvas, Box box, const ManifestEntry& e, std::string_view name, bool names);
};

} // namespace assetgen
