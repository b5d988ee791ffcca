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
        if (line.text.find_first_not_of(" \t") == std::string_view::npos || line.width <= 0)
            continue;
        if (text)
            *text += (text->empty() ? "" : "\n") + std::string(line.text);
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
        const Rect f = fromEngine(list.progressOf(c).barFraction);
        const Rect d = fromEngine(c.dest);
        return worldBox(c.world, {d.x + f.x * d.width, d.y + f.y * d.height, f.width * d.width, f.height * d.height});
    }
    default: return worldBox(c.world, fromEngine(c.dest));
    }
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
    std::vector<Rect> stack{{-1e6f, -1e6f, 2e6f, 2e6f}};
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawKind::ClipPush)
            stack.push_back(intersect(stack.back(), fromEngine(list.clip(c))));
        else if (c.kind == DrawKind::ClipPop && stack.size() > 1)
            stack.pop_back();
        out.push_back(stack.back());
    }
    return out;
}

} // namespace

bool LabelCover::translucent(const DrawCommand& c) const
{
    if (c.color.a <= 153) // 60 % of full opacity
        return true;
    if (c.kind == DrawKind::ColorRect || !c.source.texture)
        return false;
    std::string name = c.source.texture->path();
    if (std::find(m_inFront.begin(), m_inFront.end(), name) != m_inFront.end())
        return true;
    const assetgen::ManifestEntry* e = m_manifest.find(name);
    if (!e && name.size() > 4) // an atlas texture: its entry is the .plist
        e = m_manifest.find(name.substr(0, name.size() - 4) + ".plist");
    return e && (e->translucent() || e->role == assetgen::Role::Hidden || e->role == assetgen::Role::Frame ||
                 e->shape == assetgen::Shape::None || e->shape == assetgen::Shape::Frame);
}

std::vector<CoverFault> LabelCover::faults(const DrawList& list, engine::Size design) const
{
    const Rect screen{0, 0, design.width, design.height};
    const std::vector<Rect> clip = clips(list);
    // Labels under the last screen-wide dim belong to the screen behind a modal box.
    std::size_t firstJudged = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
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
        if (area(onScreen) < area(box) - 1.0f) {
            out.push_back({text, "outside the design area"});
            continue;
        }
        for (std::size_t j = i + 1; j < list.commands.size(); ++j) {
            const DrawCommand& p = list.commands[j];
            if (!isPicture(p.kind) || translucent(p))
                continue;
            const float covered = area(intersect(intersect(pictureBox(list, p), clip[j]), box));
            if (covered > kSliver * area(box)) {
                out.push_back({text, "covered by " + pictureName(p) + " (" +
                                         std::to_string(static_cast<int>(std::lround(100 * covered / area(box)))) +
                                         " %)"});
                break;
            }
        }
    }
    return out;
}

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
