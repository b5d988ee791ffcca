#pragma once
// A picture node: an image file, a part of one, or an atlas frame.
// The sprite only refers to its texture (the cache keeps textures for the run).

#include "engine/Node.hpp"
#include "engine/SpriteFrame.hpp"

#include <string>

namespace engine {

struct TextureRegion;

class Sprite : public Node {
public:
    Sprite();

    /// A sprite with no picture (draws nothing), size 0x0.
    [[nodiscard]] static Sprite* make();
    /// The whole image; size = the image's pixel size. A missing file gives a
    /// placeholder (manifest size, else 64x64; logged once).
    [[nodiscard]] static Sprite* fromFile(const std::string& path);
    /// The `rect` part of the image (pixels, origin top-left); size = rect's.
    [[nodiscard]] static Sprite* fromFile(const std::string& path, const Rect& rect);
    /// An atlas frame from the FrameCache; size = its untrimmed size. An
    /// unknown frame gives a 64x64 placeholder, logged once.
    [[nodiscard]] static Sprite* fromFrame(const std::string& name);
    [[nodiscard]] static Sprite* fromSpriteFrame(const SpriteFrame& frame);

    /// Shows the `r` part of the picture (pixels of the image or of the
    /// untrimmed frame, origin top-left) and sets the content size to r's.
    void setTextureRect(const Rect& r);
    [[nodiscard]] Rect textureRect() const { return m_textureRect; }

    /// Shows another picture whole (animations); the content size becomes its
    /// untrimmed size.
    void setSpriteFrame(const SpriteFrame& frame);
    /// setSpriteFrame of a whole image file.
    void setTexture(const std::string& path);
    [[nodiscard]] const SpriteFrame& spriteFrame() const { return m_frame; }
    /// The file or frame name the sprite shows ("" for none).
    [[nodiscard]] const std::string& textureName() const { return m_frame.name; }

    /// [Alpha]
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    [[nodiscard]] BlendMode blendMode() const { return m_blend; }

    [[nodiscard]] const char* kind() const override { return "Sprite"; }
    void describe(NodeDescription& d) const override;
    void draw(DrawList& out, const Affine& world) override;

    /// The quad this sprite draws (what `draw` appends), for composites such
    /// as ProgressBar. False when there is nothing to draw.
    bool quad(TextureRegion& source, Rect& dest) const;

private:
    SpriteFrame m_frame;
    Rect m_textureRect; //!< in untrimmed-frame pixels, origin top-left
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
