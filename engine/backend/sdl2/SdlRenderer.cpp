/*
 * Draws images, fills, nine-slices and text through an SDL_Renderer, placing design points in the
 * window by the letterbox that beginFrame fits. An image has its corners transformed and checked
 * against the clip, then goes out as a rect copy if it is upright or quarter-turned, and as two
 * triangles otherwise. Text is painted once into a cached texture and then drawn as an image. The
 * first draw of a frame also clears the window, so drawing belongs between beginFrame and
 * endFrame, which drops cached textures that have gone unused.
 */
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include "engine/Log.hpp"
#include "engine/backend/sdl2/NineSliceLayout.hpp"
#include "engine/backend/sdl2/TexCorners.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::sdl2 {

namespace {

SDL_BlendMode sdlBlend(Blend b)
{
    switch (b) {
    case Blend::Additive: return SDL_BLENDMODE_ADD;
    case Blend::Multiply: return SDL_BLENDMODE_MOD;
    case Blend::Opaque: return SDL_BLENDMODE_NONE;
    // Normal shares the final return, so the function has a value on every path.
    case Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColour(Rgba8 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Whole pixels between the rounded edges; far-off rectangles stay in int range.
SDL_Rect snap(const SDL_FRect& f)
{
    // The edges are rounded, not the size: x 10.4 with width 5.3 gives edges 10 and 16, so 6
    // pixels, and a neighbour that starts at 15.7 also begins at 16. Rounding the width by itself
    // would give 5 and leave a gap.
    auto edge = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f))); };
    const int left = edge(f.x), top = edge(f.y);
    return {left, top, edge(f.x + f.w) - left, edge(f.y + f.h) - top};
}

// Sets a texture's modulation and blend, touching SDL only for a change: each
// change to a texture already queued for drawing makes SDL run its queue.
void setTextureState(SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend)
{
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    if (cr != r || cg != g || cb != b)
        SDL_SetTextureColorMod(t, r, g, b);
    SDL_GetTextureAlphaMod(t, &ca);
    if (ca != a)
        SDL_SetTextureAlphaMod(t, a);
    // Starts from a mode that is never asked for, so if SDL cannot report the current one the new
    // mode is still set.
    SDL_BlendMode cur = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(t, &cur);
    if (cur != blend)
        SDL_SetTextureBlendMode(t, blend);
}

void appendNumber(std::string& key, float v)
{
    char buf[32];
    // Gives the shortest text that reads back as the same float, so different values make
    // different keys. The bar after it keeps 1 and 23 apart from 12 and 3.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    key.append(buf, res.ptr);
    key.push_back('|');
}

