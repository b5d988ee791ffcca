/*
 * Writes a Tiled map as XML text, with one ground layer whose cells are filled by rule. tmx()
 * derives the grid from the picture and tile sizes, describes the tile set image, then asks
 * tileAt() for each cell. Tile choice depends only on the map name and the position, so repeated
 * runs give identical files.
 */
#include "tools/assetgen/TileMapWriter.hpp"

#include "tools/assetgen/AtlasWriter.hpp"
#include "tools/assetgen/Hash.hpp"

namespace assetgen {

namespace {

std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Returns ids 1 to 4, counted from the tile set's firstgid of 1. Roughly one cell in eleven gets 3
// or 4, picked by higher hash bits; the rest form a checkerboard, so (2,3) gives 2.
int TileMapWriter::tileAt(const ManifestEntry& map, int x, int y)
{
    const std::uint64_t h = fnv1a(map.name + ':' + std::to_string(x) + ',' + std::to_string(y));
    if (h % 11 == 0)
        return 3 + static_cast<int>((h >> 8) % 2);
    return 1 + ((x + y) & 1);
}

std::string TileMapWriter::tmx(const ManifestEntry& map)
{
    // Integer division drops a partial tile: 100 pixels at 32 make 3 columns. Tile sizes must not
    // be zero.
    const int cols = map.width / map.tileWidth;
    const int rows = map.height / map.tileHeight;
    const std::string tw = std::to_string(map.tileWidth), th = std::to_string(map.tileHeight);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
           std::to_string(cols) + "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" + tw +
           "\" tileheight=\"" + th + "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n";
    out += " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"" + tw + "\" tileheight=\"" + th +
           "\" tilecount=\"" + std::to_string(kTiles) + "\" columns=\"" + std::to_string(kTiles) + "\">\n";
    // Only the file name is written, and TMX resolves it relative to the map, so the image belongs
    // in the same folder.
    out += "  <image source=\"" + xmlEscape(baseName(map.tileSetImage())) + "\" width=\"" +
           std::to_string(map.tileWidth * kTiles) + "\" height=\"" + th + "\"/>\n";
    out += " </tileset>\n";
    out += " <layer id=\"1\" name=\"ground\" width=\"" + std::to_string(cols) + "\" height=\"" +
           std::to_string(rows) + "\">\n";
    out += "  <data encoding=\"csv\">\n";
    out.reserve(out.size() + static_cast<std::size_t>(cols) * rows * 2 + 64);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Works for single-digit ids only.
            out += static_cast<char>('0' + tileAt(map, x, y));
            // Every cell but the very last is followed by a comma, also at row ends: "1,2," then
            // "2,1".
            if (x + 1 < cols || y + 1 < rows)
                out += ',';
        }
        out += '\n';
    }
    out += "</data>\n";
    out += " </layer>\n";
    out += "</map>\n";
    return out;
}

} // namespace assetgen
