/*
 * Judges each visible label of a draw list by its place in the command order, in design points
 * with y pointing up. The first pass works out the clip in force at every command; the next finds
 * the last screen-wide colour layer, where judging starts. For each label from there on, the
 * search goes backwards for the picture the text is set on, then forwards for a picture that hides
 * it. Both searches intersect a picture's transformed box with that picture's own clip, and the
 * manifest decides which pictures count as opaque or as text holders.
 */
#include "look/LabelCover.hpp"

#include "engine/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace looktest {

namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;

/// An axis-aligned box in design points.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

Rect fromEngine(const engine::Rect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

/// The design-space box of a node-space rectangle under `world`.
Rect worldBox(const engine::Affine& world, const Rect& r)
{
    // All four corners are transformed because `world` may rotate or mirror; the result is the
    // upright box around them, so for a turned picture it is larger than the picture itself.
    const engine::Vec2 corners[4] = {world.apply({r.x, r.y}), world.apply({r.x + r.width, r.y}),
                                     world.apply({r.x, r.y + r.height}),
                                     world.apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const engine::Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet give a zero width or height rather than a negative one, so two
    // negative sides can never multiply into a positive area.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float area(const Rect& r) { return r.width * r.height; }

/// A label's text box (its lines' union), or nothing when it has no text.
std::optional<Rect> labelBox(const DrawList& list, const DrawCommand& c, std::string* text)
{
    const engine::DrawLabel& l = list.label(c);
    std::optional<Rect> box;
    for (std::uint32_t i = 0; i < l.lineCount; ++i) {
        const engine::DrawTextLine& line = list.lines[l.firstLine + i];
        // Blank lines add neither text nor box, so a label of spaces alone yields nothing and is
        // not judged.
        if (line.text.find_first_not_of(" \t") == std::string_view::npos || line.width <= 0)
            continue;
        if (text)
            *text += (text->empty() ? "" : "\n") + std::string(line.text);
        // y points up and a line is stored by its top edge, so the box starts one line height
        // below it: a top of 20 with a height of 20 spans 0 to 20.
        const Rect r = worldBox(c.world, {line.x, line.baselineTop - l.lineHeight, line.width, l.lineHeight});
        if (!box)
            box = r;
        else {
            const float x0 = std::min(box->x, r.x), y0 = std::min(box->y, r.y);
            const float x1 = std::max(box->x + box->width, r.x + r.width);
            const float y1 = std::max(box->y + box->height, r.y + r.height);
            box = Rect{x0, y0, x1 - x0, y1 - y0};
        }
    }
    return box;
}

bool isPicture(DrawKind k)
{
    return k == DrawKind::Quad || k == DrawKind::Progress || k == DrawKind::NineSlice || k == DrawKind::ColorRect;
}

/// Where a picture command lands in design space.
Rect pictureBox(const DrawList& list, const DrawCommand& c)
{
    switch (c.kind) {
    case DrawKind::NineSlice:
    case DrawKind::ColorRect: return worldBox(c.world, {0, 0, c.size.width, c.size.height});
    case DrawKind::Progress: {
        // The bar's visible part is given as fractions of `dest`, so a bar 200 wide with a width
        // fraction of 0.25 counts as 50 wide.
        const Rect f = fromEngine(list.progressOf(c).barFraction);
        const Rect d = fromEngine(c.dest);
        return worldBox(c.world, {d.x + f.x * d.width, d.y + f.y * d.height, f.width * d.width, f.height * d.height});
    }
    default: return worldBox(c.world, fromEngine(c.dest));
    }
}

/// Share of `box` (design space) that the opaque pixels of picture `c`
/// cover, sampled once a point; with no pixels, the share its box covers.
float coveredShare(const DrawList& list, const DrawCommand& c, const Rect& box, const Rect& clip, const Alpha* alpha)
{
    // Measured against the whole label box: a picture overlapping 2 points of a 40-point-wide
    // label over its full height gives 0.05, which stays under the sliver limit.
    const Rect over = intersect(intersect(pictureBox(list, c), clip), box);
    if (area(over) <= 0 || area(box) <= 0)
        return 0;
    // The lookup below maps `dest` linearly onto the source rectangle, so only quads and progress
    // bars are sampled; other kinds fall back to the share of their box.
    if (!alpha || alpha->width <= 0 || alpha->height <= 0 || (c.kind != DrawKind::Quad && c.kind != DrawKind::Progress))
        return area(over) / area(box);
    const engine::Affine toNode = c.world.inverse();
    const Rect dest = fromEngine(c.dest);
    Rect shown = dest;
    if (c.kind == DrawKind::Progress) {
        const Rect f = fromEngine(list.progressOf(c).barFraction);
        shown = {dest.x + f.x * dest.width, dest.y + f.y * dest.height, f.width * dest.width, f.height * dest.height};
    }
    const engine::Rect& r = c.source.rect;
    // A rotated atlas region is stored on its side, so its stored height is the picture's upright
    // width.
    const float uprightW = c.source.rotated ? r.size.height : r.size.width;
    const float uprightH = c.source.rotated ? r.size.width : r.size.height;
    if (dest.width <= 0 || dest.height <= 0)
        return 0;
    int samples = 0, hits = 0;
    // Samples sit at the centres of one-point cells: a 40 by 20 label starting on whole points
    // takes 800 of them.
    for (float y = box.y + 0.5f; y < box.y + box.height; y += 1.0f)
        for (float x = box.x + 0.5f; x < box.x + box.width; x += 1.0f) {
            ++samples;
            if (x < over.x || x > over.x + over.width || y < over.y || y > over.y + over.height)
                continue;
            const engine::Vec2 n = toNode.apply({x, y});
            // `over` is only an upright bounding box; this second test in node space rejects
            // samples in the empty corners around a rotated picture and those past the filled part
            // of a bar.
            if (n.x < shown.x || n.x > shown.x + shown.width || n.y < shown.y || n.y > shown.y + shown.height)
                continue;
            // `v` is measured down from the top edge, since node y points up while the pixel rows
            // run top-down.
            float u = (n.x - dest.x) / dest.width, v = (dest.y + dest.height - n.y) / dest.height;
            if (c.flipX)
                u = 1 - u;
            if (c.flipY)
                v = 1 - v;
            const float pu = u * uprightW, pv = v * uprightH;
            // In a rotated region the upright top-left corner lies at the stored top right: moving
            // right in the picture moves down the texture, and moving down moves left.
            const float tx = c.source.rotated ? r.origin.x + r.size.width - pv : r.origin.x + pu;
            const float ty = c.source.rotated ? r.origin.y + pu : r.origin.y + pv;
            // A sample exactly on the far edge gives an index equal to the width, which the clamp
            // brings back to the last column.
            const int ix = std::clamp(static_cast<int>(std::floor(tx)), 0, alpha->width - 1);
            const int iy = std::clamp(static_cast<int>(std::floor(ty)), 0, alpha->height - 1);
            // Pixel alpha and node opacity are multiplied without dividing by 255: 200 * 200 =
            // 40000 passes the limit of 39015, while 200 * 190 = 38000 does not.
            if (alpha->at(ix, iy) * c.color.a > 153 * 255) // more than 60 % opaque
                ++hits;
        }
    return samples > 0 ? static_cast<float>(hits) / static_cast<float>(samples) : 0.0f;
}

bool contains(const Rect& outer, const Rect& inner, float slack)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string describe(const Rect& r)
{
    const auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height);
}

std::string pictureName(const DrawCommand& c)
{
    if (c.kind == DrawKind::ColorRect)
        return "a colour layer";
    return c.source.texture ? c.source.texture->path() : "?";
}

/// The clip in force at every command (design space; the whole plane when none).
std::vector<Rect> clips(const DrawList& list)
{
    std::vector<Rect> out;
    // The bottom entry stands for no clip and is never popped, so `stack.back()` is valid even
    // after an unmatched pop.
    std::vector<Rect> stack{{-1e6f, -1e6f, 2e6f, 2e6f}};
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawKind::ClipPush)
            stack.push_back(intersect(stack.back(), fromEngine(list.clip(c))));
        else if (c.kind == DrawKind::ClipPop && stack.size() > 1)
            stack.pop_back();
        // One entry is written per command, pushes and pops included, so that `clip[i]` in
        // `faults` belongs to `list.commands[i]`.
        out.push_back(stack.back());
    }
    return out;
}

} // namespace