void appendColour(std::string& key, Rgba8 c)
{
    // Packed as red, green, blue, alpha and written in hex: 255, 0, 0, 128 becomes ff000080.
    // Leading zeros are not written, but the number stays unique.
    const std::uint32_t packed = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, packed, 16);
    key.append(buf, res.ptr);
    key.push_back('|');
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_textures(renderer)
{
    // Puts a bottom entry on the clip stack at once, since the drawing code reads m_clips.back()
    // without checking for an empty stack.
    m_clips.push_back({});
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer it is treated as not software, and no transformed copies
    // are made.
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The copies and labels belong to this object and must go while the SDL renderer still exists.
// Entries without a texture are candidates that were never copied, or labels with nothing to show.
SdlRenderer::~SdlRenderer()
{
    for (auto& [key, c] : m_copies) {
        if (c.sdl)
            SDL_DestroyTexture(c.sdl);
    }
    for (auto& [key, l] : m_labels) {
        if (l.sdl)
            SDL_DestroyTexture(l.sdl);
    }
}

void SdlRenderer::beginFrame(float designW, float designH)
{
    // The frame number is the clock of both caches: entries note the frame of their last use, and
    // endFrame compares it with this one.
    ++m_frame;
    m_counters = {};
    int w = 0, h = 0;
    // Read again each frame, so a resized window gets its new letterbox here.
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_box = Letterbox::fit(w, h, designW, designH);
    m_designToWindow = Affine::designToWindow(m_box);
    m_prepared = false;  // cleared by the first draw, unless that covers everything
    // Starts over with the design area as the only clip, so a push left open in the last frame
    // does not carry over.
    m_clips.assign(1, m_box.viewport());
    applyClip();
}

void SdlRenderer::endFrame()
{
    prepareTarget(nullptr);  // a frame that drew nothing is still cleared
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        // An entry last used in frame 100 survives through frame 100 + kCopyFrames and goes at the
        // end of the next one. Labels follow the same rule with their own limit.
        if (it->second.lastFrame + kCopyFrames < m_frame) {
            if (it->second.sdl)
                SDL_DestroyTexture(it->second.sdl);
            // Gives the pixels back to the budget that transformedCopy checks before it makes a
            // new copy.
            m_copyPixels -= it->second.pixels;
            it = m_copies.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        if (it->second.lastFrame + kLabelFrames < m_frame) {
            if (it->second.sdl)
                SDL_DestroyTexture(it->second.sdl);
            it = m_labels.erase(it);
        } else {
            ++it;
        }
    }
    if (m_clips.size() != 1)
        Log::write(LogLevel::Warn, "engine", "render: clip stack unbalanced at frame end");
}

void SdlRenderer::applyClip()
{
    const PixelRect& c = m_clips.back();
    // The draw methods test for an empty clip themselves and cull, so the old rectangle left in
    // SDL does no harm.
    if (c.empty())
        return;  // nothing is drawn meanwhile; SDL is left as it was
    const SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderer::pushClip(float x, float y, float w, float h)
{
    // The new clip is cut down to the one below it, so a nested clip cannot reach outside its
    // parent: pushing pixels 80 to 150 inside 0 to 100 leaves 80 to 100.
    m_clips.push_back(m_box.toPixels(x, y, w, h).intersect(m_clips.back()));
    applyClip();
}

void SdlRenderer::popClip()
{
    // The bottom entry is never removed, so a pop too many leaves the design area as the clip and
    // m_clips.back() stays valid.
    if (m_clips.size() > 1)
        m_clips.pop_back();
    applyClip();
}

bool SdlRenderer::quadVisible(const std::array<PointF, 4>& px) const
{
    const PixelRect& c = m_clips.back();
    if (c.empty())
        return false;
    // Compares the upright box around the four corners with the clip. A slanted quad whose box
    // overlaps the clip counts as visible even if the quad itself misses it, which costs a draw
    // but loses no picture. Merely touching an edge does not count as visible.
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const PointF& p : px) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 > static_cast<float>(c.x) && x0 < static_cast<float>(c.x + c.w) && y1 > static_cast<float>(c.y) &&
           y0 < static_cast<float>(c.y + c.h);
}

void SdlRenderer::geometry(const Texture* t, const std::array<PointF, 4>& px, const std::array<PointF, 4>& uv,
                           Rgba8 c, Blend blend)
{
    const SDL_Color col = sdlColour(c);
    SDL_Vertex v[4];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{px[i].x, px[i].y}, col, {uv[i].x, uv[i].y}};
    static const int kIndices[6] = {0, 1, 2, 1, 3, 2};  // bl br tl, br tr tl
    // Must come before the blend mode is set below, because clearing the target changes the
    // renderer's draw blend mode.
    prepareTarget(nullptr);
    SDL_Texture* tex = t ? t->sdl : nullptr;
    if (tex) {
        // The tint travels in the vertices; the texture's own modulation stays neutral.
        setTextureState(tex, 255, 255, 255, 255, sdlBlend(blend));
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(blend));
    }
    SDL_RenderGeometry(m_renderer, tex, v, 4, kIndices, 6);
    ++m_counters.geometry;
}

void SdlRenderer::drawImage(const ImageDraw& d) { drawImagePart(d, 0, 0, 1, 1); }

