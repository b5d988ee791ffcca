// Tile maps from TMX files, digit labels and nine-slices.

#include "engine/DigitLabel.hpp"
#include "engine/NineSlice.hpp"
#include "engine/TileMap.hpp"
#include "engine/TmxReader.hpp"
#include "engine/Texture.hpp"
#include "engine/Assets.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;
using enginetest::pngHeader;

namespace {

// The cells run row by row from the top. Gid 0 is an empty cell, so the six cells hold five tiles.
// 2147483649 is 0x80000001: the top bit is TMX's horizontal flip flag and the rest is gid 1.
const char* kTmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" renderorder="right-down" width="3" height="2" tilewidth="32" tileheight="16">
 <tileset firstgid="1" name="t" tilewidth="32" tileheight="16">
  <image source="tiles.png" width="64" height="32"/>
 </tileset>
 <layer name="ground" width="3" height="2">
  <data encoding="csv">
1,0,2,
3,4,2147483649
</data>
 </layer>
</map>
)";

// A 3 x 2 map of 32 x 16 tiles whose parts a case replaces.
struct MapText {
    // Each of the first five members is the raw attribute text of one element, and tiles is the
    // body of <data>. The defaults form a valid map, so a case spells out only what it changes.
    // Text appended to a member must begin with a space to stay apart from the attribute before
    // it.
    std::string map = R"(width="3" height="2" tilewidth="32" tileheight="16")";
    std::string tileset = R"(firstgid="1" tilewidth="32" tileheight="16")";
    std::string image = R"(source="tiles.png" width="64" height="32")";
    std::string layer = R"(name="ground" width="3" height="2")";
    std::string data = R"(encoding="csv")";
    std::string tiles = "1,0,2,\n3,4,2147483649";

    [[nodiscard]] std::string text() const
    {
        // The parts are joined without escaping or checks, so repeated attributes and bad numbers
        // reach the reader as written. Orientation is already given before map, which is why a
        // second one put into map is a duplicate.
        return "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" " + map + ">\n <tileset " + tileset +
               ">\n  <image " + image + "/>\n </tileset>\n <layer " + layer + ">\n  <data " + data + ">" + tiles +
               "</data>\n </layer>\n</map>\n";
    }
};

// The same six cells as the default tiles above, with the flip bit still in place: the reader must
// hand gids over unmasked.
const std::vector<std::uint32_t> kGids = {1, 0, 2, 3, 4, 2147483649u};

// Packs each gid into four bytes, lowest first, as TMX binary layers store them. Shifting makes
// the result independent of the host's byte order: 2147483649 becomes 01 00 00 80. Six gids give
// 24 bytes.
std::string littleEndian(const std::vector<std::uint32_t>& gids)
{
    std::string raw;
    for (std::uint32_t g : gids)
        for (int k = 0; k < 4; ++k)
            raw.push_back(static_cast<char>((g >> (8 * k)) & 0xFF));
    return raw;
}

// Takes three bytes at a time as a 24-bit number and writes it as four 6-bit symbols, with '=' for
// the bytes a short last group lacks. The full 24-byte layer gives 32 symbols without padding; its
// first 20 bytes give 28, the last of them '='.
std::string base64(const std::string& raw)
{
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
        // The cast to unsigned char matters where char is signed: a byte such as 0x80 would
        // otherwise be sign-extended and set bits outside its own place in v.
        std::uint32_t v = static_cast<unsigned char>(raw[i]) << 16;
        if (i + 1 < raw.size())
            v |= static_cast<unsigned char>(raw[i + 1]) << 8;
        if (i + 2 < raw.size())
            v |= static_cast<unsigned char>(raw[i + 2]);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < raw.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < raw.size() ? abc[v & 63] : '=';
    }
    return out;
}

