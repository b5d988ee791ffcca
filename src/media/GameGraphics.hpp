#pragma once
// Factories through which every screen makes its pictures and texts, so that
// the screens never repeat the engine's set-up calls. Each returns a new node
// that is not yet added anywhere; the caller's node tree takes it over.
//
// Names are asset names without folder and extension: "title/bg1" is the
// image res/sprite/title/bg1.png; with the atlas flag, "cos/cos25_2" loads the
// atlas res/sprite/cos/cos25_2.plist and shows its frame "cos25_2.png" (the
// part of the name behind its first '/'). A name whose path would not fit the
// 127-character path limit is refused: the factory logs it and returns an
// empty node of the same kind, never null.
//
// Opacity is given in percent (0..100, more counts as 100).
//
//     auto* bg = GameGraphics::loadSprite("title/bg1", {0, 0}, {0, 0}, true, 100, false);
//     layer->addChild(bg);

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

namespace engine {
class ColorLayer;
class DigitLabel;
class Label;
class Sprite;
} // namespace engine

class GameGraphics {
public:
    GameGraphics() = delete;

    /// Font weight of a TrueType label.
    enum TTF_FONT : int {
        TTF_NOMAL = 0,
        TTF_BOLD = 1,
        TTF_EXTRABOLD = 2,
    };

    /// Longest formatted asset path, in characters.
    static constexpr std::size_t kMaxPath = 127;
    /// Longest atlas frame name taken from behind the first '/', in characters.
    static constexpr std::size_t kMaxFrame = 63;

    /// Hands the texture key (the build setting GAME_TEXTURE_KEY_SETTING) to
    /// the engine's loader of protected textures. Once, before any picture.
    static void encryptionSprite();

    /// A sprite from the image (atlas false) or from the atlas frame (atlas
    /// true); visibility, anchor, position, then opacity are set in that order.
    static engine::Sprite* loadSprite(std::string_view name, engine::Vec2 position, engine::Vec2 anchor,
                                      bool visible, int opacity, bool atlas);
    /// As above, then cut to `rect` (texture pixels, origin top-left); the
    /// sprite takes the rectangle's size.
    static engine::Sprite* loadSprite(std::string_view name, const engine::Rect& rect, engine::Vec2 position,
                                      engine::Vec2 anchor, bool visible, int opacity, bool atlas);
    /// The basic factory with its arguments in this order; always the plain
    /// image: `atlas` is ignored.
    static engine::Sprite* loadSprite1(std::string_view name, engine::Vec2 position, bool visible,
                                       engine::Vec2 anchor, int opacity, bool atlas);
    /// The rectangle factory with its arguments in this order (atlas honoured).
    static engine::Sprite* loadSprite1(std::string_view name, const engine::Rect& rect, engine::Vec2 position,
                                       bool visible, engine::Vec2 anchor, int opacity, bool atlas);

    /// A solid rectangle of `size` whose lower-left corner is at `position`.
    static engine::ColorLayer* LineToRect(engine::Vec2 position, engine::Size size, engine::Rgba colour);

    /// A digit label from the strip res/number/<image>.png: cells of
    /// cellWidth x cellHeight pixels, the first showing `firstChar`; anchor,
    /// then position.
    static engine::DigitLabel* loadAtlas(std::string_view image, engine::Vec2 position, int cellWidth,
                                         int cellHeight, engine::Vec2 anchor, std::string_view text,
                                         char firstChar);
    static engine::DigitLabel* loadAtlas(std::string_view text, std::string_view image, engine::Vec2 position,
                                         int cellWidth, int cellHeight, char firstChar, engine::Vec2 anchor);

    /// A TrueType label as large as its text, left- and top-aligned, in the
    /// Korean font file of the weight whatever the language; anchor, then
    /// position. Colour, outline and shadow are the caller's.
    static engine::Label* loadLabelTTF(std::string_view text, engine::Vec2 position, int size,
                                       engine::Vec2 anchor, int weight);

    /// Sets a sprite's opacity from a percentage.
    static void Alpha(engine::Sprite* sprite, int percent);
    static void Alpha(int percent, engine::Sprite* sprite);

    /// min(percent, 100) x 255 / 100, truncated; below 0 gives 0.
    [[nodiscard]] static std::uint8_t opacityFromPercent(int percent);

    /// The atlas frame shown for a name: the part behind its first '/' (the
    /// whole name if it has none) plus ".png".
    [[nodiscard]] static std::string atlasFrameName(std::string_view name);
};
