/*
 * Checks the helpers that turn a short picture name, a percentage or a weight number into sprites,
 * colour layers, labels and digit strips. Plain name and opacity arithmetic is tested without a
 * host; whatever creates nodes runs on the host fixture. Atlas tests first feed a manifest to the
 * asset layer, because a frame can only take its size from an atlas that is declared there. The
 * texture name tells which path was taken: a full file path means a plain file, a short frame name
 * means an atlas.
 */
#include "app/GameHostFixture.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "engine/Assets.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "media/GameGraphics.hpp"

namespace {

// An empty fixture is enough, since the host does all the setting up. It has its own suite name
// because googletest does not let TEST and TEST_F share one.
class GameGraphicsTest : public apptest::GameHost {};

} // namespace

TEST(GameGraphics, OpacityPercentBecomesTruncatedByteOpacity)
{
    // The percentage is limited to 0..100 and the product is cut, not rounded: 50 gives 127.5 and
    // so 127, 1 gives 2.55 and so 2, 99 gives 252.45 and so 252. Without the limit, 150 and -5
    // would leave the range of a byte.
    const struct {
        int percent;
        int opacity;
    } rows[] = {{100, 255}, {50, 127}, {0, 0}, {150, 255}, {1, 2}, {99, 252}, {-5, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.percent);
        EXPECT_EQ(GameGraphics::opacityFromPercent(row.percent), row.opacity);
    }
}

