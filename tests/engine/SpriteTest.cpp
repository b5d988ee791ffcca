// Sprites, textures, atlases and the asset rules.

#include "engine/Animation.hpp"
#include "engine/Actions.hpp"
#include "engine/Assets.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;
using enginetest::pngHeader;

namespace {

// Follows an asset to the screen: a file, a manifest line or a plist frame becomes a texture
// region, the sprite takes its size from it, and a stepped frame yields the quad that is compared.
// Tests write or list their assets before making the sprites that use them. The plist holds a
// plain, a trimmed and a turned frame. Source rects and trim offsets count y down from the top
// while dest rects are y up, so expected values convert between the two.
const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>plain.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{30,40}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{30,40}}</string>
      <key>sourceSize</key><string>{30,40}</string>
    </dict>
    <key>trimmed.png</key>
    <dict>
      <key>frame</key><string>{{40,0},{20,10}}</string>
      <key>offset</key><string>{3,-2}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{30,20}</string>
    </dict>
    <key>turned.png</key>
    <dict>
      <key>frame</key><string>{{100,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,10}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>size</key><string>{256,128}</string>
    <key>textureFileName</key><string>pack.png</string>
  </dict>
</dict>
</plist>
)";

} // namespace

class Sprites : public EngineTest {
protected:
    // Steps one frame and expects a single draw command, so a test must have just one drawing node
    // in the scene. A failed EXPECT does not stop the test, and at(0) then throws on an empty list
    // instead of reading past it. The result refers into the director's list, so read it before
    // stepping again.
    const DrawCommand& onlyCommand()
    {
        host.step();
        const DrawList& list = Director::drawList();
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.at(0);
    }
};

TEST_F(Sprites, PresentFilesKeepTheirPngSizeMissingOnesGetManifestOrDefaultPlaceholders)
{
    writeAsset("res/sprite/real.png", pngHeader(123, 45));
    // Comment and blank lines are skipped silently but still counted, which makes the malformed
    // line number 4. Frames and options such as shape= may be mixed, so the last line yields two
    // frames around an option.
    Assets::parseManifest("# comment\nres/sprite/listed.png 300 200 color=1e2a44 shape=round # why\n  \n"
                          "bad line here\nres/a.plist 64 64 a.png=0,0,32,32 shape=circle b.png=32,0,32,32\n");
    EXPECT_EQ(host.logCount("asset manifest line 4 skipped"), 1);
    ASSERT_NE(Assets::entry("res/a.plist"), nullptr);
    EXPECT_EQ(Assets::entry("res/a.plist")->frames.size(), 2u);
    EXPECT_EQ(Assets::entry("res/a.plist")->frames[1].second, Rect(32, 0, 32, 32));
    Sprite* real = Sprite::fromFile("res/sprite/real.png");
    Sprite* listed = Sprite::fromFile("res/sprite/listed.png");
    Sprite* unknown = Sprite::fromFile("res/sprite/unknown.png");
    // The second request for the same absent file shares the first one's texture, which also keeps
    // the log at one line.
    Sprite* again = Sprite::fromFile("res/sprite/unknown.png");
    EXPECT_EQ(real->contentSize(), Size(123, 45));
    EXPECT_FALSE(real->spriteFrame().texture->isPlaceholder());
    EXPECT_EQ(listed->contentSize(), Size(300, 200));
    EXPECT_TRUE(listed->spriteFrame().texture->isPlaceholder());
    EXPECT_EQ(unknown->contentSize(), Size(64, 64));
    EXPECT_EQ(again->spriteFrame().texture, unknown->spriteFrame().texture);
    EXPECT_EQ(host.logCount("missing image: res/sprite/unknown.png (placeholder 64x64)"), 1);
    EXPECT_EQ(host.logCount("missing image: res/sprite/listed.png (placeholder 300x200)"), 1);
    EXPECT_EQ(host.logCount("real.png"), 0);
}

TEST_F(Sprites, TextureRectPicksAPartAndSetsTheSize)
{
    writeAsset("img.png", pngHeader(100, 50));
    Sprite* s = scene->addChild(Sprite::fromFile("img.png", {10, 5, 20, 30}));
    EXPECT_EQ(s->contentSize(), Size(20, 30));
    const DrawCommand& c = onlyCommand();
    EXPECT_EQ(c.kind, DrawKind::Quad);
    EXPECT_EQ(c.source.rect, Rect(10, 5, 20, 30));
    EXPECT_EQ(c.dest, Rect(0, 0, 20, 30));
    // Node transform: anchor centre at (0,0) puts the picture's corner at (-10,-15).
    EXPECT_EQ(c.world.apply({0, 0}), Vec2(-10, -15));
}

TEST_F(Sprites, AtlasFramesFromAPlist)
{
    writeAsset("res/sprite/pack.plist", kPlist);
    writeAsset("res/sprite/pack.png", pngHeader(256, 128));
    ASSERT_TRUE(FrameCache::addAtlas("res/sprite/pack.plist"));
    EXPECT_TRUE(FrameCache::addAtlas("res/sprite/pack.plist")); // once only
    const SpriteFrame* plain = FrameCache::frame("plain.png");
    ASSERT_NE(plain, nullptr);
    // The texture name inside the plist is bare, and the result shows it resolved against the
    // folder of the plist.
    EXPECT_EQ(plain->texture->path(), "res/sprite/pack.png");
    EXPECT_EQ(plain->rect, Rect(2, 4, 30, 40));

    // Trimmed: 20x10 inside 30x20, offset (3,-2) => top-left (5+3, 5+2).
    Sprite* t = scene->addChild(Sprite::fromFrame("trimmed.png"));
    // The size is that of the untrimmed picture, so trimming does not move or shrink the sprite's
    // layout box.
    EXPECT_EQ(t->contentSize(), Size(30, 20));
    EXPECT_EQ(t->spriteFrame().trimOffset, Vec2(8, 7));
    const DrawCommand& c = onlyCommand();
    EXPECT_EQ(c.source.rect, Rect(40, 0, 20, 10));
    EXPECT_EQ(c.dest, Rect(8, 3, 20, 10)); // y up: 20 - (7 + 10)
}

