/*
 * Turns TMX text into a TmxMap, or into a reason for refusing it. read() parses the XML, then
 * readMap() checks the root and walks its children in file order, passing them to readTileset()
 * and readLayerData(). They share one Reader, which checks attributes and records the failure; a
 * false result passes straight up to read(), which then returns no map.
 */
#include "engine/TmxReader.hpp"

#include "engine/Files.hpp"
#include "engine/Xml.hpp"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Reading stops at the first fault; its reason is the one reported.
class Reader {
public:
    // Keeps a reference to the caller's string, which must outlive the reader and start empty, or
    // fail() would keep the old text.
    explicit Reader(std::string& error) : m_error(error) {}

    // The result is false in every case, so callers can report and return in one statement.
    bool fail(std::string why)
    {
        if (m_error.empty())
            m_error = std::move(why);
        return false;
    }

    /// An optional whole-number attribute in [lo, hi].
    template <class Int>
    bool number(const XmlElement& e, std::string_view key, Int& out, Int lo, Int hi)
    {
        const std::string* v = e.attribute(key);
        // An absent attribute leaves out as it was, so callers must put the default there first.
        if (!v)
            return true;
        Int parsed{};
        const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), parsed);
        // The whole value must be consumed: "12px", " 5" and "+5" are refused, as is a number too
        // large for Int. On failure out is unchanged.
        if (v->empty() || ec != std::errc() || end != v->data() + v->size() || parsed < lo || parsed > hi)
            return fail("<" + e.name + "> " + std::string(key) + "=\"" + *v + "\" is not a number in " +
                        std::to_string(lo) + ".." + std::to_string(hi));
        out = parsed;
        return true;
    }

    template <class Int>
    bool required(const XmlElement& e, std::string_view key, Int& out, Int lo, Int hi)
    {
        // Needed because number() accepts an absent attribute.
        if (!e.attribute(key))
            return fail("<" + e.name + "> without " + std::string(key));
        return number(e, key, out, lo, hi);
    }

    bool opacity(const XmlElement& e, float& out)
    {
        const std::string* v = e.attribute("opacity");
        if (!v)
            return true;
        double parsed = 0;
        const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), parsed);
        // from_chars also reads "inf" and "nan", so finiteness is tested separately.
        if (v->empty() || ec != std::errc() || end != v->data() + v->size() || !std::isfinite(parsed))
            return fail("layer opacity \"" + *v + "\" is not a number");
        // Finite values out of range are clamped, not refused: 1.5 becomes 1.
        out = static_cast<float>(std::clamp(parsed, 0.0, 1.0));
        return true;
    }

private:
    std::string& m_error;
};

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict base64: whitespace anywhere, '=' only as the final padding.
bool decodeBase64(std::string_view in, std::vector<unsigned char>& out)
{
    std::uint32_t buffer = 0;
    int bits = 0, symbols = 0, padding = 0;
    for (char c : in) {
        if (isSpace(c))
            continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        const int v = base64Value(c);
        // Once padding has begun, only more '=' or whitespace may follow.
        if (v < 0 || padding > 0)
            return false;
        ++symbols;
        // Only the lowest `bits` bits are still waiting for output; older ones may shift out at
        // the top. "TQ==" gives 19 and 16, so buffer is 1232 with 12 bits; the byte is 1232 >> 4 =
        // 77, leaving four zero bits.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    // Leftover bits must be zero, so "TR==" is refused: it would decode to the same byte as "TQ=="
    // but leaves a 1 behind.
    return symbols % 4 == 0 && padding <= 2 && (buffer & ((1u << bits) - 1)) == 0;
}

// zlib or gzip data that must inflate to exactly `expected` bytes.
bool inflateExactly(const std::vector<unsigned char>& in, std::size_t expected, std::vector<unsigned char>& out)
{
    // zlib counts in uInt, so larger sizes would be cut by the casts below.
    if (in.size() > std::numeric_limits<uInt>::max() || expected > std::numeric_limits<uInt>::max())
        return false;
    out.assign(expected, 0);
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) // 32: zlib or gzip header, detected
        return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(expected);
    int rc = inflate(&zs, Z_FINISH);
    // With the output full, zlib may stop before it has read the end marker and checksum. One
    // spare byte lets it finish; if that byte gets filled, the data is longer than expected.
    if (rc == Z_BUF_ERROR && zs.avail_out == 0) {
        // Full: the stream must end here, without a byte more.
        unsigned char extra = 0;
        zs.next_out = &extra;
        zs.avail_out = 1;
        rc = inflate(&zs, Z_FINISH);
        if (zs.avail_out == 0)
            rc = Z_DATA_ERROR;
    }
    // The total also catches a valid stream that ends early. It is read before inflateEnd()
    // releases the stream, which has to happen on success and failure alike.
    const bool ok = rc == Z_STREAM_END && zs.total_out == expected;
    inflateEnd(&zs);
    return ok;
}

