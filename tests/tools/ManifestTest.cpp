/*
 * Feeds manifest text to the parser in memory and checks the entries and errors that come back.
 * Each accepted line becomes an entry whose kind, shape, tile size, font source and other values
 * come from the name and size unless a hint sets them. A rejected line becomes an error with its
 * number, and the lines around it are still read. Further tests cover rules between lines:
 * repeated names, atlas textures and generated tile sets. The last ones check how words in a name
 * choose role, shape and glyph, and how captions and opacity are read.
 */
#include "tools/assetgen/Manifest.hpp"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

// The text also mixes in what an editor may leave behind: a byte order mark, a blank line,
// trailing comments and one CRLF line end.
TEST(Manifest, ReadsEveryKindWithItsDefaults)
{
    const Manifest m = Manifest::parse(
        "\xEF\xBB\xBF# header comment\n"
        "\n"
        "res/sprite/ui/btn.png 120 40 shape=round color=#ff8000   # trailing comment\n"
        "res/sprite/chars/c1.plist 512 1024 c1.png=0,0,268,608 c1b.png=268,0,200,300\r\n"
        "res/number/num_gold.png 220 30\n"
        "res/number/num_time.png 132 20 cell=12x20 first=/\n"
        "res/sprite/shooting/mapList/3.tmx 540 960\n"
        "res/sprite/shooting/mapList/4.tmx 640 640 tile=64x64\n"
        "res/sound/shot.mp3 0 0 len=0.5\n"
        "fonts/gothicBold.ttf 0 0\n"
        "fonts/extra.ttf 0 0 from=/usr/share/fonts/x.ttf\n");
    ASSERT_TRUE(m.ok()) << m.errors().front().line << ": " << m.errors().front().message;
    // Eleven lines less the header comment and the blank line leave nine entries.
    ASSERT_EQ(m.entries().size(), 9u);

    const ManifestEntry* btn = m.find("res/sprite/ui/btn.png");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->kind, AssetKind::Picture);
    EXPECT_EQ(btn->shape, Shape::Round);
    EXPECT_EQ(btn->color, (Rgb{0xff, 0x80, 0x00}));
    EXPECT_EQ(btn->line, 3);

    const ManifestEntry* atlas = m.find("res/sprite/chars/c1.plist");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->kind, AssetKind::Atlas);
    // The texture takes the name of the .plist with the extension .png; the manifest does not list
    // it.
    EXPECT_EQ(atlas->atlasTexture(), "res/sprite/chars/c1.png");
    ASSERT_EQ(atlas->frames.size(), 2u);
    EXPECT_EQ(atlas->frames[0], (AtlasFrame{"c1.png", 0, 0, 268, 608}));
    EXPECT_EQ(atlas->frames[1], (AtlasFrame{"c1b.png", 268, 0, 200, 300}));

    const ManifestEntry* gold = m.find("res/number/num_gold.png");
    EXPECT_EQ(gold->kind, AssetKind::DigitStrip);
    // Without a cell= hint the strip is taken as one row of ten digits: 220 / 10 = 22 wide and the
    // full 30 high.
    EXPECT_EQ(gold->cellWidth, 22);
    EXPECT_EQ(gold->cellHeight, 30);
    EXPECT_EQ(gold->firstChar, '0');
    const ManifestEntry* time = m.find("res/number/num_time.png");
    // With 12 wide cells the 132 pixel strip holds 11 characters, which run from '/' through '0'
    // to '9' in ASCII order.
    EXPECT_EQ(time->cellWidth, 12);
    EXPECT_EQ(time->firstChar, '/');

    // 540 x 960 is not a multiple of 32; the largest common divisor up to 64 is 60.
    EXPECT_EQ(m.find("res/sprite/shooting/mapList/3.tmx")->tileWidth, 60);
    EXPECT_EQ(m.find("res/sprite/shooting/mapList/4.tmx")->tileHeight, 64);
    EXPECT_DOUBLE_EQ(m.find("res/sound/shot.mp3")->seconds, 0.5);
    // A font without from= is looked up by its name, which gives both a source file and the face
    // to take from it.
    EXPECT_EQ(m.find("fonts/gothicBold.ttf")->fontSource, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(m.find("fonts/gothicBold.ttf")->fontFace, "Noto Sans CJK JP");
    EXPECT_EQ(m.find("fonts/extra.ttf")->fontSource, "/usr/share/fonts/x.ttf");
    EXPECT_EQ(m.find("fonts/extra.ttf")->fontFace, "") << "a font of its own is copied whole";
}