TEST_F(Sprites, RotatedFramesAndTextureRectsOfFrames)
{
    // Just the plist is written here, so the expected sizes and rects have to come from it.
    writeAsset("pack.plist", kPlist);
    FrameCache::addAtlas("pack.plist");
    Sprite* r = scene->addChild(Sprite::fromFrame("turned.png"));
    EXPECT_EQ(r->contentSize(), Size(20, 10));
    // The rect is given in the upright picture. The 20x10 frame is stored turned, as 10 wide and
    // 20 high from (100, 0), so 5 columns on the left become 5 rows of full width, 10x5.
    r->setTextureRect({0, 0, 5, 10}); // the left quarter of the upright picture
    const DrawCommand& c = onlyCommand();
    EXPECT_TRUE(c.source.rotated);
    EXPECT_EQ(c.source.rect, Rect(100, 0, 10, 5)); // stored turned: that strip is the top rows
    EXPECT_EQ(c.dest, Rect(0, 0, 5, 10));
}

TEST_F(Sprites, FlipMirrorsThePictureOnly)
{
    writeAsset("pack.plist", kPlist);
    FrameCache::addAtlas("pack.plist");
    Sprite* t = scene->addChild(Sprite::fromFrame("trimmed.png"));
    t->setPosition(100, 100);
    const Rect before = t->boundingBox();
    // Mirroring happens inside the untrimmed 30 point width: the trimmed part leaves 8 on the left
    // and 2 on the right, and these margins swap. The vertical position stays at 3.
    t->setFlippedX(true);
    EXPECT_EQ(t->boundingBox(), before);
    const DrawCommand& c = onlyCommand();
    EXPECT_TRUE(c.flipX);
    EXPECT_EQ(c.dest, Rect(2, 3, 20, 10)); // 30 - (8 + 20)
}

TEST_F(Sprites, MissingPlistFallsBackToTheManifestAndUnknownFramesToPlaceholders)
{
    // With no plist file present, this line supplies both the frames and the sheet size. The
    // texture path is the plist's path with a .png ending.
    Assets::parseManifest("res/sprite/chars/c1.plist 512 1024 c1.png=0,0,268,608 c2.png=268,0,100,50\n");
    EXPECT_TRUE(FrameCache::addAtlas("res/sprite/chars/c1.plist"));
    EXPECT_EQ(host.logCount("missing atlas: res/sprite/chars/c1.plist"), 1);
    Sprite* c1 = Sprite::fromFrame("c1.png");
    EXPECT_EQ(c1->contentSize(), Size(268, 608));
    EXPECT_EQ(c1->spriteFrame().texture->path(), "res/sprite/chars/c1.png");
    EXPECT_EQ(c1->spriteFrame().texture->pixelSize(), Size(512, 1024));
    // An unknown frame gives a placeholder that keeps the requested name. Asking twice must log
    // once.
    Sprite* none = Sprite::fromFrame("nope.png");
    (void)Sprite::fromFrame("nope.png");
    EXPECT_EQ(none->contentSize(), Size(64, 64));
    EXPECT_EQ(none->textureName(), "nope.png");
    EXPECT_EQ(host.logCount("missing frame: nope.png"), 1);
    EXPECT_FALSE(FrameCache::addAtlas("res/sprite/none.plist"));
}

TEST_F(Sprites, AnimationShowsEachFrameForItsDelayAndKeepsTheLast)
{
    writeAsset("a.png", pngHeader(10, 10));
    writeAsset("b.png", pngHeader(20, 20));
    Sprite* s = scene->addChild(Sprite::fromFile("a.png"));
    const Animation anim = Animation::fromFiles({{"a.png", {}}, {"b.png", {}}, {"c.png", Rect{0, 0, 5, 5}}}, 2.0f / 60);
    EXPECT_NEAR(anim.duration(), 6.0 / 60, 1e-6);
    s->run(animate(anim));
    std::vector<std::string> shown;
    // The frame shown is the elapsed time divided by the delay: step 1 is at 1/60 and shows a.png,
    // step 2 reaches 2/60 and moves on to b.png, and step 4 to c.png. The action ends at step 6,
    // so the last two steps show that the final frame stays.
    for (int i = 0; i < 8; ++i) {
        host.step();
        shown.push_back(s->textureName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a.png", "b.png", "b.png", "c.png", "c.png", "c.png", "c.png", "c.png"}));
    EXPECT_EQ(s->contentSize(), Size(5, 5));
    EXPECT_EQ(host.logCount("missing image: c.png"), 1);
}

TEST_F(Sprites, TextureKeyIsStored)
{
    // Holds as long as no key set by an earlier test in the same process is carried over.
    EXPECT_FALSE(Assets::hasTextureKey());
    Assets::setTextureKey(1, 2, 3, 0xFFFFFFFFu);
    EXPECT_TRUE(Assets::hasTextureKey());
    EXPECT_EQ(Assets::textureKey(), (std::array<std::uint32_t, 4>{1, 2, 3, 0xFFFFFFFFu}));
}
