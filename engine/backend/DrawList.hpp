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
///
/// An atlas may store a picture turned 90 degrees clockwise (`rotated`): then
/// `rect` is the stored region (its width is the upright picture's height),
/// and the upright point (u, v) of the picture (pixels from its top-left) is
/// found at (rect.x + rect.width - v, rect.y + u) in the texture. Turn it back
/// 90 degrees counter-clockwise to fill `dest`.
struct TextureRegion {
    const Texture* texture = nullptr; //!< never null in a command; check isPlaceholder() for a stand-in
    Rect rect;                        //!< pixels, origin top-left, as stored in the texture
    bool rotated = false;             //!< stored turned 90 degrees clockwise (see above)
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
    float baselineTop = 0; //!< top of the line box in node space (y up: the line occupies
                           //!< [top - lineHeight, top]); alignment is applied already
    float width = 0;       //!< measured width
};

/// One command: what every kind shares (hot, 96 bytes). Kind-specific data
/// sits in the list's side tables at index `extra`.
struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    BlendMode blend = BlendMode::Alpha;
    bool flipX = false;      //!< mirror the region's pixels left-right inside `dest`
    bool flipY = false;      //!< mirror them top-bottom inside `dest`
    Rgba color;              //!< tint (rgb) and opacity (a); Label: the text colour with opacity applied
    Affine world;            //!< node space -> design space
    TextureRegion source;    //!< Quad, Progress, NineSlice: the picture
    Rect dest;               //!< Quad/Progress: where the region lands in node space (trimmed
                             //!< frames are offset; for flipped sprites the offset is mirrored already)
    Size size;               //!< the node's content size (NineSlice: the stretched size)
    std::uint32_t extra = 0; //!< Label: labels[extra]; Progress: progress[extra];
                             //!< NineSlice: nineSlices[extra]; ClipPush: clips[extra]
};

/// A label's text and style. Its lines are DrawList::lines[firstLine, firstLine + lineCount).
struct DrawLabel {
    std::string_view font;   //!< font file name as given (e.g. "fonts/x.ttf")
    float fontSize = 0;      //!< points
    float lineHeight = 0;    //!< points
    std::uint32_t firstLine = 0, lineCount = 0;
    Rgba outlineColor;
    float outlineWidth = 0;  //!< 0: no outline
    bool shadow = false;
    Rgba shadowColor;
    float shadowX = 0, shadowY = 0; //!< points, y up
    float shadowBlur = 0;
    std::uint8_t hAlign = 0; //!< 0 left, 1 centre, 2 right (lines are already placed)
    std::uint8_t vAlign = 0; //!< 0 top, 1 centre, 2 bottom
};

enum class ProgressKind : std::uint8_t { Bar, Radial };

/// What part of `dest` a progress command shows.
struct DrawProgress {
    ProgressKind kind = ProgressKind::Bar;
    float percent = 0;       //!< 0..100
    float midpointX = 0.5f, midpointY = 0.5f; //!< bar: fixed point; radial: centre (fractions of dest, y up)
    float rateX = 1, rateY = 0;               //!< bar: how much each axis changes with percent
    /// Radial: the visible part is the sweep of 3.6 x percent degrees from
    /// 12 o'clock about the midpoint, clockwise (counter-clockwise if reverse),
    /// clipped to `dest`.
    bool reverse = false;
    /// Bar: the shown part of `dest` as fractions (0..1, y up), computed from
    /// midpoint, rate and percent already.
    Rect barFraction{0, 0, 1, 1};
};

/// A nine-slice: the cap insets are the centre rectangle inside source.rect
/// (pixels from its top-left); corners keep their size, edges and centre
/// stretch to the command's `size`.
struct DrawNineSlice {
    Rect capInsets;
};

class DrawList {
public:
    void clear()
    {
        commands.clear();
        lines.clear();
        labels.clear();
        progress.clear();
        nineSlices.clear();
        clips.clear();
    }
    DrawCommand& add(DrawKind kind)
    {
        DrawCommand& c = commands.emplace_back();
        c.kind = kind;
        return c;
    }
    /// Appends a command with a fresh side-table entry; returns both.
    DrawCommand& addLabel(DrawLabel*& out) { return withExtra(DrawKind::Label, labels, out); }
    DrawCommand& addProgress(DrawProgress*& out) { return withExtra(DrawKind::Progress, progress, out); }
    DrawCommand& addNineSlice(DrawNineSlice*& out) { return withExtra(DrawKind::NineSlice, nineSlices, out); }
    /// ClipPush: intersect the clip with `rect` (design space) until the matching ClipPop.
    DrawCommand& addClip(const Rect& rect)
    {
        DrawCommand& c = add(DrawKind::ClipPush);
        c.extra = static_cast<std::uint32_t>(clips.size());
        clips.push_back(rect);
        return c;
    }

    [[nodiscard]] const DrawLabel& label(const DrawCommand& c) const { return labels[c.extra]; }
    [[nodiscard]] const DrawProgress& progressOf(const DrawCommand& c) const { return progress[c.extra]; }
    [[nodiscard]] const DrawNineSlice& nineSlice(const DrawCommand& c) const { return nineSlices[c.extra]; }
    [[nodiscard]] const Rect& clip(const DrawCommand& c) const { return clips[c.extra]; }

    std::vector<DrawCommand> commands; //!< painter's order
    std::vector<DrawTextLine> lines;
    std::vector<DrawLabel> labels;
    std::vector<DrawProgress> progress;
    std::vector<DrawNineSlice> nineSlices;
    std::vector<Rect> clips;

private:
    template <class T>
    DrawCommand& withExtra(DrawKind kind, std::vector<T>& table, T*& out)
    {
        DrawCommand& c = add(kind);
        c.extra = static_cast<std::uint32_t>(table.size());
        out = &table.emplace_back();
        return c;
    }
};

} // namespace engine
