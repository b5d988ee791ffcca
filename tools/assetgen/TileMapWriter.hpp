#pragma once
// Tile maps in TMX form: one orthogonal CSV layer over a generated
// four-tile set whose image sits beside the map.

#include "tools/assetgen/Manifest.hpp"

#include <string>

namespace assetgen {

class TileMapWriter {
public:
    static constexpr int kTiles = 4; //!< tiles in the generated set, in one row

    [[nodiscard]] static std::string tmx(const ManifestEntry& map);

    /// The tile (1..kTiles) at column x, row y (top first): a checkerboard of
    /// the first two with the others sprinkled by a hash, so scrolling shows.
    [[nodiscard]] static int tileAt(const ManifestEntry& map, int x, int y);
};

} // namespace assetgen
