#pragma once
// TrueType labels through SDL2_ttf: measures text with the real font (line
// breaks, size) and paints label pictures with colour, outline and shadow.
// Fonts are opened once per (file, pixel size, outline) and kept.

#include "engine/backend/sdl2/RenderTypes.hpp"
#include "engine/backend/sdl2/TextRaster.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine::sdl2 {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// Everything that shapes a label's picture. Sizes in design points.
struct TextStyle {
    std::string font;                //!< asset name (under the resource root) or absolute path
    float size = 12;                 //!< font size, points (= pixels at scale 1)
    Rgba8 colour{};                  //!< text colour [white]
    float outline = 0;               //!< outline width, points; 0 = none
    Rgba8 outlineColour{0, 0, 0, 255};
    bool shadow = false;
    PointF shadowOffset{};           //!< points, y up (2, -2 = right and down)
    float shadowBlur = 0;            //!< blur radius, points
    Rgba8 shadowColour{0, 0, 0, 255};
    float wrapWidth = 0;             //!< 0 = only '\n' breaks; else the box width when set
    float lineHeight = 0;            //!< 0 = the font's line spacing
    float boxW = 0;                  //!< fixed dimensions; 0 = as large as the text
    float boxH = 0;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
};

/// Lines and size of a label, in design points; outline and shadow add none.
struct TextBlock {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;  //!< points, one a line
    float lineHeight = 0;           //!< points
    float width = 0;                //!< the label's content size
    float height = 0;
};

/// One line placed in the label's node space (points, y up). The text is a
/// view: the caller keeps it alive while the line is used.
struct PlacedLine {
    std::string_view text;
    float x = 0;    //!< left edge
    float top = 0;  //!< top of the line box; the line fills [top - lineHeight, top]
};

/// A painted label: the raster and the node-space rectangle it covers (the
/// content box and every line, plus margins for outline and shadow).
struct TextImage {
    TextRaster raster{0, 0};
    float pixelScale = 1;  //!< raster pixels per design point
    float x = 0;           //!< lower-left corner of the raster, node points
    float y = 0;
    float w = 0;           //!< raster size in node points (whole pixels / pixelScale)
    float h = 0;
};

class SdlText {
public:
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    /// Breaks and measures the text with the style's font at design scale.
    [[nodiscard]] TextBlock layout(std::string_view text, const TextStyle& style);

    /// Places the lines of a layout in the content box by the style's alignment
    /// (the lines view the layout's strings).
    [[nodiscard]] static std::vector<PlacedLine> place(const TextBlock& layout, const TextStyle& style);

    /// Paints placed lines at `pixelScale` raster pixels per point (the
    /// window's scale keeps text sharp). The style's box and wrap are not used:
    /// the lines are where they are; boxW/boxH only widen the raster.
    [[nodiscard]] TextImage paint(const PlacedLine* lines, std::size_t count, const TextStyle& style,
                                  float lineHeight, float pixelScale = 1);

    /// layout(), place() and paint() in one.
    [[nodiscard]] TextImage render(std::string_view text, const TextStyle& style, float pixelScale = 1);

    /// Width of one line of text in points, with the real font's advances
    /// (FontMetrics, the headless backend's metric too).
    [[nodiscard]] float measure(const std::string& font, float size, std::string_view text);
    /// The font's own line spacing in points.
    [[nodiscard]] float fontLineHeight(const std::string& font, float size);

    /// The font file actually used for a style's font name (a fallback when
    /// the file is missing, logged once).
    [[nodiscard]] std::string resolveFont(const std::string& name);

private:
    using FontKey = std::tuple<std::string, int, int>;  // file, pixel size, outline pixels
    _TTF_Font* font(const std::string& name, int pixelSize, int outlinePixels);

    std::map<FontKey, _TTF_Font*> m_fonts;  //!< open fonts, owned
    std::set<std::string> m_missingLogged;  //!< font names already reported
    std::map<std::string, std::string> m_resolved;  //!< font name -> file measured (empty: none)
    bool m_ready = false;                   //!< TTF_Init succeeded
};

} // namespace engine::sdl2