// The size of gids on entry is the number of values required; the vector is filled in place and
// never grows. For two cells "1,2" passes, while "1", "1 2", "1,2," and "1,2,3" fail.
bool readCsv(std::string_view text, std::vector<std::uint32_t>& gids)
{
    std::size_t i = 0, n = 0;
    for (;;) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i == text.size())
            return n == gids.size() && n > 0;
        std::uint32_t v = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        // Also refuses a value that does not fit in 32 bits, and a number beyond the last cell.
        if (ec != std::errc() || n == gids.size())
            return false;
        gids[n++] = v;
        i = static_cast<std::size_t>(end - text.data());
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i < text.size()) {
            if (text[i] != ',')
                return false;
            ++i;
            if (n == gids.size())
                return false; // a trailing comma: one more number was promised
        }
    }
}

// Expects layer.gids to be already sized to the map's cells and zeroed: its size is the tile count
// every encoding must match.
bool readLayerData(Reader& r, const XmlElement& data, TmxLayer& layer)
{
    const std::string* enc = data.attribute("encoding");
    const std::string* comp = data.attribute("compression");
    const std::size_t count = layer.gids.size();
    if (!enc) {
        if (comp)
            return r.fail("compressed layer without an encoding");
        std::size_t n = 0;
        for (const XmlElement& tile : data.children) {
            if (tile.name != "tile")
                continue;
            if (n == count)
                return r.fail("layer has more tiles than the map");
            // A tile without a gid attribute keeps the 0 already in its cell, which means empty.
            if (!r.number(tile, "gid", layer.gids[n++], std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max()))
                return false;
        }
        return n == count || r.fail("layer has " + std::to_string(n) + " tiles, the map " + std::to_string(count));
    }
    if (*enc == "csv") {
        if (comp)
            return r.fail("compressed CSV layer");
        return readCsv(data.text, layer.gids) ||
               r.fail("CSV layer data is not " + std::to_string(count) + " numbers");
    }
    if (*enc != "base64")
        return r.fail("layer encoding \"" + *enc + "\" not supported");
    std::vector<unsigned char> raw;
    if (!decodeBase64(data.text, raw))
        return r.fail("bad base64 layer data");
    std::vector<unsigned char> bytes;
    if (!comp) {
        bytes = std::move(raw);
        // Each tile takes four bytes. The compressed branch needs no such test, as
        // inflateExactly() enforces the length.
        if (bytes.size() != count * 4)
            return r.fail("base64 layer data is not " + std::to_string(count) + " tiles");
    } else if (*comp == "zlib" || *comp == "gzip") {
        if (!inflateExactly(raw, count * 4, bytes))
            return r.fail("bad " + *comp + " layer data");
    } else {
        return r.fail("layer compression \"" + *comp + "\" not supported");
    }
    // Tiles are stored low byte first; building them by shifts gives the same result on any host.
    // The bytes 05 00 00 80 become 0x80000005.
    for (std::size_t k = 0; k < count; ++k)
        layer.gids[k] = std::uint32_t{bytes[4 * k]} | std::uint32_t{bytes[4 * k + 1]} << 8 |
                        std::uint32_t{bytes[4 * k + 2]} << 16 | std::uint32_t{bytes[4 * k + 3]} << 24;
    return true;
}

bool readTileset(Reader& r, const XmlElement& e, const TmxMap& map, TmxTileset& t)
{
    // A tileset that gives no tile size of its own uses the map's, so these must be set before the
    // attributes are read.
    t.tileWidth = map.tileWidth;
    t.tileHeight = map.tileHeight;
    constexpr int kMaxPixels = TmxReader::kMaxTilePixels;
    // firstgid may not exceed the id mask, because it is later compared with ids whose flag bits
    // have been masked off.
    if (!r.number(e, "firstgid", t.firstGid, std::uint32_t{1}, TmxReader::kGidMask) ||
        !r.number(e, "tilewidth", t.tileWidth, 1, kMaxPixels) || !r.number(e, "tileheight", t.tileHeight, 1, kMaxPixels) ||
        !r.number(e, "spacing", t.spacing, 0, kMaxPixels) || !r.number(e, "margin", t.margin, 0, kMaxPixels) ||
        !r.number(e, "columns", t.columns, 0, 1 << 16))
        return false;
    // A tileset without an image is accepted and keeps an empty name; TileMap then gives it no
    // texture and draws none of its tiles.
    if (const XmlElement* img = e.child("image")) {
        const std::string* source = img->attribute("source");
        if (!source)
            return r.fail("tileset image without a source");
        // TileMap appends this name to the map's folder unchanged, so the check has to happen
        // here.
        if (!Files::isContainedName(*source))
            return r.fail("tileset image \"" + *source + "\" leaves the map's folder");
        t.image = *source;
        constexpr int kMaxImage = 1 << 16;
        if (!r.number(*img, "width", t.imageWidth, 0, kMaxImage) || !r.number(*img, "height", t.imageHeight, 0, kMaxImage))
            return false;
    }
    return true;
}

