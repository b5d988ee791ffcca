#pragma once
// Show-all placement of the design area inside a window, and the conversions
// between design points (origin bottom-left, y up) and window pixels (origin
// top-left, y down). Pure maths: no SDL, so the tests run without a display.

#include "engine/backend/sdl2/RenderTypes.hpp"

namespace engine::sdl2 {

/// \brief Uniform scale min(winW/designW, winH/designH), centred; the rest of
/// the window is bars. Does not round the scale: a 541-pixel-wide window
/// gives a scale of 541/540, not 1.
class Letterbox {
public:
    Letterbox() = default;
    /// The placement for a window (drawable pixels) and a design size (points).
    /// A degenerate window or design size gives scale 0 and an empty viewport.
    [[nodiscard]] static Letterbox fit(int windowW, int windowH, float designW, float designH);

    [[nodiscard]] float scale() const { return m_scale; }           //!< pixels per design point
    [[nodiscard]] float offsetX() const { return m_offsetX; }       //!< left bar width, pixels
    [[nodiscard]] float offsetY() const { return m_offsetY; }       //!< top bar height, pixels
    [[nodiscard]] float designWidth() const { return m_designW; }
    [[nodiscard]] float designHeight() const { return m_designH; }
    [[nodiscard]] int windowWidth() const { return m_windowW; }
    [[nodiscard]] int windowHeight() const { return m_windowH; }

    /// Design point -> window pixel (y flipped).
    [[nodiscard]] PointF toWindow(PointF design) const;
    /// Window pixel -> design point; points in the bars land outside 0..designW/H.
    [[nodiscard]] PointF toDesign(PointF window) const;
    /// True when the window pixel lies on the design area (edges included).
    [[nodiscard]] bool onDesignArea(PointF window) const;

    /// The design area in whole pixels (edges rounded to the nearest pixel).
    [[nodiscard]] PixelRect viewport() const;
    /// A design-space rectangle (x, y = lower-left corner) in whole pixels,
    /// edges rounded to the nearest pixel so abutting clips neither overlap
    /// nor leave a seam, cut to the viewport.
    [[nodiscard]] PixelRect toPixels(float x, float y, float w, float h) const;

private:
    float m_scale = 0;    //!< pixels per design point
    float m_offsetX = 0;  //!< pixels
    float m_offsetY = 0;  //!< pixels
    float m_designW = 0;  //!< points
    float m_designH = 0;  //!< points
    int m_windowW = 0;    //!< pixels
    int m_windowH = 0;    //!< pixels
};

} // namespace engine::sdl2
