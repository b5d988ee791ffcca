// The generated package as the engine reads it: every file loads as itself,
// never as a placeholder.

#include "tools/ScratchDir.hpp"
#include "tools/assetgen/Package.hpp"
#include "tools/assetgen/TileMapWriter.hpp"

#include "engine/Assets.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/TileMap.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

// The tile map test parses this text a second time to learn which tiles to expect, so the package
// and the expectation come from the same lines.
const char* const kFixture = "res/sprite/ui/panel.png 120 48 shape=round color=336699\n"
                             "res/sprite/chars/c1.plist 512 256 c1.png=0,0,268,200 c1_face.png=300,10,100,100\n"
                             "res/number/num_score.png 220 30\n"
                             "res/sprite/shooting/mapList/1.tmx 540 960\n"
                             "res/sound/shot.mp3 0 0 len=0.1\n";

// Builds a package in a scratch folder for each test and starts a headless engine on it. The log
// is part of the result: a test whose own checks pass still fails when the engine reports a
// missing or skipped asset.
class PackageInEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildOptions o;
        o.generatorKey = "test";
        // The order matters: the files must exist before the host is opened on their folder, and
        // the manifest is loaded through the engine once the host is there.
        const BuildReport r = Package::build(Manifest::parse(kFixture), pkg.path().string(), o);
        ASSERT_TRUE(r.ok()) << r.errors.front().message;
        host = std::make_unique<engine::HeadlessHost>(pkg.path().string(), pkg / "save", [] {});
        ASSERT_TRUE(engine::Assets::loadManifest());
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, and then there may be no host
        // yet.
        if (host) {
            EXPECT_EQ(host->logCount("missing"), 0) << host->logText();
            EXPECT_EQ(host->logCount("skipped"), 0) << host->logText();
        }
        // The log is read above while the host is alive. The host then goes before the scratch
        // folder, which also holds its save folder.
        host.reset();
    }

    testing_tools::ScratchDir pkg;
    // Declared after `pkg`, so that it would be destroyed first even without the reset in
    // TearDown.
    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(PackageInEngine, PicturesAndDigitStripsLoadWithTheirSizes)
{
    engine::Sprite* panel = engine::Sprite::fromFile("res/sprite/ui/panel.png");
    EXPECT_EQ(panel->contentSize().width, 120);
    EXPECT_EQ(panel->contentSize().height, 48);
    ASSERT_NE(panel->spriteFrame().texture, nullptr);
    EXPECT_FALSE(panel->spriteFrame().texture->isPlaceholder());

    engine::DigitLabel* digits = engine::DigitLabel::make("0123", "res/number/num_score.png", 22, 30, U'0');
    // Four characters of 22 pixels each make 88.
    EXPECT_EQ(digits->contentSize().width, 88);
    EXPECT_EQ(digits->contentSize().height, 30);
}

TEST_F(PackageInEngine, AtlasFramesResolveInTheirTexture)
{
    ASSERT_TRUE(engine::FrameCache::addAtlas("res/sprite/chars/c1.plist"));
    const engine::SpriteFrame* face = engine::FrameCache::frame("c1_face.png");
    ASSERT_NE(face, nullptr);
    // The rectangle must come back exactly as listed, 300,10,100,100, with no flip of the y axis
    // on the way.
    EXPECT_EQ(face->rect.minX(), 300);
    EXPECT_EQ(face->rect.origin.y, 10);
    EXPECT_EQ(face->rect.size.width, 100);
    EXPECT_EQ(face->rect.size.height, 100);
    EXPECT_FALSE(face->rotated);
    ASSERT_NE(face->texture, nullptr);
    EXPECT_EQ(face->texture->path(), "res/sprite/chars/c1.png");
    EXPECT_FALSE(face->texture->isPlaceholder());
    EXPECT_EQ(face->texture->pixelSize().width, 512);
    // The frame and the texture file are both called c1.png. The width 268 shows that the frame
    // was found, since the whole texture is 512 wide.
    EXPECT_EQ(engine::Sprite::fromFrame("c1.png")->contentSize().width, 268);
}

TEST_F(PackageInEngine, TileMapLoadsItsGrid)
{
    const char* name = "res/sprite/shooting/mapList/1.tmx";
    engine::TileMap* map = engine::TileMap::make(name);
    ASSERT_TRUE(map->loaded());
    // The default tile for 540x960 is 60 pixels, which gives 540 / 60 = 9 columns and 960 / 60 =
    // 16 rows.
    EXPECT_EQ(map->mapWidth(), 9);
    EXPECT_EQ(map->mapHeight(), 16);
    EXPECT_EQ(map->tileSize().width, 60);
    EXPECT_EQ(map->contentSize().height, 960);
    ASSERT_EQ(map->layerCount(), 1u);
    const Manifest manifest = Manifest::parse(kFixture);
    const ManifestEntry& entry = *manifest.find(name);
    // Comparing cell by cell with the generator's own choice would reveal swapped axes or rows
    // read from the bottom up, which the sizes above cannot show.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(map->gid(0, x, y), static_cast<std::uint32_t>(TileMapWriter::tileAt(entry, x, y)))
                << x << "," << y;
}

} // namespace
} // namespace assetgen
