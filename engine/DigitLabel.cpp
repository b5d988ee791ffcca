/*
 * Draws text by cutting equal cells out of a strip texture, one quad for each character the strip
 * holds. The constructor and setString() size the node from the code point count, and draw() later
 * decodes the same string to place the quads.
 */
#include "engine/DigitLabel.hpp"

#include "engine/NodeDescription.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Utf8.hpp"
#include "engine/backend/DrawList.hpp"

namespace engine {

// m_texture is looked up from m_strip, not from the moved-out parameter, so m_strip must stay
// declared before it.
DigitLabel::DigitLabel(std::string text, std::string strip, float cellWidth, float cellHeight, char32_t firstChar)
    : m_text(std::move(text)), m_strip(std::move(strip)), m_texture(TextureCache::get(m_strip)), m_cellW(cellWidth),
      m_cellH(cellHeight), m_first(firstChar)
{
    setAnchor({0.5f, 0.5f});
    setContentSize({static_cast<float>(utf8::length(m_text)) * m_cellW, m_cellH});
}

DigitLabel* DigitLabel::make(const std::string& text, const std::string& strip, float cellWidth, float cellHeight,
                             char32_t firstChar)
{
    return engine::make<DigitLabel>(text, strip, cellWidth, cellHeight, firstChar);
}

void DigitLabel::setString(const std::string& text)
{
    m_text = text;
    setContentSize({static_cast<float>(utf8::length(m_text)) * m_cellW, m_cellH});
}

void DigitLabel::draw(DrawList& out, const Affine& world)
{
    if (m_cellW <= 0 || m_cellH <= 0)
        return;
    const Size tex = m_texture->pixelSize();
    // Truncation drops a partial cell at the edge; a count of 0 must not reach the division below.
    const int columns = static_cast<int>(tex.width / m_cellW);
    const int rows = static_cast<int>(tex.height / m_cellH);
    if (columns <= 0 || rows <= 0)
        return;
    const Rgba tint{color().r, color().g, color().b, opacity()};
    int i = 0;
    // Skipped characters still advance i, so they leave a gap.
    for (std::size_t pos = 0; pos < m_text.size(); ++i) {
        const char32_t c = utf8::next(m_text, pos);
        if (c < m_first)
            continue;
        // With 5 columns and first character '0', '7' is cell 7: column 2, row 1. The test above
        // keeps the unsigned subtraction from wrapping.
        const auto cell = static_cast<long long>(c - m_first);
        if (cell >= static_cast<long long>(columns) * rows)
            continue;
        const int col = static_cast<int>(cell % columns);
        const int row = static_cast<int>(cell / columns);
        DrawCommand& q = out.add(DrawKind::Quad);
        q.world = world;
        q.source = {m_texture, {col * m_cellW, row * m_cellH, m_cellW, m_cellH}, false};
        q.dest = {static_cast<float>(i) * m_cellW, 0, m_cellW, m_cellH};
        q.color = tint;
        q.size = contentSize();
    }
}

void DigitLabel::describe(NodeDescription& d) const
{
    d.kind = kind();
    d.texture = m_strip;
    d.text = m_text;
}

} // namespace engine
