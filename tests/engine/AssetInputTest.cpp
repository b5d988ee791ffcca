// Malformed asset files: every reader refuses them with its reason, and the
// nodes built on them fall back to placeholders with one log line.

#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/FrameCache.hpp"
#include "engine/PngHeader.hpp"
#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/Texture.hpp"
#include "engine/TileMap.hpp"
#include "engine/TmxReader.hpp"
#include "engine/Utf8.hpp"
#include "engine/Xml.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>

using namespace engine;
using enginetest::EngineTest;
using enginetest::pngHeader;

namespace {

// Writes all opening tags before any closing tag, so depth is both the element count and the
// nesting level: nested(2) gives <e><e></e></e>. A depth of 0 gives an empty string, which has no
// root element.
std::string nested(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<e>";
    for (int i = 0; i < depth; ++i)
        s += "</e>";
    return s;
}

} // namespace

TEST(XmlReader, DecodesEntitiesReferencesAndCdata)
{
    std::string error;
    // The attribute t holds the five predefined entities and n one decimal and one hexadecimal
    // reference: 65 is A and hex 42 is B. Declaration and comment before the root must be skipped
    // without counting as a root.
    const auto root = Xml::parse("<?xml version=\"1.0\"?><!-- c --><a t='&lt;&gt;&amp;&quot;&apos;' n=\"&#65;&#x42;\">"
                                 "&#9;&#x1F600;&lt;x&gt;<![CDATA[<y>&amp;]]></a>",
                                 &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(*root->attribute("t"), "<>&\"'");
    EXPECT_EQ(*root->attribute("n"), "AB");
    // References decode to UTF-8, so U+1F600 becomes the four bytes F0 9F 98 80. CDATA is joined
    // to the text around it but not decoded: its &amp; stays five characters, while &lt; outside
    // it becomes one.
    EXPECT_EQ(root->text, "\t\xF0\x9F\x98\x80<x><y>&amp;");
    EXPECT_EQ(root->attribute("none"), nullptr);
}

TEST(XmlReader, RefusesMalformedDocumentsWithAReason)
{
    struct Case {
        const char* name;
        std::string text;
    };
    // Two rows sit on either side of plain size: kMaxDepth + 1 pins the exact limit, and 100000
    // levels would overrun the stack of a reader that recursed before checking the depth.
    const Case cases[] = {
        {"empty", ""},
        {"comment only", "<!-- nothing -->"},
        {"truncated", "<map><layer></layer>"},
        {"truncated tag", "<map width=\"3"},
        {"mismatched end tag", "<a></b>"},
        {"unquoted attribute", "<a x=1/>"},
        {"attribute without value", "<a x/>"},
        {"duplicate attribute", "<a x=\"1\" y=\"2\" x=\"3\"/>"},
        {"two roots", "<a/><b/>"},
        {"unterminated comment", "<a><!-- x</a>"},
        {"unterminated CDATA", "<a><![CDATA[x</a>"},
        {"too deep", nested(Xml::kMaxDepth + 1)},
        {"far too deep", nested(100000)},
        {"overlong UTF-8 in text", "<a>\xC0\xAF</a>"},
        {"surrogate in an attribute", "<a x=\"\xED\xA0\x80\"/>"},
        {"surrogate by reference", "<a>&#xD800;</a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a reason left by an earlier row cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(Xml::parse(c.text, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The other side of the limit: exactly kMaxDepth levels still parse, so the depth check must
    // refuse only what is greater.
    EXPECT_TRUE(Xml::parse(nested(Xml::kMaxDepth), &error)) << error;
}

TEST(XmlReader, NeverExpandsEntitiesOfADocumentType)
{
    // Expanding y would give eight copies of a ten-character x, 80 characters from one reference,
    // and f would pull in a file from outside the document. The reader has to step over the
    // declarations without storing or following them.
    const std::string laughs = "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;\">"
                               "<!ENTITY f SYSTEM \"file:///etc/passwd\">]><a>&y;&f;</a>";
    std::string error;
    const auto root = Xml::parse(laughs, &error);
    ASSERT_TRUE(root) << error;
    // An undeclared-looking reference is not an error here: the parse succeeds and the reference
    // stays in the text letter by letter.
    EXPECT_EQ(root->text, "&y;&f;");
}

// --- PNG header --------------------------------------------------------------

TEST(PngHeaderReader, AcceptsAValidHeaderAndRefusesEveryBrokenField)
{
    // The layout that the offsets below rely on: 8 signature bytes, 4 of chunk length, 4 of chunk
    // type, 13 of data and 4 of checksum, 33 in all. Within the data, width starts at 16, height
    // at 20, bit depth is at 24, colour type at 25, compression at 26 and interlace at 28.
    const std::string good = pngHeader(300, 200);
    ASSERT_EQ(good.size(), PngHeader::kSize);
    const auto h = PngHeader::parse(reinterpret_cast<const unsigned char*>(good.data()), good.size());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 300);
    EXPECT_EQ(h->height, 200);
    EXPECT_EQ(h->bitDepth, 8);
    EXPECT_EQ(h->colourType, 6);

    // Changes one byte of the header and keeps the checksum right unless told.
    const auto changed = [&](std::size_t at, unsigned char v, bool fixCrc = true) {
        // Works on a copy, so each row differs from the good header in one field only and the rows
        // do not build on each other.
        std::string s = good;
        s[at] = static_cast<char>(v);
        if (fixCrc) {
            const auto* type = reinterpret_cast<const unsigned char*>(s.data() + 12);
            // The inner call with a null buffer returns zlib's starting value. The sum covers 17
            // bytes from offset 12, the chunk type and its data, but not the length before them.
            const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), type, 17));
            // PNG stores the checksum with its highest byte first: k = 0 shifts by 24 and lands at
            // 29, k = 3 shifts by 0 and lands at 32.
            for (int k = 0; k < 4; ++k)
                s[29 + static_cast<std::size_t>(k)] = static_cast<char>(crc >> (24 - 8 * k));
        }
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Rows that alter a field through changed() get a matching checksum, so the field itself has
    // to cause the refusal. Only the checksum row passes false and leaves the old sum in place.
    // The truncated row is one byte short of the 33.
    const Case cases[] = {
        {"truncated", good.substr(0, 32)},
        {"empty", ""},
        {"signature", changed(1, 'X')},
        {"chunk length", changed(11, 14)},
        {"not IHDR first", changed(12, 'i')},
        {"checksum", changed(20, 1, false)},
        {"zero width", std::string(pngHeader(0, 10))},
        {"width past the cap", std::string(pngHeader(PngHeader::kMaxSide + 1, 10))},
        {"2^31 high", std::string(pngHeader(10, 0x7FFFFFFF))},
        {"RGBA of 4 bits", changed(24, 4)},
        {"colour type 5", changed(25, 5)},
        {"compression method", changed(26, 1)},
        {"interlace method", changed(28, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(PngHeader::parse(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), &error));
        EXPECT_FALSE(error.empty());
    }
    // Interlace method 1 passes where the table refuses 2. The temporary string lives until the
    // full expression ends, so its bytes are still there while parse reads them.
    EXPECT_TRUE(PngHeader::parse(reinterpret_cast<const unsigned char*>(changed(28, 1).data()), PngHeader::kSize))
        << "interlaced pictures are fine";
}

// --- file names and reads ---------------------------------------------------

TEST(AssetNames, OnlyNamesInsideTheirFolderAreContained)
{
    struct Case {
        const char* name;
        bool contained;
    };
    // Two dots count only as a whole path component, so "a..b.png" and "..png" pass. "sub/.." is
    // refused although it leads back to the folder itself, because it names no file inside it.
    const Case cases[] = {
        {"tiles.png", true},       {"sub/tiles.png", true},     {"a..b.png", true},   {"..png", true},
        {"./tiles.png", true},     {"", false},                 {"/etc/passwd", false}, {"..", false},
        {"../tiles.png", false},   {"sub/../../x.png", false},  {"sub/..", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::isContainedName(c.name), c.contained) << c.name;
    // The length of 7 is given by hand because a view built from the bare literal would end at the
    // null byte and check just "a".
    EXPECT_FALSE(Files::isContainedName(std::string_view("a\0/../b", 7)));
}

class AssetReads : public EngineTest {};

TEST_F(AssetReads, AFolderWhereAFileShouldBeIsNoDataAndAPlaceholder)
{
    // Creates a folder at each path a reader will ask for, so the name exists on disk but has no
    // bytes to read. This also creates the parent folder res, which is read as a file below.
    for (const char* name : {"res/map/0.tmx", "res/sprite/pack.plist", "res/sprite/a.png", "assets.manifest"})
        std::filesystem::create_directories(resources() / name);
    EXPECT_FALSE(Files::readAll("res/map/0.tmx"));
    EXPECT_FALSE(Files::readFile((resources() / "res").string()));
    EXPECT_FALSE(Files::readFile((resources() / "no such file").string()));

    // make returns a usable node even when loading fails. It reports 64 by 64 as its size, and
    // loaded() is the way to tell it from a real map.
    TileMap* map = TileMap::make("res/map/0.tmx");
    EXPECT_FALSE(map->loaded());
    EXPECT_EQ(map->contentSize(), Size(64, 64));
    EXPECT_EQ(host.logCount("missing tile map: res/map/0.tmx"), 1);
    EXPECT_FALSE(FrameCache::addAtlas("res/sprite/pack.plist"));
    Sprite* s = Sprite::fromFile("res/sprite/a.png");
    EXPECT_EQ(s->contentSize(), Size(64, 64));
    EXPECT_FALSE(Assets::loadManifest());
}

TEST_F(AssetReads, AnAtlasWhosePictureLeavesItsFolderIsRefused)
{
    const char* plist = R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>../../secret.png</string></dict>
</dict></plist>)";
    writeAsset("res/sprite/pack.plist", plist);
    // The manifest gives a.png a 4 by 4 rectangle and the plist 8 by 8, so the rectangle checked
    // at the end shows which source was used. It must be parsed before addAtlas, which needs the
    // fallback at hand.
    Assets::parseManifest("res/sprite/pack.plist 16 16 a.png=0,0,4,4\n");
    EXPECT_TRUE(FrameCache::addAtlas("res/sprite/pack.plist")) << "the manifest's frames stand in";
    EXPECT_EQ(host.logCount("unreadable atlas res/sprite/pack.plist: picture \"../../secret.png\" leaves"), 1);
    ASSERT_NE(FrameCache::frame("a.png"), nullptr);
    // On the fallback path the picture name comes from the atlas's own name with .png in place of
    // .plist, not from the refused metadata.
    EXPECT_EQ(FrameCache::frame("a.png")->texture->path(), "res/sprite/pack.png");
    EXPECT_EQ(FrameCache::frame("a.png")->rect, Rect(0, 0, 4, 4));
}

TEST_F(AssetReads, MalformedAtlasesFallBackToTheManifestWithALogLine)
{
    const auto plist = [](const std::string& body) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
    };
    struct Case {
        const char* name;
        std::string text;
        const char* log;
    };
    // A null log means that only the fallback is checked. Those rows are well-formed XML that
    // yields no frames, so the manifest has to supply them all the same.
    const Case cases[] = {
        {"truncated", plist("<dict><key>frames</key><dict>"), "unreadable atlas"},
        {"not XML", "{ \"frames\": {} }", "unreadable atlas"},
        {"no dict", plist("<array/>"), "no dict"},
        {"duplicate attribute", "<plist a=\"1\" a=\"2\"><dict/></plist>", "twice"},
        {"entity of a document type", "<!DOCTYPE p [<!ENTITY x SYSTEM \"/etc/passwd\">]>" + plist("<dict>&x;</dict>"),
         nullptr},
        {"frames of the wrong type", plist("<dict><key>frames</key><string>x</string></dict>"), nullptr},
        {"picture outside", plist("<dict><key>metadata</key><dict><key>textureFileName</key>"
                                  "<string>/etc/passwd</string></dict></dict>"),
         "leaves the atlas's folder"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file takes n before the increment and the frame takes it after, so the first row
        // pairs bad0.plist with f1.png. New names in each row keep a frame cached earlier from
        // passing for this one.
        const std::string name = "res/sprite/bad" + std::to_string(n++) + ".plist";
        writeAsset(name, c.text);
        Assets::parseManifest(name + " 16 16 f" + std::to_string(n) + ".png=0,0,4,4\n");
        // Cleared after the manifest is parsed, so the count below covers only what addAtlas logs
        // for this row.
        host.clearLog();
        EXPECT_TRUE(FrameCache::addAtlas(name));
        ASSERT_NE(FrameCache::frame("f" + std::to_string(n) + ".png"), nullptr);
        if (c.log) {
            EXPECT_EQ(host.logCount(c.log), 1) << host.logText();
        }
    }
}

TEST_F(AssetReads, AtlasNumbersThatAreNoCoordinatesCountAsMissing)
{
    // In the odd frame -nan and 1e99 are dropped, the latter being too large for a float. That
    // leaves 8 and 8, two numbers of the four needed, so the rectangle is all zeros but the frame
    // still exists and its neighbour is unaffected.
    writeAsset("res/sprite/odd.plist", R"(<plist><dict><key>frames</key><dict>
<key>odd.png</key><dict><key>frame</key><string>{{-nan,1e99},{8,8}}</string></dict>
<key>good.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>
</dict></dict></plist>)");
    writeAsset("res/sprite/odd.png", pngHeader(16, 16));
    ASSERT_TRUE(FrameCache::addAtlas("res/sprite/odd.plist"));
    const SpriteFrame* odd = FrameCache::frame("odd.png");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->rect, Rect(0, 0, 0, 0)) << "fewer than four numbers: no rectangle";
    EXPECT_EQ(FrameCache::frame("good.png")->rect, Rect(1, 2, 3, 4));
    // The manifest is stricter than the plist: a frame with a nan or inf is left out altogether,
    // so one of three remains.
    Assets::parseManifest("res/sprite/m.plist 16 16 nan.png=nan,0,4,4 inf.png=0,0,inf,4 ok.png=0,0,4,4\n");
    ASSERT_NE(Assets::entry("res/sprite/m.plist"), nullptr);
    EXPECT_EQ(Assets::entry("res/sprite/m.plist")->frames.size(), 1u) << "manifest frames must be finite";
}

