/*
 * Builds whole packages into scratch folders and reads the files back with small PNG and plist
 * readers, FreeType and plain byte checks. Most tests share a fixture that builds one manifest
 * covering the kinds of asset; the others build a manifest of their own. Pictures are judged by
 * single pixels chosen inside or outside a shape, the other formats by their header fields and
 * text. Later tests build again into a folder already filled, to see what is rewritten, kept or
 * removed. The last ones check that errors carry their line and that a bad manifest leaves no
 * picture behind.
 */
#include "tools/PlistReader.hpp"
#include "tools/PngReader.hpp"
#include "tools/ScratchDir.hpp"
#include "tools/assetgen/BitmapFont.hpp"
#include "tools/assetgen/CaptionFont.hpp"
#include "tools/assetgen/FontSubset.hpp"
#include "tools/assetgen/Package.hpp"
#include "tools/assetgen/SoundWriter.hpp"

#include "engine/Utf8.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

using testing_tools::PlistReader;
using testing_tools::PngReader;
using testing_tools::readBytes;
using testing_tools::ScratchDir;
namespace fs = std::filesystem;

// Several tests depend on exact parts of this text:
// RebuildRewritesOnlyWhatChangedAndDropsWhatWentAway replaces two pieces by search and length, and
// others expect sizes and colours that follow from a line having no hint.
const char* const kFixture = "# fixture\n"
                             "res/sprite/ui/plate.png 120 48\n"
                             "res/sprite/ui/orb.png 64 64 shape=circle\n"
                             "res/sprite/ui/window.png 80 60 shape=frame\n"
                             "res/sprite/chars/c1.plist 512 256 c1.png=0,0,268,200 c1_face.png=300,10,100,100\n"
                             "res/number/num_score.png 220 30\n"
                             "res/number/num_time.png 48 40 cell=12x20 first=4\n"
                             "res/sprite/shooting/mapList/1.tmx 540 960\n"
                             "res/sound/shot.mp3 0 0\n"
                             "res/sound/boom.mp3 0 0 len=0.1\n"
                             "fonts/gothicNomal.ttf 0 0\n";

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string.
std::string readText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Whether face `index` of the font file has a glyph for `c`.
bool hasGlyph(const std::string& file, char32_t c, int index = 0)
{
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    bool has = false;
    // The library and the face are opened in one condition, so a missing file or a wrong face
    // index simply counts as "no glyph".
    if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, file.c_str(), index, &face) == 0) {
        // FreeType returns glyph index 0 for a character the face does not map.
        has = FT_Get_Char_Index(face, c) != 0;
        FT_Done_Face(face);
    }
    // The library is released even when the face could not be opened, and after the face, which
    // belongs to it.
    if (lib)
        FT_Done_FreeType(lib);
    return has;
}

// Fills in a fixed generator key when the caller gave none. Repeated builds then look like the
// work of the same generator, which the rebuild test needs to see files left alone.
BuildReport buildInto(const ScratchDir& dir, const std::string& text, BuildOptions o = {})
{
    if (o.generatorKey.empty())
        o.generatorKey = "test";
    return Package::build(Manifest::parse(text), dir.path().string(), o);
}

// Each test gets a freshly built package of its own, so a test may change or delete files in `out`
// without affecting the others.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const BuildReport r = buildInto(out, kFixture);
        ASSERT_TRUE(r.ok()) << r.errors.front().line << ": " << r.errors.front().message;
    }
    ScratchDir out;
};

