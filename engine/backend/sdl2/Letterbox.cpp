/*
 * Fits the design area into a window and converts points and rectangles between the two. fit()
 * works out the scale and bar offsets once, and the conversions only read them. A scale of 0 marks
 * a placement that could not be computed; toDesign() tests for it before dividing. toPixels()
 * converts two opposite corners with toWindow(), rounds them and cuts the result to viewport().
 */
#include "engine/backend/sdl2/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl2 {

namespace {

// Scroll offsets are never clamped, so a clip can sit far off screen; keep
// the rounding inside int range.
int roundPixel(float v)
{
    // std::clamp lets NaN through, and lround has no meaningful result for it.
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f)));
}

} // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const
{
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    if (right <= left || bottom <= top)
        return {x, y, 0, 0};
    return {left, top, right - left, bottom - top};
}

// A 1000x800 window with a 500x500 design gives scale min(2, 1.6) = 1.6, side bars of (1000 - 800)
// / 2 = 100 pixels and no bar at the top.
Letterbox Letterbox::fit(int windowW, int windowH, float designW, float designH)
{
    Letterbox box;
    box.m_windowW = std::max(windowW, 0);
    box.m_windowH = std::max(windowH, 0);
    box.m_designW = designW;
    box.m_designH = designH;
    // The negated comparisons also catch a NaN design size; the scale then stays 0.
    if (windowW <= 0 || windowH <= 0 || !(designW > 0) || !(designH > 0))
        return box;
    box.m_scale = std::min(static_cast<float>(windowW) / designW, static_cast<float>(windowH) / designH);
    box.m_offsetX = (static_cast<float>(windowW) - designW * box.m_scale) * 0.5f;
    box.m_offsetY = (static_cast<float>(windowH) - designH * box.m_scale) * 0.5f;
    return box;
}

PointF Letterbox::toWindow(PointF design) const
{
    return {m_offsetX + design.x * m_scale, m_offsetY + (m_designH - design.y) * m_scale};
}

PointF Letterbox::toDesign(PointF window) const
{
    if (m_scale <= 0)
        return {0, 0};
    return {(window.x - m_offsetX) / m_scale, m_designH - (window.y - m_offsetY) / m_scale};
}

bool Letterbox::onDesignArea(PointF window) const
{
    const PointF d = toDesign(window);
    return m_scale > 0 && d.x >= 0 && d.y >= 0 && d.x <= m_designW && d.y <= m_designH;
}

PixelRect Letterbox::viewport() const
{
    if (m_scale <= 0)
        return {};
    const int left = roundPixel(m_offsetX);
    const int top = roundPixel(m_offsetY);
    const int right = roundPixel(m_offsetX + m_designW * m_scale);
    const int bottom = roundPixel(m_offsetY + m_designH * m_scale);
    return {left, top, right - left, bottom - top};
}

PixelRect Letterbox::toPixels(float x, float y, float w, float h) const
{
    if (m_scale <= 0 || !(w > 0) || !(h > 0))
        return {viewport().x, viewport().y, 0, 0};
    // The y axis flips, so the rectangle's upper design edge y + h becomes the smaller window y.
    const PointF topLeft = toWindow({x, y + h});
    const PointF bottomRight = toWindow({x + w, y});
    const int left = roundPixel(topLeft.x);
    const int top = roundPixel(topLeft.y);
    const int right = roundPixel(bottomRight.x);
    const int bottom = roundPixel(bottomRight.y);
    return PixelRect{left, top, right - left, bottom - top}.intersect(viewport());
}

} // namespace engine::sdl2
