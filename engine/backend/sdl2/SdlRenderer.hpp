#pragma once
// Draws one frame of the node tree through an SDL_Renderer. Callers speak in
// design space (a node's node-to-design transform plus a rectangle in node
// points); the renderer adds the letterbox, the clip stack and the blend.
//
// Two paths per picture: a quad that stays an upright rectangle on screen
// (unturned or turned by quarters, mirrored or not, atlas-rotated or not) is
// one SDL_RenderCopyEx, by far the cheapest on SDL's software renderer;
// anything else goes through SDL_RenderGeometry as two textured triangles.
// (Geometry is no option for the upright case: SDL's software renderer turns
// such triangle pairs into a rect copy that cannot express a quarter turn.)
//
// Labels are painted once per (text, style, window scale) and kept as
// textures; a label texture not drawn for kLabelFrames frames is freed.

#include "engine/backend/sdl2/Affine.hpp"
#include "engine/backend/sdl2/Letterbox.hpp"
#include "engine/backend/sdl2/SdlText.hpp"
#include "engine/backend/sdl2/SdlTextures.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace engine::sdl2 {

enum class Blend {
    Normal,    //!< straight-alpha "over"
    Additive,  //!< source added
    Multiply,  //!< source times destination
    Opaque,    //!< copied, alpha ignored
};

/// A picture (or part of one) placed in node space.
struct ImageDraw {
    const Texture* texture = nullptr;
    float sx = 0, sy = 0, sw = 0, sh = 0;  //!< picture in texture pixels, top-left origin (upright size)
    bool rotated = false;                  //!< atlas frame stored a quarter turn clockwise
    bool flipX = false;
    bool flipY = false;
    Affine toDesign;                       //!< node space -> design space
    float x = 0, y = 0, w = 0, h = 0;      //!< where the picture lands, node points
    Rgba8 colour{};                        //!< tint, alpha = opacity
    Blend blend = Blend::Normal;
};

/// Counters of one frame, for the statistics line and the tests.
struct RenderCounters {
    int blits = 0;       //!< upright quads
    int geometry = 0;    //!< turned quads, fans
    int fills = 0;       //!< colour rectangles
    int culled = 0;      //!< skipped: outside the clip or fully transparent
    int labelsPainted = 0;
};

class SdlRenderer {
public:
    static constexpr int kLabelFrames = 120;  //!< frames a label texture lives undrawn
    static constexpr int kCopyFrames = 60;    //!< frames a transformed copy lives undrawn
    static constexpr std::size_t kCopyPixels = 16u << 20;  //!< transformed copies at most (64 MB)

    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned; must outlive this
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Starts a frame: the whole target black, drawing clipped to the design area.
    void beginFrame(float designW, float designH);
    /// Ends the frame (frees stale label textures); does not present.
    void endFrame();

    [[nodiscard]] const Letterbox& letterbox() const { return m_box; }
    [[nodiscard]] SdlTextures& textures() { return m_textures; }
    [[nodiscard]] SdlText& text() { return m_text; }
    [[nodiscard]] const RenderCounters& counters() const { return m_counters; }
    [[nodiscard]] SDL_Renderer* sdl() const { return m_renderer; }
    /// SDL's software renderer: transformed pictures are cached as copies.
    [[nodiscard]] bool software() const { return m_software; }
    /// Transformed copies held now (tests).
    [[nodiscard]] std::size_t copies() const;

    /// The whole picture of the draw.
    void drawImage(const ImageDraw& d);
    /// The part [fx0, fx1] x [fy0, fy1] (fractions from the lower-left) of
    /// the draw's rectangle, with the matching part of the picture: bars.
    void drawImagePart(const ImageDraw& d, float fx0, float fy0, float fx1, float fy1);
    /// The fan mid, points[0..n-1] (fractions of the draw's rectangle): radial sweeps.
    void drawImageFan(const ImageDraw& d, PointF mid, const PointF* points, int n);
    /// A solid rectangle (x, y, w, h) in node points.
    void fillRect(const Affine& toDesign, float x, float y, float w, float h, Rgba8 colour, Blend blend = Blend::Normal);
    /// A nine-slice picture over (0, 0, w, h) in node points; the draw's
    /// sx..sh is the picture rect, `insets` the cap insets within it.
    void drawNineSlice(const ImageDraw& d, float insetX, float insetY, float insetW, float insetH);
    /// A label laid out here, content box (0, 0, layout.width, layout.height) in node points.
    void drawText(const std::string& text, const TextStyle& style, const Affine& toDesign, Rgba8 colour);
    /// A label laid out by the caller: lines already placed in node space.
    /// The style's colours are painted in; `colour` tints the whole picture.
    void drawLines(const PlacedLine* lines, std::size_t count, const TextStyle& style, float lineHeight,
                   const Affine& toDesign, Rgba8 colour);

