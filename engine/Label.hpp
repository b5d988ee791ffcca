#pragma once
// A text node: TrueType text, measured by the backend from the font file's
// advances (the same headless and in the window) and laid out by TextLayout.
//
// Size = (wrap width, else the widest line) x (lines x line height), unless
// dimensions are set: a set width replaces the first, a set height the
// second. Outline and shadow add nothing to the size.

#include "engine/Node.hpp"
#include "engine/TextLayout.hpp"

#include <string>
#include <vector>

namespace engine {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

class Label : public Node {
public:
    Label(std::string text, std::string font, float size, Size dimensions, HAlign h, VAlign v);

    /// `font` is a font file name ("fonts/x.ttf"); `size` in points. A
    /// dimension of 0 leaves that side to the text; a set width also wraps.
    [[nodiscard]] static Label* make(const std::string& text, const std::string& font, float size,
                                     Size dimensions = {0, 0}, HAlign h = HAlign::Left, VAlign v = VAlign::Top);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const { return m_text; }
    void setFont(const std::string& font);
    [[nodiscard]] const std::string& font() const { return m_font; }
    void setFontSize(float size);
    [[nodiscard]] float fontSize() const { return m_fontSize; }
    void setDimensions(Size d);
    [[nodiscard]] Size dimensions() const { return m_dimensions; }
    /// [0] Wrap width in points; 0 wraps at the set width, if any.
    void setWrapWidth(float w);
    [[nodiscard]] float wrapWidth() const { return m_wrapWidth; }
    /// [0] Line height in points; 0 = the backend's (1.2 x size).
    void setLineHeight(float h);
    [[nodiscard]] float lineHeight() const;
    void setAlignment(HAlign h, VAlign v);
    [[nodiscard]] HAlign hAlign() const { return m_hAlign; }
    [[nodiscard]] VAlign vAlign() const { return m_vAlign; }

    /// [white] The text's own colour (the node colour tints it further).
    void setTextColor(Rgba c) { m_textColor = c; }
    [[nodiscard]] Rgba textColor() const { return m_textColor; }
    /// An outline of `width` points around the glyphs.
    void enableOutline(Rgba color, float width);
    void disableOutline() { m_outlineWidth = 0; }
    [[nodiscard]] float outlineWidth() const { return m_outlineWidth; }
    [[nodiscard]] Rgba outlineColor() const { return m_outlineColor; }
    /// A drop shadow `offset` points away (y up), blurred by `blur` points.
    void enableShadow(Rgba color, Vec2 offset, float blur = 0);
    void disableShadow() { m_shadow = false; }
    [[nodiscard]] bool hasShadow() const { return m_shadow; }
    [[nodiscard]] Vec2 shadowOffset() const { return m_shadowOffset; }

    /// The laid-out lines (byte ranges of string()).
    [[nodiscard]] const std::vector<TextLine>& lines() const { return m_lines; }

    [[nodiscard]] const char* kind() const override { return "Label"; }
    void describe(NodeDescription& d) const override;
    void draw(DrawList& out, const Affine& world) override;

private:
    void relayout();

    std::string m_text;
    std::string m_font;
    float m_fontSize;
    Size m_dimensions;
    float m_wrapWidth = 0;
    float m_lineHeight = 0;
    HAlign m_hAlign;
    VAlign m_vAlign;
    Rgba m_textColor;
    Rgba m_outlineColor{0, 0, 0, 255};
    float m_outlineWidth = 0;
    bool m_shadow = false;
    Rgba m_shadowColor{0, 0, 0, 255};
    Vec2 m_shadowOffset;
    float m_shadowBlur = 0;
    std::vector<TextLine> m_lines;
};

} // namespace engine

// Example: a 400-point-wide paragraph, 18 pt, anchored top-left.
//   auto* text = engine::Label::make(body, "fonts/gothicBold.ttf", 18, {400, 0});
//   text->setAnchor({0, 1});
//   text->enableOutline({0, 0, 0, 255}, 2);
