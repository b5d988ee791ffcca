/*
 * Turns short asset names into engine sprites, labels and rectangles that are already placed and
 * styled. Sprite loaders go through makeSprite, which builds the path and picks a single picture
 * or an atlas frame, and then through setUp, which applies the common properties. Names over the
 * length limits are logged and replaced by an empty sprite or an empty image path, so loading
 * continues. The remaining overloads mostly reorder arguments and forward.
 */
#include "media/GameGraphics.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "engine/Assets.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Label.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "media/GameUtil.hpp"

#ifndef GAME_TEXTURE_KEY_SETTING
#error "GAME_TEXTURE_KEY_SETTING (four 32-bit words) is a build setting; see cmake/Settings.cmake"
#endif

namespace {

// The setting expands to a comma-separated list, which arrives here as a parameter pack. Each word
// is cast explicitly because braces reject narrowing, and the array size follows the number of
// words given.
template <class... Word>
constexpr std::array<std::uint32_t, sizeof...(Word)> keyWords(Word... words)
{
    return {static_cast<std::uint32_t>(words)...};
}

// The one definition of the texture key in the program.
constexpr auto kTextureKey = keyWords(GAME_TEXTURE_KEY_SETTING);
// Too few or too many words in the setting stop the build here.
static_assert(kTextureKey.size() == 4, "the texture key is four 32-bit words");

// Logs only the first 40 bytes of the name, since it is called precisely when names are too long.
void refuse(std::string_view what, std::string_view name)
{
    std::string line = "refused ";
    line.append(what).append(" name (too long): ").append(name.substr(0, 40)).append("...");
    engine::Log::write(engine::LogLevel::Warn, "GameGraphics", line);
}

/// prefix + name + suffix, or nothing when it exceeds the path limit.
bool formatPath(std::string_view prefix, std::string_view name, std::string_view suffix, std::string& out)
{
    // Lengths are added before anything is built, and a path of exactly kMaxPath still passes. On
    // refusal, out is left untouched.
    if (prefix.size() + name.size() + suffix.size() > GameGraphics::kMaxPath) {
        refuse("asset", name);
        return false;
    }
    out.assign(prefix).append(name).append(suffix);
    return true;
}

// With atlas set, "ui/button" loads res/sprite/ui/button.plist and takes the frame "button.png";
// without it, the file is res/sprite/ui/button.png.
engine::Sprite* makeSprite(std::string_view name, bool atlas)
{
    std::string path;
    if (!atlas) {
        // A refused name yields an empty sprite rather than null because setUp() uses the result
        // without a check.
        if (!formatPath("res/sprite/", name, ".png", path))
            return engine::Sprite::make();
        return engine::Sprite::fromFile(path);
    }
    if (!formatPath("res/sprite/", name, ".plist", path))
        return engine::Sprite::make();
    // Only the first slash splits the name, so "a/b/c" asks for the frame "b/c.png".
    // atlasFrameName() must keep the same rule, or the length checked here would belong to another
    // name.
    const std::size_t slash = name.find('/');
    const std::string_view frame = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (frame.size() > GameGraphics::kMaxFrame) {
        refuse("frame", name);
        return engine::Sprite::make();
    }
    // The atlas has to be registered before its frame can be looked up.
    engine::FrameCache::addAtlas(path);
    return engine::Sprite::fromFrame(GameGraphics::atlasFrameName(name));
}

// Opacity is a percentage here and is converted to the engine's byte scale on the way in.
engine::Sprite* setUp(engine::Sprite* sprite, engine::Vec2 position, engine::Vec2 anchor, bool visible,
                      int opacity)
{
    sprite->setVisible(visible);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    sprite->setOpacity(GameGraphics::opacityFromPercent(opacity));
    return sprite;
}

} // namespace

void GameGraphics::encryptionSprite()
{
    engine::Assets::setTextureKey(kTextureKey[0], kTextureKey[1], kTextureKey[2], kTextureKey[3]);
}

// Maps 0..100 to 0..255, clamping values outside. Multiplying first keeps the precision that
// integer division would lose: 50 gives 12750 / 100 = 127, whereas 50 / 100 would already be 0.
std::uint8_t GameGraphics::opacityFromPercent(int percent)
{
    if (percent <= 0)
        return 0;
    if (percent > 100)
        percent = 100;
    return static_cast<std::uint8_t>(percent * 255 / 100);
}