    /// Narrows drawing to the design rect (x, y lower-left) until popClip();
    /// nested clips intersect. An empty clip draws nothing.
    void pushClip(float x, float y, float w, float h);
    void popClip();
    [[nodiscard]] PixelRect clip() const { return m_clips.back(); }

    /// The current target as a new ARGB8888 surface (caller frees), or null.
    /// Read before presenting: afterwards the back buffer is undefined.
    [[nodiscard]] SDL_Surface* readPixels() const;

private:
    struct LabelTexture {
        SDL_Texture* sdl = nullptr;  //!< owned; null for a label with no ink
        int texW = 0;                //!< pixels
        int texH = 0;
        float x = 0, y = 0, w = 0, h = 0;  //!< node-space rectangle it covers, points
        std::uint64_t lastFrame = 0;
    };

    void applyClip();
    /// Clears the target before the frame's first drawing; `opaqueCover`, an
    /// opaque rectangle about to be drawn, spares the design area when it
    /// covers it all.
    void prepareTarget(const SDL_FRect* opaqueCover);
    /// A copy of `src` scaled to w x h with the flip and quarter turn applied
    /// (software renderer), or null when none is made (yet).
    SDL_Texture* transformedCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h, int flip, bool quarter);
    bool quadVisible(const std::array<PointF, 4>& px) const;
    /// Draws the quad as one SDL copy when it is upright or quarter-turned on
    /// screen (any flips); false when it is turned otherwise.
    bool blit(const ImageDraw& d, const std::array<PointF, 4>& px, const std::array<PointF, 4>& uv);
    void geometry(const Texture* t, const std::array<PointF, 4>& px, const std::array<PointF, 4>& uv, Rgba8 c,
                  Blend blend);
    /// The cached texture under `key`, painted by `paint` when missing.
    template <class Paint>
    const LabelTexture* label(const std::string& key, Paint&& paint);
    [[nodiscard]] float labelScale() const;
    void drawLabel(const LabelTexture& l, const Affine& toDesign, Rgba8 colour);

    SDL_Renderer* m_renderer;                    //!< not owned
    SdlTextures m_textures;
    SdlText m_text;
    Letterbox m_box;
    Affine m_designToWindow;
    std::vector<PixelRect> m_clips;              //!< [0] = the design area
    std::unordered_map<std::string, LabelTexture> m_labels;  //!< by text + style + scale
    std::uint64_t m_frame = 0;
    RenderCounters m_counters;
    std::string m_key;  //!< label key scratch: no allocation per label per frame

    struct CopyKey {
        SDL_Texture* tex;
        int sx, sy, sw, sh, w, h, how;  //!< source rect, copy size, flip bits | 4 for a quarter turn
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        std::size_t operator()(const CopyKey& k) const
        {
            std::size_t h = std::hash<const void*>()(k.tex);
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.how})
                h = h * 1000003u ^ static_cast<std::size_t>(v);
            return h;
        }
    };
    struct TransformedCopy {
        SDL_Texture* sdl = nullptr;  //!< owned; null while only a candidate
        std::uint64_t lastFrame = 0;
        std::size_t pixels = 0;
    };
    std::unordered_map<CopyKey, TransformedCopy, CopyKeyHash> m_copies;
    std::size_t m_copyPixels = 0;  //!< held by m_copies
    bool m_software = false;       //!< SDL's software renderer
    bool m_prepared = false;       //!< the target is cleared for this frame
};

} // namespace engine::sdl2