TEST_F(PackageTest, PicturesHaveTheListedSizes)
{
    struct Case {
        const char* file;
        int w, h;
    };
    // Two of these files are not listed in the fixture: c1.png comes from the atlas and
    // 1_tiles.png from the map. The tile set is one row of four 60 pixel tiles, hence 240x60.
    const Case cases[] = {
        {"res/sprite/ui/plate.png", 120, 48},         {"res/sprite/ui/orb.png", 64, 64},
        {"res/sprite/chars/c1.png", 512, 256},        {"res/number/num_score.png", 220, 30},
        {"res/sprite/shooting/mapList/1_tiles.png", 240, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto img = PngReader::read(out / c.file);
        ASSERT_TRUE(img.has_value()) << "not a readable PNG";
        EXPECT_EQ(img->width, c.w);
        EXPECT_EQ(img->height, c.h);
    }
}

TEST_F(PackageTest, RoundShapesKeepTheirCornersClear)
{
    const auto orb = PngReader::read(out / "res/sprite/ui/orb.png");
    ASSERT_TRUE(orb);
    // A circle filling a 64x64 picture leaves the corners empty and covers the centre.
    EXPECT_EQ(orb->alpha(0, 0), 0);
    EXPECT_EQ(orb->alpha(63, 63), 0);
    EXPECT_EQ(orb->alpha(32, 32), 255);
    const auto window = PngReader::read(out / "res/sprite/ui/window.png");
    ASSERT_TRUE(window);
    // (0, 30) lies on the left edge at half height, (10, 10) just inside the rim.
    EXPECT_EQ(window->alpha(0, 30), 255) << "a frame has a rim";
    EXPECT_EQ(window->alpha(10, 10), 0) << "and a clear inside";
    // plate.png has no shape hint and is a plain rectangle, so even its corner pixel is opaque.
    const auto panel = PngReader::read(out / "res/sprite/ui/plate.png");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->alpha(0, 0), 255);
}

TEST_F(PackageTest, NamesArePaintedOnlyInTheDebugPackage)
{
    // The name sits on a dark tab in the top-left corner: pixels there differ
    // from the same row's middle only when names are asked for.
    const auto differing = [](const testing_tools::PngImage& img) {
        // Counts over rows 1 to 7 and columns 2 to 29, which is 7 x 28 = 196 pixels near the
        // top-left corner.
        int n = 0;
        for (int y = 1; y < 8; ++y) {
            // The reference is the middle pixel of the same row, so shading from top to bottom
            // does not count as a difference. Pixels are four bytes, RGBA, row after row.
            const std::uint8_t* mid = &img.rgba[(static_cast<std::size_t>(y) * img.width + img.width / 2) * 4];
            for (int x = 2; x < 30; ++x)
                n += std::memcmp(mid, &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4], 3) != 0;
        }
        return n;
    };
    const auto plain = PngReader::read(out / "res/sprite/ui/plate.png");
    ASSERT_TRUE(plain);
    // Zero also confirms the method: without a name this part of the picture has one colour along
    // each row.
    EXPECT_EQ(differing(*plain), 0);

    ScratchDir debug;
    BuildOptions o;
    o.names = true;
    ASSERT_TRUE(buildInto(debug, kFixture, o).ok());
    const auto named = PngReader::read(debug / "res/sprite/ui/plate.png");
    ASSERT_TRUE(named);
    EXPECT_GT(differing(*named), 20);
}

// Checks a few telling pixels of each role instead of whole pictures, so the drawing may change in
// detail as long as a player still sees the same kind of thing.
TEST(PackageArt, RolesDrawWhatAPlayerExpects)
{
    ScratchDir out;
    const BuildReport r = buildInto(out, "res/ui/btnRetry.png 130 64 color=f2c14e caption=다시하기\n"
                                         "res/ui/btnPlain.png 130 64 color=f2c14e\n"
                                         "res/ui/popupBox.png 404 440 role=panel color=26304a\n"
                                         "res/ui/scrollBoxLock.png 476 80 shape=round color=101010\n"
                                         "res/ui/LockbtnSmall.png 150 46 color=505560\n"
                                         "res/ui/edge.png 80 60 shape=frame\n"
                                         "res/ui/iconKey.png 40 40 color=d7da0e\n");
    ASSERT_TRUE(r.ok()) << r.errors.front().message;
    const auto read = [&](const char* f) {
        auto img = PngReader::read(out / f);
        EXPECT_TRUE(img.has_value()) << f;
        return *img;
    };
    // The caption's dark ink shows in the middle of the captioned button only.
    const auto darkInMiddle = [](const testing_tools::PngImage& img) {
        // Looks at the middle half in both directions: for 130x64 that is x 32 to 96 and y 16 to
        // 47. A pixel is dark when red, green and blue add up to less than 200; the button colour
        // f2c14e gives 242 + 193 + 78 = 513.
        int n = 0;
        for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
            for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
                const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
                n += p[0] + p[1] + p[2] < 200;
            }
        return n;
    };
    EXPECT_GT(darkInMiddle(read("res/ui/btnRetry.png")), 100);
    // The uncaptioned twin has the same size and colour, so the dark pixels found above can only
    // come from the caption.
    EXPECT_EQ(darkInMiddle(read("res/ui/btnPlain.png")), 0);

    const auto popup = read("res/ui/popupBox.png");
    EXPECT_EQ(popup.alpha(202, 220), 255) << "a popup box is opaque: the screen behind stays behind";
    EXPECT_EQ(read("res/ui/edge.png").alpha(40, 30), 0) << "a frame stays clear inside";

    // A lock overlay lets the caption under it through; its lock glyph stays solid.
    const auto lock = read("res/ui/scrollBoxLock.png");
    // The overlay default of 45 on the scale to 100 is about 115 of 255, which is under 120. The
    // next check makes sure the overlay is there at all.
    EXPECT_LE(lock.alpha(100, 40), 120);
    EXPECT_GT(lock.alpha(100, 40), 0);
    int solid = 0;
    // Scans the last 96 columns at half height; only fully opaque pixels count, so the translucent
    // overlay itself adds nothing.
    for (int x = 380; x < 476; ++x)
        solid += lock.alpha(x, 40) == 255;
    EXPECT_GT(solid, 5) << "the lock glyph at the right end";
    EXPECT_LE(read("res/ui/LockbtnSmall.png").alpha(20, 23), 120);

    const auto key = read("res/ui/iconKey.png");
    EXPECT_EQ(key.alpha(0, 0), 0) << "an icon is a glyph, not a filled square";
}