// --- UTF-8 -----------------------------------------------------------------

TEST(Utf8Decoder, AcceptsOnlyShortestFormsOfScalarValues)
{
    struct Case {
        const char* name;
        std::string bytes;
        char32_t first; //!< what next() decodes at 0
        std::size_t used;
    };
    // A refused sequence uses up one byte whatever its lead byte promised, so decoding resumes at
    // the very next byte. For example, C0 AF would decode to 2F, which has a one-byte form, and F4
    // 90 80 80 to 110000, one past the last scalar.
    const Case cases[] = {
        {"ASCII", "A", U'A', 1},
        {"two bytes", "\xC3\xA9", U'\u00E9', 2},
        {"Hangul", "\xEC\x9D\x80", U'\uC740', 3},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"last scalar", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"overlong two", "\xC0\xAF", utf8::kReplacement, 1},
        {"overlong two, C1", "\xC1\xBF", utf8::kReplacement, 1},
        {"overlong three", "\xE0\x80\xAF", utf8::kReplacement, 1},
        {"overlong four", "\xF0\x80\x80\xAF", utf8::kReplacement, 1},
        {"surrogate", "\xED\xA0\x80", utf8::kReplacement, 1},
        {"last surrogate", "\xED\xBF\xBF", utf8::kReplacement, 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", utf8::kReplacement, 1},
        {"F5 lead", "\xF5\x80\x80\x80", utf8::kReplacement, 1},
        {"stray continuation", "\x80", utf8::kReplacement, 1},
        {"cut at the end", "\xEC\x9D", utf8::kReplacement, 1},
        {"bad second continuation", "\xEC\x9D\x41", utf8::kReplacement, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t pos = 0;
        EXPECT_EQ(utf8::next(c.bytes, pos), c.first);
        EXPECT_EQ(pos, c.used);
        // The expected validity is derived from the decoded value. This works because no row
        // contains a properly encoded U+FFFD, which would be valid and yet equal kReplacement.
        EXPECT_EQ(utf8::valid(c.bytes), c.first != utf8::kReplacement);
        std::string encoded;
        utf8::append(encoded, c.first);
        if (c.first != utf8::kReplacement) {
            EXPECT_EQ(encoded, c.bytes) << "append writes what next reads";
        }
    }
    // C0, AF, a and the three-byte Hangul syllable make four. The literal is split because a hex
    // escape would otherwise take the letter a as another digit.
    EXPECT_EQ(utf8::length("\xC0\xAF" "a\xEC\x9D\x80"), 4u) << "each bad byte is one code point";
    std::string out;
    // A surrogate and a value past the last scalar cannot be encoded, so append writes U+FFFD,
    // bytes EF BF BD, for each instead of nothing.
    utf8::append(out, 0xD800);
    utf8::append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