// Each case is one faulty line with a part of the message it must cause.
TEST(Manifest, ReportsEachBadLineWithItsNumber)
{
    struct Case {
        const char* line;
        const char* message; // a part of the expected message
    };
    // Some rows sit just past a limit. 4097 is too large for a picture and 16385 for a map. The
    // frame at x 60 with width 5 ends at 65 in a texture 64 wide. A 100 pixel map leaves a rest of
    // 4 with 32 pixel tiles. Others pair a hint with a kind of asset it does not fit, such as a
    // caption on a sound.
    const Case cases[] = {
        {"res/sprite/a.png 10", "expected 'name width height'"},
        {"res/sprite/a.png ten 10", "bad size 'ten 10'"},
        {"res/sprite/a.png -1 10", "bad size"},
        {"res/sprite/a.png 10 4097", "bad size"},
        {"res/sprite/a.tmx 540 16385", "bad size"},
        {"res/sprite/a.png 0 10", "needs a size of at least 1x1"},
        {"res/sound/a.mp3 10 10", "takes the size 0 0"},
        {"res/sprite/a.bmp 10 10", "unknown kind of asset"},
        {"/etc/passwd.png 10 10", "must be relative"},
        {"res/../../x.png 10 10", "'..' path segment"},
        {"res//x.png 10 10", "empty"},
        {"res/sprite/a.png 10 10 stray", "unexpected token 'stray'"},
        {"res/sprite/a.png 10 10 f.png=0,0,5,5", "frames belong to .plist atlases"},
        {"res/sprite/a.plist 64 64", "lists no frames"},
        {"res/sprite/a.plist 64 64 f.png=0,0,5", "four integers"},
        {"res/sprite/a.plist 64 64 f.png=0,0,5,5,5", "four integers"},
        {"res/sprite/a.plist 64 64 f.png=60,0,5,5", "outside the 64x64 texture"},
        {"res/sprite/a.plist 64 64 f.png=0,0,0,5", "outside"},
        {"res/sprite/a.plist 64 64 f.png=0,0,5,5 f.png=5,5,5,5", "listed twice"},
        {"res/sprite/a.png 10 10 color=12345", "six hex digits"},
        {"res/sprite/a.png 10 10 color=gg0000", "six hex digits"},
        {"res/sprite/a.png 10 10 shape=star", "expected rect, round"},
        {"res/sprite/a.png 10 10 shape=round shape=rect", "given twice"},
        {"res/sprite/a.png 10 10 tile=5x5", "applies to tile maps only"},
        {"res/number/n.png 100 10 cell=200x10", "within the 100x10 strip"},
        {"res/number/n.png 100 10 first=ab", "one printable ASCII character"},
        {"res/map/m.tmx 100 100 tile=32x32", "dividing the map's 100x100"},
        {"res/sound/s.mp3 0 0 len=9", "between 0.05 and 5"},
        {"res/sound/s.mp3 0 0 shape=circle", "pictures and atlases only"},
        {"fonts/unknown.ttf 0 0", "no source known for font"},
        {"fonts/x.ttf 0 0 from=relative.ttf", "absolute path"},
        {"res/sprite/a.png 10 10 role=hero", "expected one of plain, button"},
        {"res/sprite/a.png 10 10 glyph=moon", "expected one of key, coin"},
        {"res/sprite/a.png 10 10 caption=", "needs a text"},
        {"res/sprite/a.png 10 10 alpha=0", "1..100"},
        {"res/sprite/a.png 10 10 alpha=50%", "1..100"},
        {"res/sound/s.mp3 0 0 caption=hi", "pictures and atlases only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Manifest m = Manifest::parse(std::string("# first line\nres/sprite/ok.png 4 4\n") + c.line + "\n");
        // Exactly one error: a rejected line must not set off a second message from a later check.
        // The assertion also guards the reads of errors()[0] below.
        ASSERT_EQ(m.errors().size(), 1u);
        EXPECT_EQ(m.errors()[0].line, 3);
        EXPECT_NE(m.errors()[0].message.find(c.message), std::string::npos) << m.errors()[0].message;
        EXPECT_NE(m.find("res/sprite/ok.png"), nullptr) << "a bad line must not hide good ones";
    }
}

TEST(Manifest, RepeatedNamesMustAgree)
{
    // The same asset may be listed by several users. Equal settings merge into one entry, and the
    // trailing comment plays no part in the comparison.
    const Manifest same = Manifest::parse("res/sprite/a.png 10 10 color=ff0000\n"
                                          "res/sprite/a.png 10 10 color=ff0000   # used by a second screen\n");
    EXPECT_TRUE(same.ok());
    EXPECT_EQ(same.entries().size(), 1u);

    const Manifest differ = Manifest::parse("res/sprite/a.png 10 10\nres/sprite/b.png 1 1\nres/sprite/a.png 12 10\n");
    ASSERT_EQ(differ.errors().size(), 1u);
    EXPECT_EQ(differ.errors()[0].line, 3);
    EXPECT_NE(differ.errors()[0].message.find("already defined differently on line 1"), std::string::npos);
}

// An atlas already implies a .png of the same name and size, so listing that picture as well is
// accepted only as a repetition of it.
TEST(Manifest, AnAtlasTextureListedAsAPictureMustMatchTheAtlas)
{
    EXPECT_TRUE(Manifest::parse("res/sprite/c.plist 64 64 f.png=0,0,8,8\nres/sprite/c.png 64 64\n").ok());
    // Here the picture is 32 wide and the atlas texture 64, so the two lines ask for different
    // files under one name.
    const Manifest m = Manifest::parse("res/sprite/c.plist 64 64 f.png=0,0,8,8\nres/sprite/c.png 32 64\n");
    ASSERT_EQ(m.errors().size(), 1u);
    EXPECT_EQ(m.errors()[0].line, 2);
    EXPECT_NE(m.errors()[0].message.find("texture of the atlas on line 1"), std::string::npos);
}

// A map brings its own picture, named after the map with "_tiles.png" at the end, so no other line
// may claim that name.
TEST(Manifest, GeneratedTileSetNameIsTaken)
{
    const Manifest m = Manifest::parse("res/map/1.tmx 64 64\nres/map/1_tiles.png 128 32\n");
    ASSERT_EQ(m.errors().size(), 1u);
    EXPECT_EQ(m.errors()[0].line, 2);
    EXPECT_NE(m.errors()[0].message.find("generated tile set of the map on line 1"), std::string::npos);
}

// The canonical form has to be equal for lines that ask for the same output and different
// otherwise. `b` differs from `a` in spacing, hint order and comment only; `c` differs in the last
// digit of the colour.
TEST(Manifest, CanonicalFormIgnoresCommentsAndHintOrder)
{
    const Manifest a = Manifest::parse("res/sprite/a.png 10 10 shape=circle color=102030\n");
    const Manifest b = Manifest::parse("res/sprite/a.png  10 10   color=102030 shape=circle # note\n");
    const Manifest c = Manifest::parse("res/sprite/a.png 10 10 shape=circle color=102031\n");
    EXPECT_EQ(a.entries()[0].canonical(), b.entries()[0].canonical());
    EXPECT_NE(a.entries()[0].canonical(), c.entries()[0].canonical());
}

} // namespace
} // namespace assetgen

