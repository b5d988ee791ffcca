// Tile maps from TMX files, digit labels and nine-slices.

#include "engine/DigitLabel.hpp"
#include "engine/NineSlice.hpp"
#include "engine/TileMap.hpp"
#include "engine/Texture.hpp"
#include "engine/Assets.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;
using enginetest::pngHeader;

namespace {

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

} // namespace

class Maps : public EngineTest {};

TEST_F(Maps, TmxSizeTilesAndDraw)
{
    writeAsset("res/map/0.tmx", kTmx);
    writeAsset("res/map/tiles.png", pngHeader(64, 32));
    TileMap* m = scene->addChild(TileMap::make("res/map/0.tmx"));
    ASSERT_TRUE(m->loaded());
    EXPECT_EQ(m->contentSize(), Size(96, 32));
    EXPECT_EQ(m->anchor(), Vec2(0, 0));
    EXPECT_EQ(m->gid(0, 0, 0), 1u);
    EXPECT_EQ(m->gid(0, 1, 0), 0u);
    EXPECT_EQ(m->gid(0, 2, 1), 1u); // flip bits masked
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 5u);
    const DrawCommand& first = list.commands[0]; // gid 1 at the top-left
    EXPECT_EQ(first.source.rect, Rect(0, 0, 32, 16));
    EXPECT_EQ(first.dest, Rect(0, 16, 32, 16));
    const DrawCommand& four = list.commands[3]; // gid 4: second row of the tileset, bottom row of the map
    EXPECT_EQ(four.source.rect, Rect(32, 16, 32, 16));
    EXPECT_EQ(four.dest, Rect(32, 0, 32, 16));
    EXPECT_TRUE(list.commands[4].flipX);
}

TEST_F(Maps, MissingMapIsAPlaceholderNode)
{
    Assets::parseManifest("res/map/1.tmx 540 1200\n");
    TileMap* m = TileMap::make("res/map/1.tmx");
    EXPECT_FALSE(m->loaded());
    EXPECT_EQ(m->contentSize(), Size(540, 1200));
    EXPECT_EQ(host.logCount("missing tile map: res/map/1.tmx (placeholder 540x1200)"), 1);
}

TEST_F(Maps, DigitLabelCellsAreRowMajorFromTheFirstChar)
{
    writeAsset("num.png", pngHeader(50, 40)); // 5 columns x 2 rows of 10x20
    DigitLabel* d = scene->addChild(DigitLabel::make("0479", "num.png", 10, 20, '0'));
    EXPECT_EQ(d->contentSize(), Size(40, 20));
    host.step();
    const DrawList& list = Director::drawList();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].source.rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(list.commands[1].source.rect, Rect(40, 0, 10, 20));
    EXPECT_EQ(list.commands[2].source.rect, Rect(20, 20, 10, 20));
    EXPECT_EQ(list.commands[3].source.rect, Rect(40, 20, 10, 20));
    EXPECT_EQ(list.commands[3].dest, Rect(30, 0, 10, 20));
    d->setString("12345");
    EXPECT_EQ(d->contentSize(), Size(50, 20));
    EXPECT_NE(host.dumpTree().find("DigitLabel tex=num.png text=\"12345\""), std::string::npos);
}

TEST_F(Maps, NineSliceKeepsRectAndStretches)
{
    writeAsset("box.png", pngHeader(90, 60));
    NineSlice* n = scene->addChild(NineSlice::make("box.png"));
    EXPECT_EQ(n->contentSize(), Size(90, 60));
    EXPECT_EQ(n->capInsets(), Rect(30, 20, 30, 20));
    n->setContentSize({300, 100});
    host.step();
    const DrawCommand& c = Director::drawList().commands.at(0);
    EXPECT_EQ(c.kind, DrawKind::NineSlice);
    EXPECT_EQ(c.size, Size(300, 100));
    EXPECT_EQ(c.source.rect, Rect(0, 0, 90, 60));
    EXPECT_EQ(Director::drawList().nineSlice(c).capInsets, Rect(30, 20, 30, 20));
}