bool readMap(Reader& r, const XmlElement& root, TmxMap& map)
{
    if (root.name != "map")
        return r.fail("root element is <" + root.name + ">, not <map>");
    // A missing orientation counts as orthogonal, and below a missing infinite flag as finite.
    if (const std::string* o = root.attribute("orientation"); o && *o != "orthogonal")
        return r.fail("orientation \"" + *o + "\" not supported");
    if (const std::string* inf = root.attribute("infinite"); inf && *inf != "0")
        return r.fail("infinite maps are not supported");
    constexpr int kSide = TmxReader::kMaxSide, kPixels = TmxReader::kMaxTilePixels;
    if (!r.required(root, "width", map.width, 1, kSide) || !r.required(root, "height", map.height, 1, kSide) ||
        !r.required(root, "tilewidth", map.tileWidth, 1, kPixels) ||
        !r.required(root, "tileheight", map.tileHeight, 1, kPixels))
        return false;
    // Multiplied as size_t, after both sides have been limited to kMaxSide.
    const std::size_t cells = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    // Children with other names are skipped without an error.
    for (const XmlElement& e : root.children) {
        if (e.name == "tileset") {
            if (map.tilesets.size() == TmxReader::kMaxTilesets)
                return r.fail("more than " + std::to_string(TmxReader::kMaxTilesets) + " tilesets");
            TmxTileset t;
            if (!readTileset(r, e, map, t))
                return false;
            map.tilesets.push_back(std::move(t));
        } else if (e.name == "layer") {
            // Counts the layer about to be read and runs before its cells are allocated, so the
            // limit also bounds the memory used for them.
            if ((map.layers.size() + 1) * cells > TmxReader::kMaxTiles)
                return r.fail("more than " + std::to_string(TmxReader::kMaxTiles) + " tiles in all layers");
            // These are the defaults for absent attributes: the map's own size, and visible.
            int w = map.width, h = map.height, visible = 1;
            if (!r.number(e, "width", w, 1, kSide) || !r.number(e, "height", h, 1, kSide) ||
                !r.number(e, "visible", visible, 0, 1))
                return false;
            if (w != map.width || h != map.height)
                return r.fail("layer size differs from the map's");
            TmxLayer l;
            if (const std::string* n = e.attribute("name"))
                l.name = *n;
            l.visible = visible != 0;
            if (!r.opacity(e, l.opacity))
                return false;
            // A layer without a <data> element stays all zeros, that is, empty.
            l.gids.assign(cells, 0);
            if (const XmlElement* data = e.child("data"); data && !readLayerData(r, *data, l))
                return false;
            // Runs after decoding so that it covers every encoding. TileMap::draw() handles only
            // horizontal and vertical flips and would show such tiles wrongly turned.
            for (const std::uint32_t g : l.gids)
                if (g & (TmxReader::kFlipD | TmxReader::kRotateHex))
                    return r.fail("diagonal or hexagonal tile flips are not supported");
            map.layers.push_back(std::move(l));
        }
    }
    // TileMap::draw() takes the last tileset whose firstGid is not above the tile's id, which
    // works only in ascending order. Being stable, the sort keeps file order for equal ids, so the
    // later one wins.
    std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                     [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    return true;
}

} // namespace

std::optional<TmxMap> TmxReader::read(std::string_view text, std::string& error)
{
    // Clears any text from an earlier call, so error is empty after a success.
    error.clear();
    std::string xmlError;
    const auto root = Xml::parse(text, &xmlError);
    if (!root) {
        error = xmlError;
        return std::nullopt;
    }
    Reader r(error);
    TmxMap map;
    if (!readMap(r, *root, map))
        return std::nullopt;
    return map;
}

} // namespace engine
