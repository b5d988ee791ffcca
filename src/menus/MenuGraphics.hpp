#pragma once
// How the menus make their pictures, texts and sounds: the argument orders of
// the game's graphics and sound helpers (GameGraphics, GameSound), in one
// place, so that every screen reads the same way and the helpers behind can
// change without touching a screen.
//
// Pictures are "res/sprite/<name>.png" (or a frame of the atlas
// "res/sprite/<name>.plist"), opacity in percent; labels use the language-0
// font file of a weight (0 normal, 1 bold, 2 extra bold), left- and
// top-aligned, sized to their text; sounds are indices of the game's sound
// table, played only while the sound setting is on.

#include "engine/ColorLayer.hpp"
#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "media/GameSound.hpp"

#include <string>

class MenuGraphics {
public:
    MenuGraphics() = delete;

    static constexpr engine::Vec2 kCentre{0.5f, 0.5f};
    static constexpr engine::Vec2 kBottomLeft{0.0f, 0.0f};
    static constexpr engine::Vec2 kBottomRight{1.0f, 0.0f};
    static constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
    static constexpr engine::Vec2 kMiddleTop{0.5f, 1.0f};
    static constexpr engine::Vec2 kMiddleBottom{0.5f, 0.0f};

    /// A picture by name, placed by its anchor, not yet added anywhere.
    [[nodiscard]] static engine::Sprite* sprite(const std::string& name, engine::Vec2 position,
                                                engine::Vec2 anchor = kCentre, bool visible = true,
                                                int opacityPercent = 100, bool atlas = false);
    /// The same, cut to `rect` (texture pixels, origin top-left).
    [[nodiscard]] static engine::Sprite* sprite(const std::string& name, const engine::Rect& rect,
                                                engine::Vec2 position, engine::Vec2 anchor = kCentre,
                                                bool visible = true, int opacityPercent = 100);
    /// A text in weight 0, 1 or 2 at `size` points.
    [[nodiscard]] static engine::Label* label(const std::string& text, engine::Vec2 position, int size,
                                              engine::Vec2 anchor, int weight);
    /// A solid rectangle with its lower-left corner at `position`.
    [[nodiscard]] static engine::ColorLayer* rect(engine::Vec2 position, engine::Size size, engine::Rgba colour);

    /// Colours a label and gives it an outline; returns it.
    static engine::Label* outlined(engine::Label* l, engine::Rgba text, engine::Rgba outline, float width);
    /// A shown node whose box (in its parent's space) holds `p`.
    [[nodiscard]] static bool inBox(const engine::Node* n, engine::Vec2 p);
    /// The world point lies in the node's box, shown or not.
    [[nodiscard]] static bool contains(const engine::Node* n, engine::Vec2 world);
    /// The same for a shown node only.
    [[nodiscard]] static bool hits(const engine::Node* n, engine::Vec2 world);

    /// printf into a string (511 bytes at most); patterns are the game's own.
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* pattern, ...);
    /// v with thousands groups ("1,257").
    [[nodiscard]] static std::string number(int v);

    /// Sound effect i of the sound table (a `Sound::` name; never looping), if sound is on.
    static void effect(int i);
    /// Music i of the sound table, looping, if sound is on; replaces the playing one.
    static void music(int i);
    static void stopMusic();

    /// Opacity 0..255 of a percentage (100 -> 255, 50 -> 127, above 100 -> 255).
    [[nodiscard]] static std::uint8_t opacity(int percent);
};
