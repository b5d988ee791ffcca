/*
 * Turns a string into measured lines and a content size, then into draw commands. Setters that
 * affect measurement go through relayout(), which refreshes the cached lines and the node's size;
 * alignment, colours, outline and shadow are read only in draw(). The lines are byte ranges into
 * the text, so the two must change together.
 */
#include "engine/Label.hpp"

#include "engine/NodeDescription.hpp"
#include "engine/backend/Backend.hpp"
#include "engine/backend/DrawList.hpp"

#include <algorithm>

namespace engine {

Label::Label(std::string text, std::string font, float size, Size dimensions, HAlign h, VAlign v)
    : m_text(std::move(text)), m_font(std::move(font)), m_fontSize(size), m_dimensions(dimensions), m_hAlign(h),
      m_vAlign(v)
{
    setAnchor({0.5f, 0.5f});
    relayout();
}

Label* Label::make(const std::string& text, const std::string& font, float size, Size dimensions, HAlign h, VAlign v)
{
    return engine::make<Label>(text, font, size, dimensions, h, v);
}

void Label::setString(const std::string& text)
{
    // Unchanged text skips the measuring, so setting the same string every frame costs only a
    // comparison.
    if (text == m_text)
        return;
    m_text = text;
    relayout();
}

void Label::setFont(const std::string& font)
{
    m_font = font;
    relayout();
}

void Label::setFontSize(float size)
{
    m_fontSize = size;
    relayout();
}

void Label::setDimensions(Size d)
{
    m_dimensions = d;
    relayout();
}

void Label::setWrapWidth(float w)
{
    m_wrapWidth = w;
    relayout();
}

void Label::setLineHeight(float h)
{
    m_lineHeight = h;
    relayout();
}

float Label::lineHeight() const
{
    return m_lineHeight > 0 ? m_lineHeight : Backend::current().lineHeight(m_font, m_fontSize);
}

void Label::setAlignment(HAlign h, VAlign v)
{
    // No relayout: alignment moves lines within the box but changes neither their breaks nor the
    // size.
    m_hAlign = h;
    m_vAlign = v;
}

void Label::enableOutline(Rgba color, float width)
{
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::enableShadow(Rgba color, Vec2 offset, float blur)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blur;
}

void Label::relayout()
{
    // The wrap width decides the line breaks, while a set dimension decides the box. Wrap 300 with
    // width 400 breaks at 300 in a box 400 wide; wrap 300 alone gives a box 300 wide even for a
    // short word.
    const float wrap = m_wrapWidth > 0 ? m_wrapWidth : m_dimensions.width;
    m_lines = TextLayout::lines(m_text, m_font, m_fontSize, wrap);
    float widest = 0;
    for (const TextLine& l : m_lines)
        widest = std::max(widest, l.width);
    float w = wrap > 0 ? wrap : widest;
    if (m_dimensions.width > 0)
        w = m_dimensions.width;
    const float h = m_dimensions.height > 0 ? m_dimensions.height
                                            : static_cast<float>(m_lines.size()) * lineHeight();
    setContentSize({w, h});
}

void Label::draw(DrawList& out, const Affine& world)
{
    if (m_lines.empty())
        return;
    const Size size = contentSize();
    const float lh = lineHeight();
    const float block = static_cast<float>(m_lines.size()) * lh;
    // Finds the top edge of the first line, with y pointing up. For a box 100 high and two lines
    // of 20, Top gives 100, Center (100 + 40) / 2 = 70 and Bottom 40. Text taller than a centred
    // box sticks out equally above and below.
    float top = size.height;
    if (m_vAlign == VAlign::Center)
        top = (size.height + block) * 0.5f;
    else if (m_vAlign == VAlign::Bottom)
        top = block;
    DrawLabel* d = nullptr;
    DrawCommand& c = out.addLabel(d);
    c.world = world;
    c.size = size;
    const Rgb tint = color();
    // Each channel is scaled by tint / 255, rounding down: 200 with a tint of 128 gives 100, and
    // 255 leaves it as is. Node opacity scales alpha the same way.
    c.color = {static_cast<std::uint8_t>(m_textColor.r * tint.r / 255), static_cast<std::uint8_t>(m_textColor.g * tint.g / 255),
               static_cast<std::uint8_t>(m_textColor.b * tint.b / 255),
               static_cast<std::uint8_t>(m_textColor.a * opacity() / 255)};
    d->font = m_font;
    d->fontSize = m_fontSize;
    d->lineHeight = lh;
    d->outlineColor = m_outlineColor;
    d->outlineWidth = m_outlineWidth;
    d->shadow = m_shadow;
    d->shadowColor = m_shadowColor;
    d->shadowX = m_shadowOffset.x;
    d->shadowY = m_shadowOffset.y;
    d->shadowBlur = m_shadowBlur;
    d->hAlign = static_cast<std::uint8_t>(m_hAlign);
    d->vAlign = static_cast<std::uint8_t>(m_vAlign);
    // Taken before this label's lines are appended: the list's line array is shared, and the label
    // finds its own part by start and count.
    d->firstLine = static_cast<std::uint32_t>(out.lines.size());
    d->lineCount = static_cast<std::uint32_t>(m_lines.size());
    // Taking substr of a view allocates nothing, unlike substr of the string itself.
    const std::string_view text = m_text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const TextLine& l = m_lines[i];
        float x = 0;
        if (m_hAlign == HAlign::Center)
            x = (size.width - l.width) * 0.5f;
        else if (m_hAlign == HAlign::Right)
            x = size.width - l.width;
        out.lines.push_back({text.substr(l.begin, l.length), x, top - static_cast<float>(i) * lh, l.width});
    }
}

void Label::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.text = m_text;
}

} // namespace engine