void SdlRenderer::drawImagePart(const ImageDraw& d, float fx0, float fy0, float fx1, float fy1)
{
    // Written as a negated comparison so that a NaN fraction is refused as well as an empty or
    // reversed range. Negative widths and heights pass: they mirror the picture.
    if (!d.texture || !d.texture->sdl || d.colour.a == 0 || !(fx1 > fx0) || !(fy1 > fy0) || d.w == 0 ||
        d.h == 0) {
        ++m_counters.culled;
        return;
    }
    const Affine m = m_designToWindow * d.toDesign;
    // The fractions cut the picture along its own width and height: with x 10 and width 200, 0.25
    // to 0.5 covers 60 to 110.
    const float x0 = d.x + fx0 * d.w, x1 = d.x + fx1 * d.w;
    const float y0 = d.y + fy0 * d.h, y1 = d.y + fy1 * d.h;
    const std::array<PointF, 4> px{m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
    if (!quadVisible(px)) {
        ++m_counters.culled;
        return;
    }
    const float texW = static_cast<float>(d.texture->w), texH = static_cast<float>(d.texture->h);
    const TexCorners corners = TexCorners::of(d.sx, d.sy, d.sw, d.sh, texW, texH, d.rotated, d.flipX, d.flipY);
    // The texture is cut by the same fractions as the quad, so a part shows its piece of the
    // picture at the right scale and not the whole picture squeezed.
    const std::array<PointF, 4> uv{corners.at(fx0, fy0), corners.at(fx1, fy0), corners.at(fx0, fy1),
                                   corners.at(fx1, fy1)};
    // blit refuses only slanted pictures, and those are drawn as triangles.
    if (!blit(d, px, uv))
        geometry(d.texture, px, uv, d.colour, d.blend);
}

// Draws the quad as an SDL rect copy if its sides run along the screen axes. It returns false,
// with nothing drawn, when they do not; true means the picture is dealt with, even if it was
// culled.
bool SdlRenderer::blit(const ImageDraw& d, const std::array<PointF, 4>& px, const std::array<PointF, 4>& uv)
{
    // Which quad corner shows the texture region's top-left, top-right and
    // bottom-left: the region's axes on screen.
    std::size_t tl = 0, tr = 0, bl = 0;
    // The top-left corner has the smallest u + v, the top-right the smallest v - u and the
    // bottom-left the smallest u - v. With corners at (0,1), (1,1), (0,0) and (1,0) that picks 2,
    // 3 and 0. Flipped or rotated regions need no case of their own, as only the texture
    // coordinates are compared.
    for (std::size_t i = 1; i < 4; ++i) {
        auto better = [&](std::size_t cur, float su, float sv) {
            return su * uv[i].x + sv * uv[i].y < su * uv[cur].x + sv * uv[cur].y;
        };
        if (better(tl, 1, 1))
            tl = i;
        if (better(tr, -1, 1))
            tr = i;
        if (better(bl, 1, -1))
            bl = i;
    }
    const PointF ex{px[tr].x - px[tl].x, px[tr].y - px[tl].y};
    const PointF ey{px[bl].x - px[tl].x, px[bl].y - px[tl].y};
    // For a side along an axis this sum is its length. The tolerance grows with the side, so one
    // of 1000 pixels may lean by about 0.1 pixel and still count as straight.
    const float lx = std::fabs(ex.x) + std::fabs(ex.y), ly = std::fabs(ey.x) + std::fabs(ey.y);
    constexpr float eps = 1e-4f;
    const bool upright = std::fabs(ex.y) <= eps * lx && std::fabs(ey.x) <= eps * ly;
    const bool quarter = std::fabs(ex.x) <= eps * lx && std::fabs(ey.y) <= eps * ly;
    if (!upright && !quarter)
        return false;

    const float texW = static_cast<float>(d.texture->w), texH = static_cast<float>(d.texture->h);
    // SDL takes the source rectangle in whole texels, so the region's corners are rounded to the
    // nearest ones.
    const int sx0 = static_cast<int>(std::lround(uv[tl].x * texW)), sx1 = static_cast<int>(std::lround(uv[tr].x * texW));
    const int sy0 = static_cast<int>(std::lround(uv[tl].y * texH)), sy1 = static_cast<int>(std::lround(uv[bl].y * texH));
    // A region that rounds to nothing has no texel to show. True is returned so that the caller
    // does not try it again as triangles.
    if (sx1 <= sx0 || sy1 <= sy0) {
        ++m_counters.culled;
        return true;
    }
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // SDL flips in texture space, then turns the destination clockwise about its centre.
    int flip = 0;
    double angle = 0;
    float w = lx, h = ly;  // destination before the turn: the region's axes' lengths
    if (upright) {
        flip = (ex.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ey.y < 0 ? SDL_FLIP_VERTICAL : 0);
    } else {
        // A clockwise quarter turn takes texture x from right to down and texture y from down to
        // left. A side that points the other way is therefore made up for by a flip before the
        // turn.
        angle = 90;  // texture x runs down the screen, texture y to the left
        flip = (ex.y < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ey.x > 0 ? SDL_FLIP_VERTICAL : 0);
    }
    // Corners 0 and 3 lie opposite each other, so their midpoint is the centre whatever the turn
    // or flip.
    const float cx = (px[0].x + px[3].x) * 0.5f, cy = (px[0].y + px[3].y) * 0.5f;
    // A region 30 wide and 80 high before the turn covers 80 by 30 on screen.
    const float boxW = upright ? w : h, boxH = upright ? h : w;  // on screen, after the turn
    const bool opaque = d.texture->opaque && d.colour.a == 255 && d.blend == Blend::Normal;

    SDL_Texture* tex = d.texture->sdl;
    SDL_Rect from = src;
    // On screen the picture fills whole pixels between its rounded edges, so
    // tiles and nine-slice patches meet without seams at any window scale.
    const SDL_FRect box{cx - boxW * 0.5f, cy - boxH * 0.5f, boxW, boxH};
    const SDL_Rect snapped = snap(box);
    // The software renderer scales, flips and turns slowly and anew each
    // frame: a picture drawn the same way two frames running gets a copy
    // made once, then plain 1:1 blits.
    if (m_software && (flip != 0 || angle != 0 || snapped.w != src.w || snapped.h != src.h)) {
        if (SDL_Texture* copy = transformedCopy(tex, src, snapped.w, snapped.h, flip, angle != 0)) {
            tex = copy;
            from = {0, 0, snapped.w, snapped.h};
            flip = 0;
            angle = 0;
        }
    }
    // A full-screen opaque picture hides the whole design area: no need to clear it first.
    prepareTarget(opaque && angle == 0 ? &box : nullptr);
    // The colour is set here even for a transformed copy, because copies are made without tint;
    // one copy serves the picture in any colour.
    setTextureState(tex, d.colour.r, d.colour.g, d.colour.b, d.colour.a, opaque ? SDL_BLENDMODE_NONE : sdlBlend(d.blend));
    if (angle == 0) {
        if (flip == 0)
            SDL_RenderCopy(m_renderer, tex, &from, &snapped);
        else
            SDL_RenderCopyEx(m_renderer, tex, &from, &snapped, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        // Width and height are those before the turn. SDL rotates about the middle of this
        // rectangle, which is also the centre of the quad, so the result lands on the right spot.
        const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};  // before the turn about its centre
        SDL_RenderCopyExF(m_renderer, tex, &from, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    ++m_counters.blits;
    return true;
}

// Returns a texture already scaled, flipped and turned to w by h, or null when the caller should
// draw the original. A picture first seen in frame 10 is only noted; seen again in frame 11 it is
// copied. One whose size changes each frame has a new key every time, so no copy is wasted on it.
SDL_Texture* SdlRenderer::transformedCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h, int flip, bool quarter)
{
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return nullptr;
    // SDL's flip flags use the values 1 and 2, so adding 4 for the quarter turn gives each
    // combination its own number.
    const CopyKey key{tex, src.x, src.y, src.w, src.h, w, h, flip | (quarter ? 4 : 0)};
    auto it = m_copies.find(key);
    if (it == m_copies.end()) {
        m_copies.emplace(key, TransformedCopy{nullptr, m_frame});  // a candidate: copied if seen next frame
        return nullptr;
    }
    TransformedCopy& c = it->second;
    const std::uint64_t seen = c.lastFrame;
    // Updated even if no copy is made below, which keeps the candidate from being swept by
    // endFrame and lets the next frame count as the second in a row.
    c.lastFrame = m_frame;
    if (c.sdl)
        return c.sdl;
    // A second use within the same frame does not count: only an entry last seen in the frame just
    // before is copied. If the copy would exceed the pixel budget the picture is drawn the slow
    // way, until endFrame frees some room.
    if (seen + 1 != m_frame || m_copyPixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kCopyPixels)
        return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy)
        return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, copy);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // Starts the copy fully transparent, so pixels that the picture does not reach hold no
    // leftover data.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    setTextureState(tex, 255, 255, 255, 255, SDL_BLENDMODE_NONE);  // copy the alpha as it is
    // The rectangle is given as it stands before the turn. For a copy of 80 by 30, pw is 30 and ph
    // is 80, placed at (25, -25); its centre (40, 15) is the centre of the copy, and after the
    // turn it fills the copy exactly.
    const float pw = quarter ? static_cast<float>(h) : static_cast<float>(w);
    const float ph = quarter ? static_cast<float>(w) : static_cast<float>(h);
    const SDL_FRect to{(static_cast<float>(w) - pw) * 0.5f, (static_cast<float>(h) - ph) * 0.5f, pw, ph};
    SDL_RenderCopyExF(m_renderer, tex, &src, &to, quarter ? 90.0 : 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(m_renderer, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Sets the window's clip again after the change of target. The draw colour and blend mode stay
    // changed, which is why code that depends on them sets its own first.
    applyClip();
    c.sdl = copy;
    c.pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    m_copyPixels += c.pixels;
    return copy;
}

// Clears the window once per frame, just before the first drawing. The drawing methods must call
// it ahead of setting their own draw state, since it changes the colour and the blend mode. A
// cover, if given, is an opaque rectangle about to be drawn in window pixels.
void SdlRenderer::prepareTarget(const SDL_FRect* opaqueCover)
{
    if (m_prepared)
        return;
    m_prepared = true;
    const PixelRect v = m_box.viewport();
    // The clip must be the whole design area too: under a smaller clip even a full-size picture
    // would leave old pixels around it.
    const bool covered = opaqueCover && m_clips.back() == v && opaqueCover->x <= static_cast<float>(v.x) &&
                         opaqueCover->y <= static_cast<float>(v.y) &&
                         opaqueCover->x + opaqueCover->w >= static_cast<float>(v.x + v.w) &&
                         opaqueCover->y + opaqueCover->h >= static_cast<float>(v.y + v.h);
    // The bars lie outside the design area, so the clip has to be lifted for them to be painted.
    // It is put back at the end.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    if (!covered) {
        SDL_RenderClear(m_renderer);
    } else {
        // Only the bars around the design area.
        const int W = m_box.windowWidth(), H = m_box.windowHeight();
        // Top, bottom, left and right. For a window of 1000 by 960 with the design area 540 wide
        // at x 230, the side bars start at 0 and 770 and are 230 wide each, while the top and
        // bottom ones have no height and are skipped.
        const SDL_Rect bars[4] = {{0, 0, W, v.y}, {0, v.y + v.h, W, H - v.y - v.h}, {0, v.y, v.x, v.h},
                                  {v.x + v.w, v.y, W - v.x - v.w, v.h}};
        for (const SDL_Rect& r : bars) {
            if (r.w > 0 && r.h > 0)
                SDL_RenderFillRect(m_renderer, &r);
        }
    }
    applyClip();
}

// Draws the picture cut to a fan around mid, with all points given as fractions of its width and
// height. The n points make n - 1 triangles, so fewer than two draw nothing. The fan is not
// closed: a full outline has to repeat its first point at the end.
void SdlRenderer::drawImageFan(const ImageDraw& d, PointF mid, const PointF* points, int n)
{
    if (!d.texture || !d.texture->sdl || d.colour.a == 0 || n < 2 || m_clips.back().empty()) {
        ++m_counters.culled;
        return;
    }
    const Affine m = m_designToWindow * d.toDesign;
    const TexCorners corners = TexCorners::of(d.sx, d.sy, d.sw, d.sh, static_cast<float>(d.texture->w),
                                              static_cast<float>(d.texture->h), d.rotated, d.flipX, d.flipY);
    const SDL_Color col = sdlColour(d.colour);
    auto vertex = [&](PointF f) {
        const PointF p = m.apply({d.x + f.x * d.w, d.y + f.y * d.h});
        const PointF uv = corners.at(f.x, f.y);
        return SDL_Vertex{{p.x, p.y}, col, {uv.x, uv.y}};
    };
    // Each triangle has vertices and indices of its own: SDL's software
    // renderer takes two triangles sharing an edge across an upright rectangle
    // for a rect copy, which cannot show a quarter-turned atlas frame. (Without
    // indices it would find the shared corners by value.)
    constexpr int kMaxPoints = 8;
    // Points past the eighth are dropped, so the array below, 7 triangles of 3 vertices, cannot
    // overflow.
    n = std::min(n, kMaxPoints);
    SDL_Vertex v[(kMaxPoints - 1) * 3];
    int k = 0;
    const SDL_Vertex centre = vertex(mid);
    for (int i = 0; i + 1 < n; ++i) {
        v[k++] = centre;
        v[k++] = vertex(points[i]);
        v[k++] = vertex(points[i + 1]);
    }
    prepareTarget(nullptr);
    setTextureState(d.texture->sdl, 255, 255, 255, 255, sdlBlend(d.blend));
    // The indices simply count 0, 1, 2 and so on up to 20. They are built once, and each call uses
    // the first k of them.
    static const auto kOwnIndices = [] {
        std::array<int, (kMaxPoints - 1) * 3> idx{};
        for (std::size_t i = 0; i < idx.size(); ++i)
            idx[i] = static_cast<int>(i);
        return idx;
    }();
    SDL_RenderGeometry(m_renderer, d.texture->sdl, v, k, kOwnIndices.data(), k);
    ++m_counters.geometry;
}

void SdlRenderer::fillRect(const Affine& toDesign, float x, float y, float w, float h, Rgba8 colour, Blend blend)
{
    if (colour.a == 0 || w == 0 || h == 0) {
        ++m_counters.culled;
        return;
    }
    const Affine m = m_designToWindow * toDesign;
    const std::array<PointF, 4> px{m.apply({x, y}), m.apply({x + w, y}), m.apply({x, y + h}), m.apply({x + w, y + h})};
    if (!quadVisible(px)) {
        ++m_counters.culled;
        return;
    }
    if (m.axisAligned()) {
        // The minimum and the absolute size allow for negative widths or heights and for a
        // mirroring matrix, where the first corner is not the top-left one on screen.
        const SDL_FRect box{std::min(px[0].x, px[1].x), std::min(px[0].y, px[2].y), std::fabs(px[1].x - px[0].x),
                            std::fabs(px[2].y - px[0].y)};
        const SDL_Rect r = snap(box);
        // An opaque normal fill needs no blending: the fastest fill there is.
        const bool opaque = (colour.a == 255 && blend == Blend::Normal) || blend == Blend::Opaque;
        // An opaque background fill that covers the whole design area saves the clear, just as a
        // full-screen picture does in blit.
        prepareTarget(opaque ? &box : nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
        SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(m_renderer, &r);
        ++m_counters.fills;
        return;
    }
    // A slanted rectangle goes out as two triangles without a texture; the texture coordinates are
    // then not used and stay zero.
    geometry(nullptr, px, {}, colour, blend);
}

void SdlRenderer::drawNineSlice(const ImageDraw& d, float insetX, float insetY, float insetW, float insetH)
{
    std::array<NineSliceLayout::Patch, 9> patches{};
    // The layout works from the corner of the picture, so each patch is moved by d.x and d.y below
    // while the transform stays that of the whole. Patches are culled one by one, and blit's
    // rounding of edges closes the joints between them.
    const int n = NineSliceLayout::layout(d.sx, d.sy, d.sw, d.sh, insetX, insetY, insetW, insetH, d.w, d.h, patches);
    for (int i = 0; i < n; ++i) {
        const NineSliceLayout::Patch& p = patches[static_cast<std::size_t>(i)];
        ImageDraw part = d;
        part.sx = p.sx;
        part.sy = p.sy;
        part.sw = p.sw;
        part.sh = p.sh;
        part.x = d.x + p.dx;
        part.y = d.y + p.dy;
        part.w = p.dw;
        part.h = p.dh;
        part.rotated = false;
        part.flipX = part.flipY = false;
        drawImage(part);
    }
}

// The scale moves in steps of 0.05: 1.23 and 1.26 both give 1.25 and share a texture, which is
// then stretched slightly to fit. The lower limit of 0.25 keeps text from being painted at almost
// no size in a tiny window.
float SdlRenderer::labelScale() const
{
    // Sharp text: paint at the window's scale, rounded so a live resize reuses textures.
    return std::max(0.25f, std::round(m_box.scale() * 20.0f) / 20.0f);
}

namespace {

// Adds the style settings that shape the painted picture. A new setting that changes the pixels
// must be added here, or a label cached under the old one would be shown. The colour passed to the
// draw call is left out because it is applied as a tint afterwards.
void appendStyle(std::string& key, const TextStyle& s, float lineHeight, float scale)
{
    key.append(s.font).push_back('|');
    for (float v : {s.size, s.outline, s.shadow ? 1.0f : 0.0f, s.shadowOffset.x, s.shadowOffset.y, s.shadowBlur,
                    s.wrapWidth, lineHeight, s.boxW, s.boxH, static_cast<float>(s.hAlign), static_cast<float>(s.vAlign),
                    scale})
        appendNumber(key, v);
    for (Rgba8 c : {s.colour, s.outlineColour, s.shadowColour})
        appendColour(key, c);
}

} // namespace

// Finds the cached texture for the key, and runs paint only when there is none. A label without
// pixels, or whose texture could not be made, is stored all the same, so it is not painted anew
// each frame; drawLabel skips it.
template <class Paint>
const SdlRenderer::LabelTexture* SdlRenderer::label(const std::string& key, Paint&& paint)
{
    auto it = m_labels.find(key);  // a copy is made only when the label is new
    if (it == m_labels.end()) {
        const TextImage img = paint();
        LabelTexture l;
        l.x = img.x;
        l.y = img.y;
        l.w = img.w;
        l.h = img.h;
        const TextRaster& r = img.raster;
        if (r.width() > 0 && r.height() > 0) {
            l.sdl = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.width(),
                                      r.height());
            if (l.sdl) {
                // The rows are passed as 4 bytes per pixel with no padding between them.
                SDL_UpdateTexture(l.sdl, nullptr, r.pixels().data(), r.width() * 4);
                SDL_SetTextureBlendMode(l.sdl, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(l.sdl, SDL_ScaleModeLinear);
                l.texW = r.width();
                l.texH = r.height();
            }
        }
        ++m_counters.labelsPainted;
        it = m_labels.emplace(std::string(key), l).first;
    }
    // Marks the label as used in this frame, for new and found ones alike, which keeps it through
    // the next sweeps in endFrame.
    it->second.lastFrame = m_frame;
    return &it->second;
}

void SdlRenderer::drawLabel(const LabelTexture& l, const Affine& toDesign, Rgba8 colour)
{
    if (!l.sdl)
        return;
    // A temporary wrapper around the cached texture. It may live on the stack because drawImage is
    // done with it before returning. It is marked as not opaque, since text has see-through pixels
    // that must be blended.
    const Texture tex{l.sdl, l.texW, l.texH, false};
    ImageDraw d;
    d.texture = &tex;
    d.sw = static_cast<float>(l.texW);
    d.sh = static_cast<float>(l.texH);
    d.toDesign = toDesign;
    d.x = l.x;
    d.y = l.y;
    // The size on the page is in design units and the source size in texels, so a label painted at
    // scale 2 is brought back to its proper size by the transform.
    d.w = l.w;
    d.h = l.h;
    d.colour = colour;
    drawImage(d);
}

void SdlRenderer::drawText(const std::string& text, const TextStyle& style, const Affine& toDesign, Rgba8 colour)
{
    if (colour.a == 0 || text.empty() || m_clips.back().empty()) {
        ++m_counters.culled;
        return;
    }
    const float scale = labelScale();
    // The key string is a member, so its memory is reused from one draw to the next.
    m_key.clear();
    // The T keeps these keys apart from the L keys of drawLines, and the control character marks
    // where the text ends and the style begins.
    m_key.append("T|").append(text).push_back('\x1f');
    appendStyle(m_key, style, style.lineHeight, scale);
    const LabelTexture* l = label(m_key, [&] { return m_text.render(text, style, scale); });
    drawLabel(*l, toDesign, colour);
}

void SdlRenderer::drawLines(const PlacedLine* lines, std::size_t count, const TextStyle& style, float lineHeight,
                            const Affine& toDesign, Rgba8 colour)
{
    if (colour.a == 0 || count == 0 || m_clips.back().empty()) {
        ++m_counters.culled;
        return;
    }
    const float scale = labelScale();
    m_key.clear();
    m_key.append("L|");
    // The position of each line is part of the key, because the lines share one texture and moving
    // one of them makes a different picture.
    for (std::size_t i = 0; i < count; ++i) {
        m_key.append(lines[i].text).push_back('\x1f');
        appendNumber(m_key, lines[i].x);
        appendNumber(m_key, lines[i].top);
    }
    appendStyle(m_key, style, lineHeight, scale);
    const LabelTexture* l = label(m_key, [&] { return m_text.paint(lines, count, style, lineHeight, scale); });
    drawLabel(*l, toDesign, colour);
}

std::size_t SdlRenderer::copies() const
{
    std::size_t n = 0;
    // Counts only entries that hold a texture; candidates waiting for their second frame are left
    // out.
    for (const auto& [key, c] : m_copies)
        n += c.sdl != nullptr;
    return n;
}

// Copies the current target into a new surface, which the caller must free with SDL_FreeSurface.
// Null means that the size, the surface or the read failed, and a surface already made is freed
// here.
SDL_Surface* SdlRenderer::readPixels() const
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

} // namespace engine::sdl2