// Reads the plist with a separate parser and checks the fields of one frame, then the pixels of
// the texture that belongs to it.
TEST_F(PackageTest, AtlasPlistParsesWithItsFrames)
{
    std::string error;
    const auto root = PlistReader::parse(readText(out / "res/sprite/chars/c1.plist"), &error);
    ASSERT_TRUE(root) << error;
    const auto* frames = (*root)["frames"];
    ASSERT_TRUE(frames && frames->dict());
    ASSERT_EQ(frames->dict()->size(), 2u);
    // The reader keeps a dictionary as a list of pairs in file order, so the index also checks
    // that frames are written in the order of the manifest.
    EXPECT_EQ((*frames->dict())[0].first, "c1.png");
    const auto& face = (*frames->dict())[1];
    EXPECT_EQ(face.first, "c1_face.png");
    // Frame rectangles are strings of the form {{x,y},{w,h}}: 300,10,100,100 in the manifest turns
    // into {{300,10},{100,100}}.
    EXPECT_EQ(*face.second["frame"]->string(), "{{300,10},{100,100}}");
    // Frames are neither trimmed nor turned, so the offset is zero and the source size and colour
    // rectangle repeat the frame's own size.
    EXPECT_EQ(*face.second["offset"]->string(), "{0,0}");
    EXPECT_EQ(std::get<bool>(face.second["rotated"]->v), false);
    EXPECT_EQ(*face.second["sourceSize"]->string(), "{100,100}");
    EXPECT_EQ(*face.second["sourceColorRect"]->string(), "{{0,0},{100,100}}");

    const auto* meta = (*root)["metadata"];
    ASSERT_TRUE(meta);
    EXPECT_EQ(std::get<long long>((*meta)["format"]->v), 2);
    EXPECT_EQ(*(*meta)["textureFileName"]->string(), "c1.png");
    EXPECT_EQ(*(*meta)["size"]->string(), "{512,256}");

    // Each frame is drawn; the texture outside the frames stays clear.
    const auto tex = PngReader::read(out / "res/sprite/chars/c1.png");
    ASSERT_TRUE(tex);
    // (100, 100) is inside c1.png, which spans x 0 to 267 and y 0 to 199. (350, 60) is the middle
    // of c1_face.png, and (500, 250) lies outside both.
    EXPECT_EQ(tex->alpha(100, 100), 255);
    EXPECT_EQ(tex->alpha(350, 60), 255);
    EXPECT_EQ(tex->alpha(500, 250), 0);
}