std::string GameGraphics::atlasFrameName(std::string_view name)
{
    // A name without a slash is used whole.
    const std::size_t slash = name.find('/');
    std::string frame(slash == std::string_view::npos ? name : name.substr(slash + 1));
    frame += ".png";
    return frame;
}

engine::Sprite* GameGraphics::loadSprite(std::string_view name, engine::Vec2 position, engine::Vec2 anchor,
                                         bool visible, int opacity, bool atlas)
{
    return setUp(makeSprite(name, atlas), position, anchor, visible, opacity);
}

engine::Sprite* GameGraphics::loadSprite(std::string_view name, const engine::Rect& rect, engine::Vec2 position,
                                         engine::Vec2 anchor, bool visible, int opacity, bool atlas)
{
    engine::Sprite* sprite = loadSprite(name, position, anchor, visible, opacity, atlas);
    // Applied last, so this rect overrides whatever area was chosen while loading.
    sprite->setTextureRect(rect);
    return sprite;
}

// Loads the single picture whatever the atlas argument says; the overload with a rect passes the
// flag on.
engine::Sprite* GameGraphics::loadSprite1(std::string_view name, engine::Vec2 position, bool visible,
                                          engine::Vec2 anchor, int opacity, bool /*atlas*/)
{
    return loadSprite(name, position, anchor, visible, opacity, false);
}

engine::Sprite* GameGraphics::loadSprite1(std::string_view name, const engine::Rect& rect, engine::Vec2 position,
                                          bool visible, engine::Vec2 anchor, int opacity, bool atlas)
{
    return loadSprite(name, rect, position, anchor, visible, opacity, atlas);
}

engine::ColorLayer* GameGraphics::LineToRect(engine::Vec2 position, engine::Size size, engine::Rgba colour)
{
    engine::ColorLayer* rect = engine::ColorLayer::make(colour, size.width, size.height);
    rect->setPosition(position); // layers sit by their lower-left corner
    return rect;
}

engine::DigitLabel* GameGraphics::loadAtlas(std::string_view image, engine::Vec2 position, int cellWidth,
                                            int cellHeight, engine::Vec2 anchor, std::string_view text,
                                            char firstChar)
{
    std::string path;
    // A refused image name still produces a label, made with an empty path, so the caller has an
    // object to place.
    if (!formatPath("res/number/", image, ".png", path))
        path.clear();
    engine::DigitLabel* label = engine::DigitLabel::make(std::string(text), path, cellWidth, cellHeight, firstChar);
    label->setAnchor(anchor);
    label->setPosition(position);
    return label;
}

// Text comes first here, while the other overload starts with the image. Both are string views, so
// swapping them compiles and uses the text as a file name.
engine::DigitLabel* GameGraphics::loadAtlas(std::string_view text, std::string_view image, engine::Vec2 position,
                                            int cellWidth, int cellHeight, char firstChar, engine::Vec2 anchor)
{
    return loadAtlas(image, position, cellWidth, cellHeight, anchor, text, firstChar);
}

engine::Label* GameGraphics::loadLabelTTF(std::string_view text, engine::Vec2 position, int size,
                                          engine::Vec2 anchor, int weight)
{
    // Every language draws with the Korean font files of the weight.
    std::string font;
    // Any weight other than the two named falls back to the normal font. The argument 0 selects
    // the Korean files.
    switch (weight) {
    case TTF_BOLD: font = GameUtil::getLanguageFontBold(0); break;
    case TTF_EXTRABOLD: font = GameUtil::getLanguageFontExtraBold(0); break;
    default: font = GameUtil::getLanguageFontNomal(0); break;
    }
    engine::Label* label = engine::Label::make(std::string(text), font, static_cast<float>(size));
    label->setAnchor(anchor);
    label->setPosition(position);
    return label;
}

// Takes a percentage, not a byte, and needs a non-null sprite.
void GameGraphics::Alpha(engine::Sprite* sprite, int percent) { sprite->setOpacity(opacityFromPercent(percent)); }

void GameGraphics::Alpha(int percent, engine::Sprite* sprite) { Alpha(sprite, percent); }
