#pragma once
// Text drawn from a character strip: a picture of equal cells, row-major;
// character c shows cell (c - firstChar). Size = (characters x cellW) x cellH.

#include "engine/Node.hpp"

#include <string>

namespace engine {

class Texture;

class DigitLabel : public Node {
public:
    DigitLabel(std::string text, std::string strip, float cellWidth, float cellHeight, char32_t firstChar);
    /// `strip` is an image file; cells are cellW x cellH pixels.
    [[nodiscard]] static DigitLabel* make(const std::string& text, const std::string& strip, float cellWidth,
                                          float cellHeight, char32_t firstChar);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const { return m_text; }
    [[nodiscard]] const std::string& strip() const { return m_strip; }

    [[nodiscard]] const char* kind() const override { return "DigitLabel"; }
    void describe(NodeDescription& d) const override;
    /// One quad per character; characters outside the strip leave their cell empty.
    void draw(DrawList& out, const Affine& world) override;

private:
    std::string m_text;
    std::string m_strip;
    Texture* m_texture;
    float m_cellW;
    float m_cellH;
    char32_t m_first;
};

} // namespace engine