// Looks the texture path up as it is, then with its last four characters replaced by ".plist", so
// "res/a.png" falls back to "res/a.plist". Null means a colour layer, no texture or no entry, and
// callers must handle it.
const assetgen::ManifestEntry* LabelCover::entryOf(const DrawCommand& c) const
{
    if (c.kind == DrawKind::ColorRect || !c.source.texture)
        return nullptr;
    const std::string& name = c.source.texture->path();
    const assetgen::ManifestEntry* e = m_manifest.find(name);
    if (!e && name.size() > 4) // an atlas texture: its entry is the .plist
        e = m_manifest.find(name.substr(0, name.size() - 4) + ".plist");
    return e;
}

bool LabelCover::translucent(const DrawCommand& c) const
{
    if (c.color.a <= 153) // 60 % of full opacity
        return true;
    if (c.kind == DrawKind::ColorRect || !c.source.texture)
        return false;
    const assetgen::ManifestEntry* e = entryOf(c);
    // A picture the manifest does not know counts as opaque, so it can still be reported as
    // covering a label.
    if (!e)
        return false;
    // A stretched frame is judged by its box, which its clear middle is not.
    const bool frame = e->role == assetgen::Role::Frame || e->shape == assetgen::Shape::Frame;
    return e->translucent() || e->role == assetgen::Role::Hidden || e->shape == assetgen::Shape::None ||
           (frame && c.kind == DrawKind::NineSlice);
}

