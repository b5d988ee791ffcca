#pragma once
// One frame's picture as a flat list of commands, in painter's order (first is
// furthest back). Built by the director in phase 7 from the running scene and
// handed to Backend::render(); valid until the next frame is built. The list's
// vectors keep their capacity, so a steady scene allocates nothing per frame.
//
// Coordinates: every command carries `world`, mapping its node space (origin
// lower-left of the content, points, y up) to design space (points, origin
// bottom-left of the design rectangle, y up). The backend maps design space to
// the window through the View (scale, letterbox). Colours are straight alpha;
// `color.a` already holds the node's opacity.

#include "engine/Affine.hpp"
#include "engine/Color.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Where a picture comes from: a rectangle of a texture, in texture pixels
/// with origin top-left.
struct TextureRegion {
    const Texture* texture = nullptr; //!< never null in a command; may be a placeholder
    Rect rect;                        //!< pixels, origin top-left; as stored in the texture
    bool rotated = false;             //!< stored turned 90 degrees clockwise: rect is (h x w) on screen (w x h)
};

enum class DrawKind : std::uint8_t {
    Quad,      //!< a textured rectangle: sprites, digit cells, tiles
    ColorRect, //!< a solid rectangle: colour layers
    Label,     //!< laid-out text lines
    Progress,  //!< a sprite picture revealed as a bar or a radial sweep
    NineSlice, //!< a picture stretched by its cap insets
    ClipPush,  //!< intersect the clip with `clip` (design space) until the matching ClipPop
    ClipPop,
};

/// One line of a label, positioned in the label's node space.
struct DrawTextLine {
    std::string_view text; //!< UTF-8, points into the label (valid for this frame)
    float x = 0;           //!< left edge of the line, points
    float baselineTop = 0; //!< top of the line box (y up: the line occupies [top - lineHeight, top])
    float width = 0;       //!< measured width
};

enum class ProgressKind : std::uint8_t { Bar, Radial };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    BlendMode blend = BlendMode::Alpha;
    Affine world;            //!< node space -> design space
    Rgba color;              //!< tint (rgb) and opacity (a); text: the text colour with opacity applied

    // Quad, Progress, NineSlice: the picture.
    TextureRegion source;
    Rect dest;               //!< Quad/Progress: where the region lands in node space (trimmed frames are offset)
    bool flipX = false;      //!< mirror the picture within `dest`
    bool flipY = false;

    // ColorRect, Label, NineSlice, Progress: the node's content size.
    Size size;

    // Progress: what part of `dest` shows.
    ProgressKind progressKind = ProgressKind::Bar;
    float percent = 0;       //!< 0..100
    float midpointX = 0.5f, midpointY = 0.5f;   //!< bar: fixed edge; radial: centre (fractions of dest)
    float rateX = 1, rateY = 0;                 //!< bar: how much each axis changes with percent
    bool reverse = false;    //!< radial: counter-clockwise
    /// Bar only: the shown part of `dest`, as fractions (0..1, y up), already
    /// computed from midpoint, rate and percent.
    Rect barFraction{0, 0, 1, 1};

    // NineSlice: the cap insets inside source.rect (pixels; centre rectangle,
    // origin top-left of source.rect). `size` is the stretched size.
    Rect capInsets;

    // Label.
    std::string_view font;   //!< font file name as given (e.g. "fonts/x.ttf")
    float fontSize = 0;      //!< points
    float lineHeight = 0;    //!< points
    std::uint32_t firstLine = 0, lineCount = 0; //!< range in DrawList::lines
    Rgba outlineColor;
    float outlineWidth = 0;  //!< 0: no outline
    Rgba shadowColor;
    float shadowX = 0, shadowY = 0; //!< points, y up
    float shadowBlur = 0;
    bool shadow = false;
    std::uint8_t hAlign = 0; //!< 0 left, 1 centre, 2 right (lines are already placed)
    std::uint8_t vAlign = 0; //!< 0 top, 1 centre, 2 bottom

    // ClipPush: the clip rectangle in design space (axis-aligned).
    Rect clip;
};

class DrawList {
public:
    void clear()
    {
        commands.clear();
        lines.clear();
    }
    DrawCommand& add(DrawKind kind)
    {
        commands.emplace_back();
        commands.back().kind = kind;
        return commands.back();
    }

    std::vector<DrawCommand> commands;
    std::vector<DrawTextLine> lines;
};

} // namespace engine
