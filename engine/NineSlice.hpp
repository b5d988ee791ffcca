#pragma once
// A picture stretched by its cap insets: corners keep their size, edges
// stretch along one axis, the centre along both.

#include "engine/Node.hpp"

#include <string>

namespace engine {

class Texture;

class NineSlice : public Node {
public:
    NineSlice(const std::string& path, const Rect& rect, const Rect& capInsets);
    /// `rect`: the part of the image used (pixels, origin top-left; empty =
    /// the whole image). `capInsets`: the centre rectangle inside `rect`
    /// (pixels from rect's top-left; empty = the middle third). The content
    /// size starts as rect's size; setContentSize() stretches.
    [[nodiscard]] static NineSlice* make(const std::string& path, const Rect& rect = {}, const Rect& capInsets = {});

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] Rect rect() const { return m_rect; }
    [[nodiscard]] Rect capInsets() const { return m_insets; }
    void setCapInsets(const Rect& insets);

    [[nodiscard]] const char* kind() const override { return "NineSlice"; }
    void describe(NodeDescription& d) const override;
    void draw(DrawList& out, const Affine& world) override;

private:
    std::string m_path;
    Texture* m_texture;
    Rect m_rect;
    Rect m_insets;
};

} // namespace engine