/// True when the cell at (x0, y0) of `img` shows `c`: the centre of every
/// font pixel of the stretched glyph is opaque exactly where the glyph has ink.
::testing::AssertionResult cellShows(const testing_tools::PngImage& img, int x0, int y0, int cw, int ch, char c)
{
    // The glyph is inset by a tenth of the cell, at least one pixel, on each side. A 22x30 cell
    // has insets 2 and 3 and leaves 18x24 for the glyph; a 12x20 cell has 1 and 2 and leaves
    // 10x16. These numbers must follow the way the strip is drawn.
    const int ix = std::max(1, cw / 10), iy = std::max(1, ch / 10);
    const int gw = cw - 2 * ix, gh = ch - 2 * iy;
    for (int gy = 0; gy < BitmapFont::kGlyphHeight; ++gy)
        for (int gx = 0; gx < BitmapFont::kGlyphWidth; ++gx) {
            // Font pixel `gx` runs from gx to gx + 1, so its centre is (2 * gx + 1) / 2 of a font
            // pixel. Doubling both sides and multiplying before dividing keeps this in integers
            // without losing the half.
            const int px = x0 + ix + (2 * gx + 1) * gw / (2 * BitmapFont::kGlyphWidth);
            const int py = y0 + iy + (2 * gy + 1) * gh / (2 * BitmapFont::kGlyphHeight);
            const bool ink = BitmapFont::ink(static_cast<char32_t>(c), gx, gy);
            const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(py) * img.width + px) * 4];
            // Ink is the strip's colour (white by default); the outline is dark.
            const bool seen = p[3] == 255 && p[0] > 128;
            // A mismatch fails both ways: ink that is missing and ink where the glyph has none.
            if (ink != seen)
                return ::testing::AssertionFailure()
                       << "'" << c << "' font pixel (" << gx << "," << gy << ") at (" << px << "," << py << ")";
        }
    return ::testing::AssertionSuccess();
}

TEST_F(PackageTest, DigitStripsDrawConsecutiveCharactersInTheirCells)
{
    const auto score = PngReader::read(out / "res/number/num_score.png");
    ASSERT_TRUE(score);
    // Digit `d` starts at x = 22 * d, in the single row of the strip.
    for (int d = 0; d < 10; ++d)
        EXPECT_TRUE(cellShows(*score, d * 22, 0, 22, 30, static_cast<char>('0' + d)));

    // Two rows of four 12x20 cells from '4': 4567 then 89:;
    const auto time = PngReader::read(out / "res/number/num_time.png");
    ASSERT_TRUE(time);
    // In ASCII ':' and ';' follow '9'. Character 5, '9', sits in column 5 % 4 = 1 and row 5 / 4 =
    // 1, so its cell starts at (12, 20).
    const char* expected = "456789:;";
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(cellShows(*time, (i % 4) * 12, (i / 4) * 20, 12, 20, expected[i]));
    // Between glyphs the strip is clear, so digit labels overlay cleanly.
    EXPECT_EQ(score->alpha(0, 0), 0);
    // Column 21 is the last of the first cell, whose glyph area covers columns 2 to 19.
    EXPECT_EQ(score->alpha(21, 15), 0);
}

TEST_F(PackageTest, TileMapIsAStandardTmxOfTheListedPixelSize)
{
    const std::string tmx = readText(out / "res/sprite/shooting/mapList/1.tmx");
    std::smatch m;
    // The match keeps iterators into `tmx`, so the text has to stay in a variable while `m` is
    // used.
    ASSERT_TRUE(std::regex_search(tmx, m,
                                  std::regex("<map [^>]*orientation=\"orthogonal\"[^>]*width=\"(\\d+)\" "
                                             "height=\"(\\d+)\" tilewidth=\"(\\d+)\" tileheight=\"(\\d+)\"")));
    // Grid times tile size must give back the listed pixels: 9 x 60 = 540 and 16 x 60 = 960.
    const int cols = std::stoi(m[1]), rows = std::stoi(m[2]);
    EXPECT_EQ(cols * std::stoi(m[3]), 540);
    EXPECT_EQ(rows * std::stoi(m[4]), 960);
    EXPECT_NE(tmx.find("<image source=\"1_tiles.png\" width=\"240\" height=\"60\"/>"), std::string::npos);

    // 21 is the length of the opening tag that was searched for, so the text starts right after
    // it.
    const auto data = tmx.substr(tmx.find("<data encoding=\"csv\">") + 21);
    const std::string csv = data.substr(0, data.find("</data>"));
    int cells = 0;
    const std::regex number("\\d+");
    for (std::sregex_iterator it(csv.begin(), csv.end(), number), end; it != end; ++it) {
        const int gid = std::stoi(it->str());
        // Tile numbers start at 1 in this format and 0 means an empty cell. The range 1 to 4
        // therefore says that the map has no holes and uses just the four tiles of its set.
        EXPECT_TRUE(gid >= 1 && gid <= 4) << gid;
        ++cells;
    }
    EXPECT_EQ(cells, cols * rows);
}

