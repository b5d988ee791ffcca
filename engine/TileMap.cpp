#include "engine/TileMap.hpp"

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/NodeDescription.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Xml.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::uint32_t kFlipH = 0x80000000u;
constexpr std::uint32_t kFlipV = 0x40000000u;
constexpr std::uint32_t kFlipD = 0x20000000u;
constexpr std::uint32_t kGidMask = ~(kFlipH | kFlipV | kFlipD);

int intAttr(const XmlElement& e, std::string_view key, int fallback = 0)
{
    const std::string* v = e.attribute(key);
    return v ? std::atoi(v->c_str()) : fallback;
}

bool decodeBase64(std::string_view in, std::vector<unsigned char>& out)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    unsigned buffer = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=' )
            break;
        const int v = value(c);
        if (v < 0) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
                continue;
            return false;
        }
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

TileMap::TileMap(const std::string& tmx) : m_path(tmx)
{
    m_loaded = load();
    if (m_loaded) {
        setContentSize({static_cast<float>(m_width) * m_tile.width, static_cast<float>(m_height) * m_tile.height});
    } else {
        const Size s = Assets::placeholderSize(tmx);
        Assets::reportMissing(tmx, "tile map", s);
        setContentSize(s);
    }
}

TileMap* TileMap::make(const std::string& tmx) { return engine::make<TileMap>(tmx); }

bool TileMap::load()
{
    const auto bytes = Files::readAll(m_path);
    if (!bytes)
        return false;
    std::string error;
    const auto root = Xml::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
    if (!root || root->name != "map") {
        Log::write(LogLevel::Warn, "engine", "unreadable tile map " + m_path + (error.empty() ? "" : ": " + error));
        return false;
    }
    m_width = intAttr(*root, "width");
    m_height = intAttr(*root, "height");
    m_tile = {static_cast<float>(intAttr(*root, "tilewidth")), static_cast<float>(intAttr(*root, "tileheight"))};
    if (m_width <= 0 || m_height <= 0 || m_tile.empty()) {
        Log::write(LogLevel::Warn, "engine", "tile map without a size: " + m_path);
        return false;
    }
    const std::string folder = folderOf(m_path);
    for (const XmlElement& e : root->children) {
        if (e.name == "tileset") {
            Tileset t;
            t.firstGid = static_cast<std::uint32_t>(intAttr(e, "firstgid", 1));
            t.tileW = static_cast<float>(intAttr(e, "tilewidth", static_cast<int>(m_tile.width)));
            t.tileH = static_cast<float>(intAttr(e, "tileheight", static_cast<int>(m_tile.height)));
            t.spacing = static_cast<float>(intAttr(e, "spacing"));
            t.margin = static_cast<float>(intAttr(e, "margin"));
            if (const XmlElement* img = e.child("image"); img && img->attribute("source")) {
                t.texture = TextureCache::get(folder + *img->attribute("source"),
                                              {static_cast<float>(intAttr(*img, "width")),
                                               static_cast<float>(intAttr(*img, "height"))});
                const float w = t.texture->pixelSize().width;
                t.columns = intAttr(e, "columns", 0);
                if (t.columns <= 0 && t.tileW > 0)
                    t.columns = static_cast<int>((w - 2 * t.margin + t.spacing) / (t.tileW + t.spacing));
            }
            m_tilesets.push_back(t);
        } else if (e.name == "layer") {
            Layer l;
            if (const std::string* n = e.attribute("name"))
                l.name = *n;
            l.visible = intAttr(e, "visible", 1) != 0;
            if (const std::string* o = e.attribute("opacity"))
                l.opacity = static_cast<std::uint8_t>(std::clamp(std::atof(o->c_str()), 0.0, 1.0) * 255 + 0.5);
            const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
            l.gids.assign(count, 0);
            const XmlElement* data = e.child("data");
            if (data) {
                const std::string* enc = data->attribute("encoding");
                const std::string* comp = data->attribute("compression");
                std::size_t i = 0;
                if (enc && *enc == "csv") {
                    const char* p = data->text.c_str();
                    while (*p && i < count) {
                        char* end = nullptr;
                        const unsigned long v = std::strtoul(p, &end, 10);
                        if (end == p) {
                            ++p;
                            continue;
                        }
                        l.gids[i++] = static_cast<std::uint32_t>(v);
                        p = end;
                    }
                } else if (enc && *enc == "base64") {
                    std::vector<unsigned char> raw;
                    if (comp || !decodeBase64(data->text, raw)) {
                        Log::write(LogLevel::Warn, "engine", "tile map layer encoding not supported: " + m_path);
                    } else {
                        for (std::size_t k = 0; k + 3 < raw.size() && i < count; k += 4)
                            l.gids[i++] = raw[k] | (raw[k + 1] << 8) | (raw[k + 2] << 16) |
                                          (static_cast<std::uint32_t>(raw[k + 3]) << 24);
                    }
                } else {
                    for (const XmlElement& tile : data->children)
                        if (tile.name == "tile" && i < count)
                            l.gids[i++] = static_cast<std::uint32_t>(std::strtoul(
                                tile.attribute("gid") ? tile.attribute("gid")->c_str() : "0", nullptr, 10));
                }
            }
            m_layers.push_back(std::move(l));
        }
    }
    std::sort(m_tilesets.begin(), m_tilesets.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    return true;
}

std::uint32_t TileMap::gid(std::size_t layer, int x, int y) const
{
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
        const std::uint8_t alpha = static_cast<std::uint8_t>(opacity() * layer.opacity / 255);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const std::uint32_t raw =
                    layer.gids[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
                const std::uint32_t g = raw & kGidMask;
                if (g == 0)
                    continue;
                const Tileset* ts = nullptr;
                for (const Tileset& t : m_tilesets)
                    if (t.firstGid <= g)
                        ts = &t;
                if (!ts || !ts->texture || ts->columns <= 0)
                    continue;
                const std::uint32_t local = g - ts->firstGid;
                const float col = static_cast<float>(local % static_cast<std::uint32_t>(ts->columns));
                const float row = static_cast<float>(local / static_cast<std::uint32_t>(ts->columns));
                DrawCommand& q = out.add(DrawKind::Quad);
                q.world = world;
                q.source = {ts->texture,
                            {ts->margin + col * (ts->tileW + ts->spacing), ts->margin + row * (ts->tileH + ts->spacing),
                             ts->tileW, ts->tileH},
                            false};
                q.dest = {static_cast<float>(x) * m_tile.width, static_cast<float>(m_height - 1 - y) * m_tile.height,
                          ts->tileW, ts->tileH};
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