namespace assetgen {
namespace {

// Role, shape and glyph are settled separately. In "keyBar" the word "bar" gives the role and
// "key" the glyph.
TEST(Manifest, RolesComeFromHintsElseFromWordsOfTheName)
{
    struct Case {
        const char* line;
        Role role;
        Shape shape;
        const char* glyph;
    };
    // A hint replaces only its own value: iconKey with shape=diamond keeps the role and glyph from
    // its name, while the line with three hints takes nothing from "thing". Size counts too, as
    // the two names with "bg" show: 72x192 gives a panel, 540x960 a background.
    const Case cases[] = {
        {"res/ui/popupBtn.png 130 64", Role::Button, Shape::Round, ""},          // the last role word wins
        {"res/ui/uiBtnDumyBG.png 72 192", Role::Panel, Shape::Round, ""},        // a small "bg" is a panel
        {"res/ui/bg.png 540 960", Role::Background, Shape::Rect, ""},
        {"res/ui/LockbtnSmall.png 150 46", Role::Overlay, Shape::Rect, "lock"},  // overlay words always win
        {"res/ui/shopCashBox.png 240 86", Role::Panel, Shape::Round, "gem"},
        {"res/ui/keyBar.png 250 50", Role::Bar, Shape::Bar, "key"},
        {"res/ui/iconKey.png 40 40 shape=diamond", Role::Icon, Shape::Diamond, "key"},
        {"res/fx/startEff/0.png 155 544", Role::Effect, Shape::Rect, ""},       // the folder names the role
        {"res/ui/menuCur.png 102 64 shape=frame", Role::Frame, Shape::Frame, ""},
        {"res/ui/thing.png 64 64", Role::Plain, Shape::Rect, ""},
        {"res/ui/thing.png 64 64 role=button shape=circle glyph=star", Role::Button, Shape::Circle, "star"},
        {"res/chars/b1.plist 540 960 b1.png=0,0,540,960", Role::Portrait, Shape::Rect, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Manifest m = Manifest::parse(c.line);
        ASSERT_TRUE(m.ok()) << m.errors().front().message;
        const ManifestEntry& e = m.entries().front();
        EXPECT_EQ(e.role, c.role);
        EXPECT_EQ(e.shape, c.shape);
        EXPECT_EQ(e.glyph, c.glyph);
    }
}

TEST(Manifest, CaptionsAndOpacityShapeTheOutput)
{
    // Spaces separate the tokens of a line, so a caption writes '_' where a space is meant.
    const Manifest m = Manifest::parse("res/a.png 10 10 caption=보스_출현!\n"
                                       "res/scrollBoxLock.png 10 10\n"
                                       "res/b.png 10 10 role=overlay alpha=80\n"
                                       "res/c.png 10 10 alpha=60\n");
    ASSERT_TRUE(m.ok()) << m.errors().front().message;
    EXPECT_EQ(m.find("res/a.png")->caption, "보스 출현!");
    EXPECT_FALSE(m.find("res/a.png")->translucent());
    EXPECT_EQ(m.find("res/scrollBoxLock.png")->alpha, 45) << "overlays are translucent unless told otherwise";
    EXPECT_TRUE(m.find("res/scrollBoxLock.png")->translucent());
    // The hint replaces the overlay default of 45: at 80 the overlay no longer counts as
    // translucent, whereas a picture without a role hint does at 60.
    EXPECT_FALSE(m.find("res/b.png")->translucent());
    EXPECT_TRUE(m.find("res/c.png")->translucent());

    // A caption changes the picture, so a repeated name must repeat it.
    EXPECT_FALSE(Manifest::parse("res/a.png 10 10 caption=A\nres/a.png 10 10 caption=B\n").ok());
    // Leaving a hint out on the repeated line is a disagreement as well, just like giving another
    // value.
    EXPECT_FALSE(Manifest::parse("res/a.png 10 10 alpha=50\nres/a.png 10 10\n").ok());
}

} // namespace
} // namespace assetgen
