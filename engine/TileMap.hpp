#pragma once
// A tile map read from a TMX file (see TmxReader for what is accepted). A
// plain node: anchor (0,0), size = map tiles x tile size. A missing or
// refused map is an empty node sized by the manifest (else 64x64), logged
// once with the reason.

#include "engine/Node.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture;

class TileMap : public Node {
public:
    explicit TileMap(const std::string& tmx);
    [[nodiscard]] static TileMap* make(const std::string& tmx);

    [[nodiscard]] const std::string& path() const { return m_path; }
    /// Tiles across and down.
    [[nodiscard]] int mapWidth() const { return m_width; }
    [[nodiscard]] int mapHeight() const { return m_height; }
    /// One tile, pixels.
    [[nodiscard]] Size tileSize() const { return m_tile; }
    [[nodiscard]] std::size_t layerCount() const { return m_layers.size(); }
    /// The global tile id at (x, y) of a layer (row 0 at the top; 0 = empty).
    [[nodiscard]] std::uint32_t gid(std::size_t layer, int x, int y) const;
    [[nodiscard]] bool loaded() const { return m_loaded; }

    [[nodiscard]] const char* kind() const override { return "TileMap"; }
    void describe(NodeDescription& d) const override;
    void draw(DrawList& out, const Affine& world) override;

private:
    struct Tileset {
        std::uint32_t firstGid = 1;
        Texture* texture = nullptr;
        float tileW = 0, tileH = 0, spacing = 0, margin = 0;
        int columns = 0;
    };
    struct Layer {
        std::string name;
        bool visible = true;
        std::uint8_t opacity = 255;
        std::vector<std::uint32_t> gids; //!< row-major from the top row
    };
    bool load();

    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    Size m_tile;
    std::vector<Tileset> m_tilesets;
    std::vector<Layer> m_layers;
    bool m_loaded = false;
};

} // namespace engine