// zlib (windowBits 15) or gzip (31) data.
std::string deflated(const std::string& raw, int windowBits)
{
    // Zeroing the struct leaves the allocator hooks null, which tells zlib to use its own.
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized for the worst case up front, so one deflate call with Z_FINISH can write
    // the whole stream and no output loop is needed.
    std::string out(deflateBound(&zs, static_cast<uLong>(raw.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes written. Left at full size, the trailing zeros
    // would be encoded as part of the data.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

} // namespace

// Encodes the one list kGids in five ways and expects the same list back from each, so a
// difference points to the decoder of the named case.
TEST(TmxReading, EveryLayerEncodingGivesTheSameTiles)
{
    struct Case {
        const char* name;
        std::string data;
        std::string tiles;
    };
    std::string xmlTiles;
    // An empty cell is written as a <tile/> without a gid, which must read as 0 and still take up
    // its cell.
    for (std::uint32_t g : kGids)
        xmlTiles += g ? "<tile gid=\"" + std::to_string(g) + "\"/>" : "<tile/>";
    const std::string raw = littleEndian(kGids);
    // The csv row mixes spaces, a CRLF and outer newlines, and the plain base64 row is padded with
    // whitespace on both sides; none of it may change the tiles. An empty data string leaves out
    // the encoding attribute, which selects <tile> elements.
    const Case cases[] = {
        {"csv", R"(encoding="csv")", "\n 1, 0,2,\r\n3,4,2147483649\n"},
        {"xml", "", xmlTiles},
        {"base64", R"(encoding="base64")", "\n   " + base64(raw) + "\n  "},
        {"base64 zlib", R"(encoding="base64" compression="zlib")", base64(deflated(raw, 15))},
        {"base64 gzip", R"(encoding="base64" compression="gzip")", base64(deflated(raw, 31))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapText m;
        m.data = c.data;
        m.tiles = c.tiles;
        std::string error;
        const auto map = TmxReader::read(m.text(), error);
        // Asserted rather than expected, because the lines below dereference map. On failure the
        // reader's own reason is printed.
        ASSERT_TRUE(map) << error;
        ASSERT_EQ(map->layers.size(), 1u);
        EXPECT_EQ(map->layers[0].gids, kGids);
    }
}

TEST(TmxReading, RefusesMalformedMapsWithTheirReason)
{
    const std::string raw = littleEndian(kGids);
    struct Case {
        const char* name;
        MapText map;
        const char* why;
    };
    // Every case starts from the valid default map and applies its own change, so the refusal can
    // be put down to that change.
    const auto with = [](auto change) {
        MapText m;
        change(m);
        return m;
    };
    // The expected texts are fragments that name the offending value or rule. 4096 x 4096 is
    // refused for its 16,777,216 cells, not for either number, and both oversized maps empty the
    // layer's attributes so that no layer size can disagree first. "AAAA*AAA" has a valid length
    // of eight, leaving only the symbol to object to. 4294967296 is 2^32, one past the largest
    // 32-bit gid. 536870913 is 0x20000001, gid 1 with TMX's diagonal flip bit.
    const Case cases[] = {
        {"huge map", with([](MapText& m) { m.map = R"(width="200000" height="200000" tilewidth="32" tileheight="16")"; m.layer = ""; }),
         "width=\"200000\""},
        {"too many cells", with([](MapText& m) { m.map = R"(width="4096" height="4096" tilewidth="32" tileheight="16")"; m.layer = ""; }),
         "tiles in all layers"},
        {"number with a tail", with([](MapText& m) { m.map = R"(width="3x" height="2" tilewidth="32" tileheight="16")"; }),
         "width=\"3x\""},
        {"negative height", with([](MapText& m) { m.map = R"(width="3" height="-2" tilewidth="32" tileheight="16")"; }),
         "height=\"-2\""},
        {"no tile width", with([](MapText& m) { m.map = R"(width="3" height="2" tileheight="16")"; }), "without tilewidth"},
        {"opacity nan", with([](MapText& m) { m.layer += R"( opacity="nan")"; }), "opacity \"nan\""},
        {"opacity inf", with([](MapText& m) { m.layer += R"( opacity="-inf")"; }), "opacity \"-inf\""},
        {"spacing of minus the tile", with([](MapText& m) { m.tileset += R"( spacing="-32")"; }), "spacing=\"-32\""},
        {"negative margin", with([](MapText& m) { m.tileset += R"( margin="-1")"; }), "margin=\"-1\""},
        {"first gid 0", with([](MapText& m) { m.tileset = R"(firstgid="0")"; }), "firstgid=\"0\""},
        {"absolute image", with([](MapText& m) { m.image = R"(source="/etc/passwd")"; }), "leaves the map's folder"},
        {"image above", with([](MapText& m) { m.image = R"(source="../../x.png")"; }), "leaves the map's folder"},
        {"image climbing out", with([](MapText& m) { m.image = R"(source="a/../../x.png")"; }), "leaves the map's folder"},
        {"duplicate attribute", with([](MapText& m) { m.layer += R"( name="again")"; }), "twice"},
        {"layer of another size", with([](MapText& m) { m.layer = R"(width="4" height="2")"; }), "layer size differs"},
        {"csv too short", with([](MapText& m) { m.tiles = "1,0,2,3,4"; }), "not 6 numbers"},
        {"csv too long", with([](MapText& m) { m.tiles = "1,0,2,3,4,5,6"; }), "not 6 numbers"},
        {"csv word", with([](MapText& m) { m.tiles = "1,0,x,3,4,5"; }), "not 6 numbers"},
        {"csv negative", with([](MapText& m) { m.tiles = "1,0,-2,3,4,5"; }), "not 6 numbers"},
        {"csv trailing comma", with([](MapText& m) { m.tiles = "1,0,2,3,4,5,"; }), "not 6 numbers"},
        {"csv past 32 bits", with([](MapText& m) { m.tiles = "1,0,2,3,4,4294967296"; }), "not 6 numbers"},
        {"xml tiles too many", with([](MapText& m) { m.data = ""; m.tiles = "<tile/><tile/><tile/><tile/><tile/><tile/><tile/>"; }),
         "more tiles than the map"},
        {"xml tiles too few", with([](MapText& m) { m.data = ""; m.tiles = "<tile/>"; }), "layer has 1 tiles, the map 6"},
        {"xml tile gid word", with([](MapText& m) { m.data = ""; m.tiles = "<tile gid=\"one\"/>"; }), "gid=\"one\""},
        {"base64 bad symbol", with([](MapText& m) { m.data = R"(encoding="base64")"; m.tiles = "AAAA*AAA"; }), "bad base64"},
        {"base64 bad padding", with([](MapText& m) { m.data = R"(encoding="base64")"; m.tiles = "A==="; }), "bad base64"},
        {"base64 data after padding", with([](MapText& m) { m.data = R"(encoding="base64")"; m.tiles = "AA==AAAA"; }), "bad base64"},
        {"base64 short", with([&](MapText& m) { m.data = R"(encoding="base64")"; m.tiles = base64(raw.substr(0, 20)); }),
         "not 6 tiles"},
        {"zlib corrupted", with([&](MapText& m) {
             std::string z = deflated(raw, 15);
             // XOR with a nonzero value always changes the byte and keeps the length, so the
             // stream is damaged in the middle rather than cut short.
             z[z.size() / 2] = static_cast<char>(z[z.size() / 2] ^ 0x55);
             m.data = R"(encoding="base64" compression="zlib")";
             m.tiles = base64(z);
         }),
         "bad zlib"},
        {"zlib bomb", with([&](MapText& m) {
             m.data = R"(encoding="base64" compression="zlib")";
             // One mebibyte of zeros packs into a small stream but unpacks to 1,048,576 bytes,
             // where six tiles need 24. The reader has to refuse it by the size the map allows.
             m.tiles = base64(deflated(std::string(1 << 20, '\0'), 15));
         }),
         "bad zlib"},
        {"zlib one tile short", with([&](MapText& m) {
             m.data = R"(encoding="base64" compression="zlib")";
             // The stream itself is intact, but it holds 20 bytes, five tiles of the six. The
             // refusal must come from comparing the unpacked size with the map's.
             m.tiles = base64(deflated(raw.substr(0, 20), 15));
         }),
         "bad zlib"},
        {"zstd", with([](MapText& m) { m.data = R"(encoding="base64" compression="zstd")"; m.tiles = "AAAA"; }),
         "compression \"zstd\" not supported"},
        {"unknown encoding", with([](MapText& m) { m.data = R"(encoding="hex")"; }), "encoding \"hex\""},
        {"diagonal flip", with([](MapText& m) { m.tiles = "1,0,2,3,4,536870913"; }), "diagonal"},
        {"orientation twice", with([](MapText& m) { m.map.insert(0, "orientation=\"isometric\" "); }), "twice"},
        {"infinite", with([](MapText& m) { m.map += R"( infinite="1")"; }), "infinite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(TmxReader::read(c.map.text(), error));
        // Looks for the fragment anywhere in the message, so the wording around it can change
        // without touching the table.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    // These two inputs cannot be built from MapText, whose root element and orientation are fixed.
    // Their messages are compared whole.
    EXPECT_FALSE(TmxReader::read("<plist/>", error));
    EXPECT_EQ(error, "root element is <plist>, not <map>");
    EXPECT_FALSE(TmxReader::read(R"(<map orientation="staggered" width="1" height="1" tilewidth="1" tileheight="1"/>)",
                                 error));
    EXPECT_EQ(error, "orientation \"staggered\" not supported");
}

// Each test gets its own host and folders from the fixture. Assets and manifest lines have to be
// in place before the node is made, since make() already settles whether the map is loaded and how
// large it is.
class Maps : public EngineTest {};

TEST_F(Maps, ARefusedMapLogsOneLineAndIsAnEmptyPlaceholder)
{
    MapText m;
    m.layer += R"( opacity="nan")";
    writeAsset("res/map/2.tmx", m.text());
    writeAsset("res/map/tiles.png", pngHeader(64, 32));
    // The manifest line gives the path a size of 540x1200, and the placeholder takes it as its
    // content size in place of the one in the refused file.
    Assets::parseManifest("res/map/2.tmx 540 1200\n");
    TileMap* map = scene->addChild(TileMap::make("res/map/2.tmx"));
    EXPECT_FALSE(map->loaded());
    EXPECT_EQ(map->contentSize(), Size(540, 1200));
    EXPECT_EQ(map->layerCount(), 0u);
    EXPECT_EQ(host.logCount("unreadable tile map res/map/2.tmx: layer opacity \"nan\" is not a number "
                            "(placeholder 540x1200)"),
              1);
    // "tile map" occurs in the "unreadable" message and in the "missing" one alike, so a count of
    // 1 rules out that both were logged.
    EXPECT_EQ(host.logCount("tile map"), 1) << "one line, no second \"missing\" one";
    host.step();
    // The node is in the running scene and a frame has been stepped, so the empty list shows that
    // a placeholder draws nothing.
    EXPECT_TRUE(Director::drawList().commands.empty());
}

TEST_F(Maps, SpacingAndMarginPlaceTilesInTheTileset)
{
    MapText m;
    m.tileset += R"( spacing="2" margin="1")";
    // The width and height are left out, so the number of tileset columns has to follow from the
    // picture's own size.
    m.image = R"(source="tiles.png")";
    m.tiles = "1,2,3,4,5,6";
    writeAsset("res/map/3.tmx", m.text());
    // Margin, tile, spacing, tile, margin: 68 x 36 pixels.
    writeAsset("res/map/tiles.png", pngHeader(1 + 32 + 2 + 32 + 1, 1 + 16 + 2 + 16 + 1)); // 2 x 2 tiles
    TileMap* map = scene->addChild(TileMap::make("res/map/3.tmx"));
    ASSERT_TRUE(map->loaded());
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 6u);
    // A tile's left edge is margin + column * (tile width + spacing), and its top edge works the
    // same way. Gid 2 is column 1, so x = 1 + 34 = 35; gid 3 starts row 1, so y = 1 + 18 = 19.
    EXPECT_EQ(list.commands[1].source.rect, Rect(35, 1, 32, 16));
    EXPECT_EQ(list.commands[2].source.rect, Rect(1, 19, 32, 16));
    // Its y is 1 + 2 * 18 = 37, below the picture's 36 pixels. The tile still gets a command,
    // which is why six are expected above.
    EXPECT_EQ(list.commands[4].source.rect, Rect(1, 37, 32, 16)) << "gid 5: a third row the picture lacks";
}

TEST_F(Maps, TmxSizeTilesAndDraw)
{
    writeAsset("res/map/0.tmx", kTmx);
    writeAsset("res/map/tiles.png", pngHeader(64, 32));
    TileMap* m = scene->addChild(TileMap::make("res/map/0.tmx"));
    ASSERT_TRUE(m->loaded());
    // 3 tiles of 32 by 2 tiles of 16.
    EXPECT_EQ(m->contentSize(), Size(96, 32));
    EXPECT_EQ(m->anchor(), Vec2(0, 0));
    // The arguments are layer, column and row, with row 0 at the top of the map.
    EXPECT_EQ(m->gid(0, 0, 0), 1u);
    EXPECT_EQ(m->gid(0, 1, 0), 0u);
    EXPECT_EQ(m->gid(0, 2, 1), 1u); // flip bits masked
    host.step();
    const DrawList& list = Director::drawList();
    // Six cells less the empty one. Commands follow the order of the cells, so from the second
    // cell on an index is one lower than its cell's.
    ASSERT_EQ(list.commands.size(), 5u);
    const DrawCommand& first = list.commands[0]; // gid 1 at the top-left
    EXPECT_EQ(first.source.rect, Rect(0, 0, 32, 16));
    // Destinations are measured from the bottom: the top row of a map 32 high starts at y = 16,
    // the bottom row at 0.
    EXPECT_EQ(first.dest, Rect(0, 16, 32, 16));
    const DrawCommand& four = list.commands[3]; // gid 4: second row of the tileset, bottom row of the map
    // Gid 4 is the fourth tile, index 3. With two columns that is column 1, row 1, hence (32, 16)
    // in the picture.
    EXPECT_EQ(four.source.rect, Rect(32, 16, 32, 16));
    EXPECT_EQ(four.dest, Rect(32, 0, 32, 16));
    // The last cell, 2147483649: gid() masks the flip bit away, but drawing still has to honour
    // it.
    EXPECT_TRUE(list.commands[4].flipX);
}

TEST_F(Maps, MissingMapIsAPlaceholderNode)
{
    // No map file is written here, only its size is listed, so this takes the "missing" path
    // rather than the "unreadable" one.
    Assets::parseManifest("res/map/1.tmx 540 1200\n");
    TileMap* m = TileMap::make("res/map/1.tmx");
    EXPECT_FALSE(m->loaded());
    EXPECT_EQ(m->contentSize(), Size(540, 1200));
    EXPECT_EQ(host.logCount("missing tile map: res/map/1.tmx (placeholder 540x1200)"), 1);
}

TEST_F(Maps, DigitLabelCellsAreRowMajorFromTheFirstChar)
{
    writeAsset("num.png", pngHeader(50, 40)); // 5 columns x 2 rows of 10x20
    // A character's cell is its distance from '0', counted along the rows of five. '4' is cell 4,
    // the last of the first row, at x = 40; '7' is cell 7, column 2 of row 1, at (20, 20); '9' is
    // cell 9, at (40, 20).
    DigitLabel* d = scene->addChild(DigitLabel::make("0479", "num.png", 10, 20, '0'));
    EXPECT_EQ(d->contentSize(), Size(40, 20));
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].source.rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(list.commands[1].source.rect, Rect(40, 0, 10, 20));
    EXPECT_EQ(list.commands[2].source.rect, Rect(20, 20, 10, 20));
    EXPECT_EQ(list.commands[3].source.rect, Rect(40, 20, 10, 20));
    // The fourth character stands three cell widths from the left, 3 * 10 = 30.
    EXPECT_EQ(list.commands[3].dest, Rect(30, 0, 10, 20));
    d->setString("12345");
    // The size follows the new text at once, 5 * 10 wide, without a frame in between.
    EXPECT_EQ(d->contentSize(), Size(50, 20));
    EXPECT_NE(host.dumpTree().find("DigitLabel tex=num.png text=\"12345\""), std::string::npos);
}

TEST_F(Maps, NineSliceKeepsRectAndStretches)
{
    writeAsset("box.png", pngHeader(90, 60));
    NineSlice* n = scene->addChild(NineSlice::make("box.png"));
    EXPECT_EQ(n->contentSize(), Size(90, 60));
    // With no insets given, the stretchable centre is the middle third each way: 90 / 3 = 30 and
    // 60 / 3 = 20.
    EXPECT_EQ(n->capInsets(), Rect(30, 20, 30, 20));
    n->setContentSize({300, 100});
    host.step();
    // Resizing changes only the target size. The command still takes the whole 90x60 picture as
    // its source, and the insets, looked up through the draw list, keep their values in picture
    // pixels.
    const DrawCommand& c = Director::drawList().commands.at(0);
    EXPECT_EQ(c.kind, DrawKind::NineSlice);
    EXPECT_EQ(c.size, Size(300, 100));
    EXPECT_EQ(c.source.rect, Rect(0, 0, 90, 60));
    EXPECT_EQ(Director::drawList().nineSlice(c).capInsets, Rect(30, 20, 30, 20));
}
