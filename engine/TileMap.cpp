/*
 * Loads a tile map in the constructor and draws its visible layers, one quad for each filled cell
 * that has a usable tileset. load() turns the TmxReader result into the node's own tilesets and
 * layers, which draw() and gid() then read. Stored cells keep their flip bits: gid() masks them
 * off, while draw() turns them into quad flips.
 */
#include "engine/TileMap.hpp"

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/TmxReader.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::uint32_t kFlipH = TmxReader::kFlipH;
constexpr std::uint32_t kFlipV = TmxReader::kFlipV;
constexpr std::uint32_t kGidMask = TmxReader::kGidMask;

// Keeps the slash so a file name can be appended directly: "maps/a.tmx" gives "maps/", and a bare
// name gives an empty string.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

TileMap::TileMap(const std::string& tmx) : m_path(tmx)
{
    // Must run before the size is set, since it fills in m_width, m_height and m_tile.
    m_loaded = load();
    if (m_loaded)
        setContentSize({static_cast<float>(m_width) * m_tile.width, static_cast<float>(m_height) * m_tile.height});
    else
        setContentSize(Assets::placeholderSize(tmx));
}

TileMap* TileMap::make(const std::string& tmx) { return engine::make<TileMap>(tmx); }

// Both failures return before any map member is set, so a failed map has no layers and gid() gives
// 0 everywhere.
bool TileMap::load()
{
    const auto bytes = Files::readAll(m_path);
    if (!bytes) {
        Assets::reportMissing(m_path, "tile map", Assets::placeholderSize(m_path));
        return false;
    }
    std::string error;
    auto map = TmxReader::read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!map) {
        Assets::reportUnreadable(m_path, "tile map", error, Assets::placeholderSize(m_path));
        return false;
    }
    m_width = map->width;
    m_height = map->height;
    m_tile = {static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight)};
    const std::string folder = folderOf(m_path);
    for (const TmxTileset& s : map->tilesets) {
        Tileset t;
        t.firstGid = s.firstGid;
        t.tileW = static_cast<float>(s.tileWidth);
        t.tileH = static_cast<float>(s.tileHeight);
        t.spacing = static_cast<float>(s.spacing);
        t.margin = static_cast<float>(s.margin);
        if (!s.image.empty()) {
            // Image names are relative to the map's folder. The size declared in the map is only
            // the hint for a missing picture.
            t.texture = TextureCache::get(folder + s.image, {static_cast<float>(s.imageWidth), static_cast<float>(s.imageHeight)});
            t.columns = s.columns;
            // Tile width and spacing are at least 1 and 0, so the step is never zero.
            const int w = static_cast<int>(t.texture->pixelSize().width);
            // The last column has no spacing after it, so one spacing is added back: width 72,
            // margin 1, spacing 2 and tile width 16 give (72 - 2 + 2) / 18 = 4. Large margins can
            // make this negative, hence the floor of 0, which draw() skips.
            if (t.columns <= 0)
                t.columns = std::max(0, (w - 2 * s.margin + s.spacing) / (s.tileWidth + s.spacing));
        }
        m_tilesets.push_back(t);
    }
    for (TmxLayer& s : map->layers) {
        Layer l;
        l.name = s.name;
        l.visible = s.visible;
        // Rounds to nearest: 0.5 becomes 128. The reader has already clamped the value to 0..1.
        l.opacity = static_cast<std::uint8_t>(s.opacity * 255 + 0.5f);
        l.gids = std::move(s.gids); // up to millions of cells: moved, not copied
        m_layers.push_back(std::move(l));
    }
    return true;
}

std::uint32_t TileMap::gid(std::size_t layer, int x, int y) const
{
    // These checks keep the index below in range, as each layer holds exactly width x height
    // cells.
    if (layer >= m_layers.size() || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_layers[layer].gids[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                static_cast<std::size_t>(x)] & kGidMask;
}

void TileMap::draw(DrawList& out, const Affine& world)
{
    if (!m_loaded || m_tilesets.empty())
        return;
    for (const Layer& layer : m_layers) {
        if (!layer.visible)
            continue;
        // Node and layer opacity multiply: 128 and 128 give 16384 / 255, cut to 64.
        const std::uint8_t alpha = static_cast<std::uint8_t>(opacity() * layer.opacity / 255);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const std::uint32_t raw =
                    layer.gids[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
                const std::uint32_t g = raw & kGidMask;
                if (g == 0)
                    continue;
                const Tileset* ts = nullptr;
                // The reader sorts tilesets by firstGid, so the last match owns the tile. With
                // first ids 1 and 101, tile 150 belongs to the second as local tile 49; in 10
                // columns that is column 9, row 4.
                for (const Tileset& t : m_tilesets)
                    if (t.firstGid <= g)
                        ts = &t;
                // Covers an id below the first tileset, a tileset without an image, and zero
                // columns, which would divide by zero below.
                if (!ts || !ts->texture || ts->columns <= 0)
                    continue;
                const std::uint32_t local = g - ts->firstGid;
                const float col = static_cast<float>(local % static_cast<std::uint32_t>(ts->columns));
                const float row = static_cast<float>(local / static_cast<std::uint32_t>(ts->columns));
                DrawCommand& q = out.add(DrawKind::Quad);
                q.world = world;
                // Each step covers a tile and its spacing: with margin 1, spacing 2 and tile width
                // 16, column 9 starts at 1 + 9 * 18 = 163.
                q.source = {ts->texture,
                            {ts->margin + col * (ts->tileW + ts->spacing), ts->margin + row * (ts->tileH + ts->spacing),
                             ts->tileW, ts->tileH},
                            false};
                // Map rows run down while node y runs up: in a map 3 tiles high, row 0 lies at 2
                // tile heights. Position uses the map's grid but size the tileset's, so larger
                // tiles reach beyond their cell.
                q.dest = {static_cast<float>(x) * m_tile.width, static_cast<float>(m_height - 1 - y) * m_tile.height,
                          ts->tileW, ts->tileH};
                // Taken from raw, since g has lost the flip bits.
                q.flipX = (raw & kFlipH) != 0;
                q.flipY = (raw & kFlipV) != 0;
                q.color = {color().r, color().g, color().b, alpha};
                q.size = contentSize();
            }
        }
    }
}

void TileMap::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.texture = m_path;
}

} // namespace engine