TEST(GameGraphics, AtlasFrameIsTheNameBehindTheFirstSlash)
{
    // Only the first slash splits the name; later ones belong to the frame, so
    // "mainUI/Gallery/b3_0" keeps "Gallery/". A name with no slash is its own frame.
    const struct {
        const char* name;
        const char* frame;
    } rows[] = {
        {"a/b/c", "b/c.png"},
        {"cos/cos25_2", "cos25_2.png"},
        {"mainUI/Gallery/b3_0", "Gallery/b3_0.png"},
        {"dummy/b25_0", "b25_0.png"},
        {"plain", "plain.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GameGraphics::atlasFrameName(row.name), row.frame);
    }
}

TEST_F(GameGraphicsTest, AtlasSpriteShowsItsFrameOfTheNamedAtlas)
{
    // The frame entry gives x, y, width and height, so the sprite's content size has to come out
    // as 10 by 20. The atlas path is built from the whole name, while the frame leaves out the
    // leading "a/".
    engine::Assets::parseManifest("res/sprite/a/b/c.plist 64 64 b/c.png=0,0,10,20\n");
    // The last three arguments are visibility, opacity in percent and the atlas switch.
    engine::Sprite* s = GameGraphics::loadSprite("a/b/c", {3, 4}, {0.25f, 1}, false, 50, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(engine::FrameCache::hasAtlas("res/sprite/a/b/c.plist"));
    EXPECT_EQ(s->textureName(), "b/c.png");
    EXPECT_EQ(s->contentSize(), (engine::Size{10, 20}));
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->anchor(), (engine::Vec2{0.25f, 1}));
    EXPECT_EQ(s->position(), (engine::Vec2{3, 4}));
    EXPECT_EQ(s->opacity(), 127);
    // The caller has to add the sprite to a node; the loader does not attach it to one.
    EXPECT_EQ(s->parent(), nullptr) << "not added anywhere";
}

TEST_F(GameGraphicsTest, PlainSpritesComeFromTheSpriteFolder)
{
    engine::Sprite* s = GameGraphics::loadSprite("title/bg1", {0, 0}, {0, 0}, true, 100, false);
    EXPECT_EQ(s->textureName(), "res/sprite/title/bg1.png");
    EXPECT_EQ(s->opacity(), 255);
}

TEST_F(GameGraphicsTest, LoadSprite1WithoutRectangleIgnoresTheAtlasFlag)
{
    // The last argument asks for an atlas, yet this form still loads the single file and registers
    // no atlas. Code that needs the atlas has to use loadSprite, or the form with a rectangle
    // tested below.
    engine::Sprite* s = GameGraphics::loadSprite1("cos/cos25_2", {1, 2}, true, {0.5f, 0.5f}, 100, true);
    EXPECT_EQ(s->textureName(), "res/sprite/cos/cos25_2.png");
    EXPECT_FALSE(engine::FrameCache::hasAtlas("res/sprite/cos/cos25_2.plist"));
    EXPECT_EQ(s->position(), (engine::Vec2{1, 2}));
}

TEST_F(GameGraphicsTest, RectangleVariantsCutTheTextureAndTakeItsSize)
{
    engine::Assets::parseManifest("res/sprite/cos/cos3_1.plist 600 1000 cos3_1.png=0,0,540,960\n");
    // The cut lies inside the 540 by 960 frame: 136 + 268 = 404 and 70 + 608 = 678. The content
    // size must follow the cut and not the frame, or the layout around the portrait would shift.
    const engine::Rect cut{136, 70, 268, 608};
    engine::Sprite* plain = GameGraphics::loadSprite("dummy/b3_1", cut, {5, 6}, {0, 0}, true, 100, false);
    EXPECT_EQ(plain->textureRect(), cut);
    EXPECT_EQ(plain->contentSize(), (engine::Size{268, 608}));
    engine::Sprite* framed = GameGraphics::loadSprite1("cos/cos3_1", cut, {5, 6}, true, {0, 0}, 100, true);
    EXPECT_EQ(framed->textureName(), "cos3_1.png") << "the rectangle form of loadSprite1 honours the atlas";
    EXPECT_EQ(framed->contentSize(), (engine::Size{268, 608}));
}

TEST_F(GameGraphicsTest, ColourRectangleSitsByItsLowerLeftCornerWhateverTheAnchor)
{
    engine::ColorLayer* r = GameGraphics::LineToRect({540, 480}, {270, 8}, {0, 0, 0, 200});
    // With the anchor honoured, the 270 by 8 bar would start at 405, 476. The box must stay at
    // 540, 480, so callers place these bars by their lower left corner.
    r->setAnchor({0.5f, 0.5f});
    EXPECT_EQ(r->position(), (engine::Vec2{540, 480}));
    EXPECT_EQ(r->boundingBox(), (engine::Rect{540, 480, 270, 8}));
    EXPECT_EQ(r->color(), (engine::Rgb{0, 0, 0}));
    EXPECT_EQ(r->opacity(), 200);
}

TEST_F(GameGraphicsTest, LabelsUseTheKoreanFontOfTheirWeightInEveryLanguage)
{
    // The index in this array is the weight number, so the order here must match the weight
    // constants.
    const char* fonts[] = {"fonts/gothicNomal.ttf", "fonts/gothicBold.ttf", "fonts/gothicExtraBold.ttf"};
    for (int language = 0; language < 3; ++language) {
        // The language is changed through state that outlives the label, which is why it is put
        // back to 0 after the loops. The checks inside are EXPECT, so a failure still reaches that
        // reset.
        sJniRet.language = language;
        for (int weight = 0; weight < 3; ++weight) {
            SCOPED_TRACE("language " + std::to_string(language) + " weight " + std::to_string(weight));
            engine::Label* l = GameGraphics::loadLabelTTF("Ver. 3", {0, 0}, 20, {0, 0}, weight);
            EXPECT_EQ(l->font(), fonts[weight]);
        }
    }
    sJniRet.language = 0;

    engine::Label* l = GameGraphics::loadLabelTTF("은빛 들판", {270, 870}, 72, {0.5f, 0.5f}, GameGraphics::TTF_EXTRABOLD);
    EXPECT_EQ(l->string(), "은빛 들판");
    EXPECT_FLOAT_EQ(l->fontSize(), 72);
    // Zero dimensions together with left and top alignment are the defaults a caller gets without
    // asking, as are white text and no outline.
    EXPECT_EQ(l->dimensions(), (engine::Size{0, 0}));
    EXPECT_EQ(l->hAlign(), engine::HAlign::Left);
    EXPECT_EQ(l->vAlign(), engine::VAlign::Top);
    EXPECT_EQ(l->textColor(), (engine::Rgba{255, 255, 255, 255}));
    EXPECT_FLOAT_EQ(l->outlineWidth(), 0);
    EXPECT_EQ(l->anchor(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(l->position(), (engine::Vec2{270, 870}));
}

TEST_F(GameGraphicsTest, DigitLabelsInBothArgumentOrders)
{
    // The two overloads take the same values in a different order; the position of the character
    // argument tells them apart. The shared loop below proves that both build the same label.
    engine::DigitLabel* a = GameGraphics::loadAtlas("combonum", {10, 20}, 25, 34, {0.5f, 0}, "123", '0');
    engine::DigitLabel* b = GameGraphics::loadAtlas("123", "combonum", {10, 20}, 25, 34, '0', {0.5f, 0});
    for (engine::DigitLabel* d : {a, b}) {
        EXPECT_EQ(d->strip(), "res/number/combonum.png");
        EXPECT_EQ(d->string(), "123");
        // Three digits of 25 points each make 75, so the width follows from the text and the cell
        // width.
        EXPECT_EQ(d->contentSize(), (engine::Size{75, 34}));
        EXPECT_EQ(d->anchor(), (engine::Vec2{0.5f, 0}));
        EXPECT_EQ(d->position(), (engine::Vec2{10, 20}));
    }
}

TEST_F(GameGraphicsTest, NamesTooLongForThePathAreRefusedNotOverflowed)
{
    // The path would need 11 + 130 + 4 = 145 characters, more than the 127 allowed.
    const std::string longName(130, 'x');
    engine::Sprite* s = GameGraphics::loadSprite(longName, {0, 0}, {0, 0}, true, 100, false);
    // A refused name still yields a sprite, only without a texture, so callers may go on
    // positioning and adding it.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->textureName(), "");
    // The atlas path would take 11 + 66 + 6 = 83 characters, well below 127, so this case reaches
    // the limit of the frame name instead, which is 68 characters with ".png".
    const std::string longFrame = "a/" + std::string(64, 'f');
    engine::Sprite* f = GameGraphics::loadSprite(longFrame, {0, 0}, {0, 0}, true, 100, true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->textureName(), "");
    EXPECT_EQ(host->logCount("refused"), 2);
    host->clearLog();

    // "res/sprite/" + 112 characters + ".png" is the longest path, 127.
    const std::string fits(112, 'y');
    EXPECT_EQ(GameGraphics::loadSprite(fits, {0, 0}, {0, 0}, true, 100, false)->textureName(),
              "res/sprite/" + fits + ".png");
    // One character more makes 128 and is refused, which pins the limit from both sides.
    EXPECT_EQ(GameGraphics::loadSprite(fits + "y", {0, 0}, {0, 0}, true, 100, false)->textureName(), "");
}

TEST_F(GameGraphicsTest, TheTextureKeyIsTheBuildSetting)
{
    // The key has to be absent beforehand, otherwise the comparison below could pass without
    // encryptionSprite having set anything.
    ASSERT_FALSE(engine::Assets::hasTextureKey());
    GameGraphics::encryptionSprite();
    const std::array<std::uint32_t, 4> configured = {GAME_TEXTURE_KEY_SETTING};
    EXPECT_EQ(engine::Assets::textureKey(), configured);
}