// Fields of a 44 byte WAVE header, the 32 bit ones first. wavHeader() fills them by position, so
// their order here and there must stay the same.
struct Wav {
    std::uint32_t riffSize, fmtSize, rate, byteRate, dataSize;
    std::uint16_t format, channels, align, bits;
};

// Puts the little-endian numbers together byte by byte, so the result does not depend on the
// machine. The highest byte read is at offset 43, which is why the caller first checks for at
// least 44 bytes.
Wav wavHeader(const std::vector<std::uint8_t>& b)
{
    const auto u32 = [&](std::size_t o) {
        return std::uint32_t(b[o]) | std::uint32_t(b[o + 1]) << 8 | std::uint32_t(b[o + 2]) << 16 |
               std::uint32_t(b[o + 3]) << 24;
    };
    const auto u16 = [&](std::size_t o) { return static_cast<std::uint16_t>(b[o] | b[o + 1] << 8); };
    return {u32(4), u32(16), u32(24), u32(28), u32(40), u16(20), u16(22), u16(32), u16(34)};
}

TEST_F(PackageTest, SoundsArePcmWaveUnderTheirMp3Names)
{
    const auto shot = readBytes(out / "res/sound/shot.mp3");
    ASSERT_GE(shot.size(), 44u);
    EXPECT_EQ(std::string(shot.begin(), shot.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(shot.begin() + 8, shot.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(shot.begin() + 36, shot.begin() + 40), "data");
    const Wav h = wavHeader(shot);
    EXPECT_EQ(h.format, 1);
    EXPECT_EQ(h.channels, 1);
    EXPECT_EQ(h.bits, 16);
    // One channel of 16 bits takes two bytes per sample.
    EXPECT_EQ(h.byteRate, h.rate * 2);
    // The data follows the 44 byte header directly and runs to the end of the file. The RIFF size
    // leaves out its own first 8 bytes.
    EXPECT_EQ(h.dataSize + 44, shot.size());
    EXPECT_EQ(h.riffSize + 8, shot.size());
    // Bytes / 2 gives samples, and samples / rate gives seconds. shot.mp3 has no len= hint, so
    // 0.25 is the default length.
    EXPECT_NEAR(h.dataSize / 2.0 / h.rate, 0.25, 0.001);
    EXPECT_LT(shot.size(), 64u * 1024) << "sounds stay small";

    const auto boom = readBytes(out / "res/sound/boom.mp3");
    // The rate is the one read from shot.mp3, so this also relies on both sounds having the same
    // rate.
    EXPECT_NEAR(wavHeader(boom).dataSize / 2.0 / h.rate, 0.1, 0.001);
    // The pitch is derived from the name, which lets a listener tell two sounds apart.
    EXPECT_NE(SoundWriter::pitchOf("res/sound/shot.mp3"), SoundWriter::pitchOf("res/sound/boom.mp3"));
}

TEST(Package, GothicFontsAreCutToTheGameCharactersOthersCopied)
{
    ScratchDir out;
    BuildOptions o;
    // Only these three are asked for. 'A' and '~' are expected below all the same, because
    // printable ASCII is kept without being listed.
    o.characters = {U'戦', U'한', U'ー'};
    const BuildReport r = buildInto(out, "fonts/gothicExtraBold.ttf 0 0\nfonts/yasashisa.ttf 0 0\n", o);
    ASSERT_TRUE(r.ok()) << r.errors.front().message;
    const std::string cut = out / "fonts/gothicExtraBold.ttf";
    struct Case {
        char32_t c;
        bool kept;
    };
    for (const Case c : {Case{U'A', true}, {U'~', true}, {U'戦', true}, {U'한', true}, {U'ー', true}, {U'猫', false},
                         {U'각', false}}) {
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        // Face 0 must be found as well: the cut file is opened like any font, although it was
        // taken out of a collection.
        EXPECT_EQ(FontSubset::faceIndex(cut, "") == 0 && hasGlyph(cut, c.c), c.kept);
    }
    EXPECT_LT(fs::file_size(cut), fs::file_size("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc") / 50);
    // A copied font must equal its source byte for byte.
    EXPECT_EQ(readBytes(out / "fonts/yasashisa.ttf"), readBytes("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));

    // The same characters give the same bytes; more characters a new font.
    ScratchDir again, more;
    ASSERT_TRUE(buildInto(again, "fonts/gothicExtraBold.ttf 0 0\n", o).ok());
    EXPECT_EQ(readBytes(cut), readBytes(again / "fonts/gothicExtraBold.ttf"));
    // One more character changes the wanted set, and the new font must contain it; the first font
    // was checked above to lack it.
    o.characters.insert(U'猫');
    ASSERT_TRUE(buildInto(more, "fonts/gothicExtraBold.ttf 0 0\n", o).ok());
    EXPECT_TRUE(hasGlyph(more / "fonts/gothicExtraBold.ttf", U'猫'));
}

// Words on pictures are set in the caption font's face: it has them all.
TEST(Package, EveryCaptionOfTheManifestHasAGlyphInTheCaptionFont)
{
    // This test reads the project's own manifest instead of the fixture, so a new caption with a
    // character the font lacks fails here.
    std::ifstream in(std::string(DUNMARE_SOURCE_DIR) + "/assets/assets.manifest", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Manifest m = Manifest::parse(text.str());
    ASSERT_TRUE(m.ok());
    // A negative index means that the face was not found in the font file; it would be useless for
    // the glyph lookups below.
    ASSERT_GE(CaptionFont::sourceFace(), 0) << CaptionFont::sourcePath();
    int captions = 0;
    std::string missing;
    for (const ManifestEntry& e : m.entries()) {
        captions += !e.caption.empty();
        // next() moves `pos` past the character it decodes, so the loop has no step of its own.
        for (std::size_t pos = 0; pos < e.caption.size();) {
            const char32_t c = engine::utf8::next(e.caption, pos);
            // The name is added once per character without a glyph, so a name may appear several
            // times in the failure text.
            if (!hasGlyph(CaptionFont::sourcePath(), c, CaptionFont::sourceFace()))
                missing += e.name + " ";
        }
    }
    // Guards against an empty success: if captions were no longer read, nothing would be missing
    // either.
    EXPECT_GT(captions, 50);
    EXPECT_EQ(missing, "");
}

TEST(FontSubset, CollectsTheCharactersOfTheSourcesOnly)
{
    std::set<char32_t> got;
    // Characters are taken from comments as well as from string literals, as the two words here
    // show.
    FontSubset::collect("// 코드\n\"戦闘\" \x80\xff abc\t", got);
    EXPECT_EQ(got, (std::set<char32_t>{U'코', U'드', U'戦', U'闘'})) << "ASCII, control and malformed bytes stay out";
    ScratchDir dir;
    fs::create_directories(dir / "text");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the folder is scanned.
    std::ofstream(dir / "text/a.cpp") << "const char* t = \"전투\";";
    std::ofstream(dir / "b.hpp") << "// 猫";
    std::ofstream(dir / "c.txt") << "犬";
    // Collecting adds to the set it is given, so the earlier characters have to be cleared first.
    got.clear();
    // The scan goes into subfolders and reads .cpp and .hpp files; the character in c.txt stays
    // out.
    ASSERT_TRUE(FontSubset::collectSources(dir.path().string(), got));
    EXPECT_EQ(got, (std::set<char32_t>{U'전', U'투', U'猫'}));
    // A folder that does not exist is reported as false instead of passing for a folder without
    // characters.
    EXPECT_FALSE(FontSubset::collectSources(dir / "none", got));
}

TEST_F(PackageTest, PackagedManifestKeepsSizesAndFramesWithoutHints)
{
    // The engine reads only `name width height [frame=x,y,w,h ...]`.
    const std::string text = readText(out / "assets.manifest");
    // The line breaks on both sides pin the whole line, so a hint left at its end would make the
    // search fail.
    EXPECT_NE(text.find("\nres/sprite/ui/orb.png 64 64\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nres/sprite/chars/c1.plist 512 256 c1.png=0,0,268,200 c1_face.png=300,10,100,100\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nres/number/num_time.png 48 40\n"), std::string::npos);
    EXPECT_NE(text.find("\nfonts/gothicNomal.ttf 0 0\n"), std::string::npos);
    EXPECT_EQ(text.find("shape="), std::string::npos);
    EXPECT_EQ(text.find("len="), std::string::npos);
    // Read back, it is the same manifest.
    const Manifest again = Manifest::parse(text);
    const Manifest original = Manifest::parse(kFixture);
    ASSERT_TRUE(again.ok());
    ASSERT_EQ(again.entries().size(), original.entries().size());
    for (std::size_t i = 0; i < again.entries().size(); ++i) {
        EXPECT_EQ(again.entries()[i].name, original.entries()[i].name);
        EXPECT_EQ(again.entries()[i].frames, original.entries()[i].frames);
    }
}

// Works through a series of builds into the same folder, each starting from the files the one
// before left behind.
TEST_F(PackageTest, RebuildRewritesOnlyWhatChangedAndDropsWhatWentAway)
{
    const auto stamp = [&](const char* f) { return fs::last_write_time(out / f); };
    const auto orbBefore = stamp("res/sprite/ui/orb.png");
    // A file of the user's in the middle of the package; no build may count or remove it.
    out.write("res/sprite/mine.png", "not generated");

    BuildReport again = buildInto(out, kFixture);
    ASSERT_TRUE(again.ok());
    // An unchanged manifest with the same generator key must not touch a single file.
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.removed, 0);

    std::string changed = kFixture;
    // 16 and 31 are the lengths of the two searched texts, the second including its line break.
    // The first edit changes one picture, the second drops one sound.
    changed.replace(changed.find("plate.png 120 48"), 16, "plate.png 100 48");
    changed.replace(changed.find("res/sound/boom.mp3 0 0 len=0.1\n"), 31, "");
    const BuildReport r = buildInto(out, changed);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.written, 2) << "the panel and the manifest copy";
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(PngReader::header(out / "res/sprite/ui/plate.png")->width, 100);
    EXPECT_FALSE(fs::exists(out / "res/sound/boom.mp3"));
    EXPECT_TRUE(fs::exists(out / "res/sprite/mine.png")) << "files it did not make stay";
    // The time stamp shows that the file was really left alone, which equal content could not
    // prove.
    EXPECT_EQ(stamp("res/sprite/ui/orb.png"), orbBefore);

    // A file deleted behind its back is made again; another generator build redoes all.
    fs::remove(out / "res/sprite/ui/orb.png");
    // The manifest is unchanged, so only the missing picture is made; a build therefore checks
    // that its files still exist.
    EXPECT_EQ(buildInto(out, changed).written, 1);
    BuildOptions other;
    other.generatorKey = "another build";
    // A different key stands for a generator that may draw differently, so earlier output no
    // longer counts as up to date.
    EXPECT_EQ(buildInto(out, changed, other).unchanged, 0);
}

TEST_F(PackageTest, OutputIsDeterministic)
{
    ScratchDir second;
    BuildOptions one;
    // The first package was built with the default number of jobs, this one with a single job.
    // Equal bytes show that the order in which jobs finish does not leak into the files.
    one.jobs = 1;
    ASSERT_TRUE(buildInto(second, kFixture, one).ok());
    for (const auto& f : fs::recursive_directory_iterator(out.path())) {
        // The builder's own index file is left out; the comparison is about the packaged assets
        // and the manifest copy.
        if (!f.is_regular_file() || f.path().filename() == Package::kIndexName)
            continue;
        const auto rel = fs::relative(f.path(), out.path()).string();
        SCOPED_TRACE(rel);
        EXPECT_EQ(readBytes(f.path().string()), readBytes(second / rel));
    }
}

TEST(Package, MissingFontSourceIsAnErrorOnItsLine)
{
    ScratchDir out;
    const BuildReport r = buildInto(out, "res/sprite/a.png 4 4\nfonts/x.ttf 0 0 from=/nonexistent/font.ttf\n");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 2);
    EXPECT_NE(r.errors[0].message.find("/nonexistent/font.ttf is missing"), std::string::npos);
}

TEST(Package, BadManifestWritesNothing)
{
    ScratchDir out;
    // The first line is good and would give a picture. Its absence shows that the errors of the
    // parse stop the build before anything is drawn.
    const BuildReport r = buildInto(out, "res/sprite/a.png 4 4\nres/sprite/b.png 4\n");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.errors[0].line, 2);
    EXPECT_FALSE(fs::exists(out / "res/sprite/a.png"));
}

} // namespace
} // namespace assetgen
