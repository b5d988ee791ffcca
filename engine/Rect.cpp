/*
 * Combines two rectangles through their corners, then converts back to origin and size.
 */
#include "engine/Rect.hpp"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& o) const
{
    const float x0 = std::min(minX(), o.minX());
    const float y0 = std::min(minY(), o.minY());
    const float x1 = std::max(maxX(), o.maxX());
    const float y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::intersection(const Rect& o) const
{
    const float x0 = std::max(minX(), o.minX());
    const float y0 = std::max(minY(), o.minY());
    const float x1 = std::min(maxX(), o.maxX());
    const float y1 = std::min(maxY(), o.maxY());
    // Strict tests: x spans 0..2 and 2..5 pass with width 0, and may keep a nonzero height.
    if (x1 < x0 || y1 < y0)
        return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