bool LabelCover::inFront(const std::string& picture) const
{
    return std::find(m_inFront.begin(), m_inFront.end(), picture) != m_inFront.end();
}

bool LabelCover::holdsText(const DrawCommand& c) const
{
    if (c.kind != DrawKind::Quad && c.kind != DrawKind::NineSlice)
        return false;
    const assetgen::ManifestEntry* e = entryOf(c);
    return e && (e->role == assetgen::Role::Button || e->role == assetgen::Role::Panel) &&
           e->shape != assetgen::Shape::None && e->shape != assetgen::Shape::Frame;
}

std::vector<CoverFault> LabelCover::faults(const DrawList& list, engine::Size design) const
{
    const Rect screen{0, 0, design.width, design.height};
    const std::vector<Rect> clip = clips(list);
    // Labels under the last screen-wide dim belong to the screen behind a modal box.
    std::size_t firstJudged = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        // A faint layer counts too, as only its size matters: on a 540 by 960 screen it must cover
        // at least 492480 of 518400 square points. Later matches overwrite earlier ones, so the
        // topmost dim wins.
        if (c.kind == DrawKind::ColorRect && c.color.a > 0 && area(intersect(pictureBox(list, c), screen)) >= 0.95f * area(screen))
            firstJudged = i;
    }
    std::vector<CoverFault> out;
    for (std::size_t i = firstJudged; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Label || c.color.a == 0)
            continue;
        std::string text;
        const std::optional<Rect> raw = labelBox(list, c, &text);
        if (!raw)
            continue;
        const Rect box = intersect(*raw, clip[i]);
        if (area(box) <= 0)
            continue; // scrolled out of its list
        const Rect onScreen = intersect(box, screen);
        if (area(onScreen) <= 0)
            continue; // a page waiting off screen
        // One square point of tolerance absorbs rounding. A 40 by 20 label at x 520 keeps 400 of
        // its 800 square points on screen and is a fault.
        if (area(onScreen) < area(box) - 1.0f) {
            out.push_back({text, "outside the design area"});
            continue;
        }
        // What the text is set on: the last picture drawn before it under its
        // middle. Only a button or a panel is a box the text must stay in.
        const float midX = box.x + box.width / 2, midY = box.y + box.height / 2;
        // The test compares before it decrements, so `j` runs from `i - 1` down to `firstJudged`
        // without the unsigned index wrapping below zero.
        for (std::size_t j = i; j-- > firstJudged;) {
            const DrawCommand& p = list.commands[j];
            if (!isPicture(p.kind) || p.color.a == 0 || translucent(p))
                continue;
            const Rect card = intersect(pictureBox(list, p), clip[j]);
            if (midX < card.x || midX > card.x + card.width || midY < card.y || midY > card.y + card.height)
                continue;
            // The text's em boxes, not its line boxes: the line spacing may
            // stand past a button's edge where no ink does.
            const float em = c.extra < list.labels.size() ? list.label(c).fontSize : 0;
            // Half the extra line spacing is taken off the top and bottom of the whole text: a
            // 30-point line in a 24-point font loses 3 points at each end.
            const float spare = std::max(0.0f, (list.label(c).lineHeight - em) / 2);
            const Rect ink{box.x, box.y + spare, box.width, std::max(0.0f, box.height - 2 * spare)};
            if (holdsText(p) && !inFront(pictureName(p)) && !contains(card, ink, kRunOut))
                out.push_back({text, "runs out of " + pictureName(p) + " (" + describe(ink) + " in " + describe(card) + ")"});
            // The nearest opaque picture under the middle settles the question even if it is no
            // button or panel; boxes further back are not consulted.
            break;
        }
        // Each later picture is weighed alone and the shares are not added up. The first one over
        // the limit is reported, so a label gets at most one cover fault, possibly besides a
        // run-out fault.
        for (std::size_t j = i + 1; j < list.commands.size(); ++j) {
            const DrawCommand& p = list.commands[j];
            if (!isPicture(p.kind) || translucent(p) || inFront(pictureName(p)))
                continue;
            const Alpha* alpha = p.source.texture && m_pixels ? m_pixels(p.source.texture->path()) : nullptr;
            const float share = coveredShare(list, p, box, clip[j], alpha);
            if (share > kSliver) {
                out.push_back({text, "covered by " + pictureName(p) + " (" +
                                         std::to_string(static_cast<int>(std::lround(100 * share))) + " %)"});
                break;
            }
        }
    }
    return out;
}

// Counts by opacity and text alone; position, clips and dims play no part in the number.
int LabelCover::judgedLabels(const DrawList& list, engine::Size design)
{
    int n = 0;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Label && c.color.a > 0 && labelBox(list, c, nullptr))
            ++n;
    (void)design;
    return n;
}

} // namespace looktest
