#pragma once
// Placeholder art: every picture the package holds, drawn from its manifest
// entry. Each is a recognisable shape in the asset's colour with its short
// name (and size, when there is room) written on it.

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

    [[nodiscard]] static Canvas picture(const ManifestEntry& e);
    /// Transparent cells, each with its character (first, first+1, ...) row-major.
    [[nodiscard]] static Canvas digitStrip(const ManifestEntry& e);
    /// Transparent texture, each frame drawn in its rectangle and labelled.
    [[nodiscard]] static Canvas atlasTexture(const ManifestEntry& e);
    /// The tile set of a map: TileMapWriter::kTiles tiles in one row.
    [[nodiscard]] static Canvas tileSet(const ManifestEntry& e);

    /// Draws `shape` in `box` of `canvas` with the label `name` (and "WxH" below when it fits).
    static void paintLabelled(Canvas& canvas, Box box, Shape shape, Rgb fill, std::string_view name);
};

} // namespace assetgen
