#pragma once
// The contents of a TMX tile map file, checked: an orthogonal, finite map
// with tilesets of one image each and tile layers in CSV, XML or base64
// (plain, zlib or gzip) form. Every number is read whole and in range; the
// map's size is capped before anything is allocated; image names must stay
// inside the map's folder. Anything else is refused with the reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TmxTileset {
    std::uint32_t firstGid = 1;
    std::string image;          //!< relative to the map's folder
    int imageWidth = 0;         //!< as the file states (0: not stated)
    int imageHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int columns = 0;            //!< 0: from the image width
};

struct TmxLayer {
    std::string name;
    bool visible = true;
    float opacity = 1;          //!< 0..1
    std::vector<std::uint32_t> gids; //!< row-major from the top row, flip bits kept
};

struct TmxMap {
    int width = 0;              //!< tiles
    int height = 0;
    int tileWidth = 0;          //!< pixels
    int tileHeight = 0;
    std::vector<TmxTileset> tilesets; //!< sorted by firstGid
    std::vector<TmxLayer> layers;
};

class TmxReader {
public:
    TmxReader() = delete;

    static constexpr int kMaxSide = 4096;                      //!< tiles across or down
    static constexpr std::size_t kMaxTiles = std::size_t{1} << 22; //!< cells over all layers
    static constexpr int kMaxTilePixels = 4096;                //!< a tile's side
    static constexpr std::size_t kMaxTilesets = 256;

    static constexpr std::uint32_t kFlipH = 0x80000000u;
    static constexpr std::uint32_t kFlipV = 0x40000000u;
    static constexpr std::uint32_t kFlipD = 0x20000000u;
    static constexpr std::uint32_t kRotateHex = 0x10000000u;
    static constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

    /// The map in `text`, or nothing with the reason in `error`.
    [[nodiscard]] static std::optional<TmxMap> read(std::string_view text, std::string& error);
};

} // namespace engine
