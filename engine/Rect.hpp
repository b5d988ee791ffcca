#pragma once
// An axis-aligned rectangle: origin is its minimum corner. In node and design
// space that is the lower-left corner; for texture rectangles (pixels) it is
// the upper-left one, as the call says.

#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

namespace engine {

struct Rect {
    Vec2 origin; //!< minimum corner
    Size size;   //!< never negative for rectangles the engine builds

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float midX() const { return origin.x + size.width * 0.5f; }
    [[nodiscard]] constexpr float midY() const { return origin.y + size.height * 0.5f; }

    /// True when p lies inside or on an edge.
    [[nodiscard]] constexpr bool contains(Vec2 p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    /// True when the two overlap or touch along an edge or corner.
    [[nodiscard]] constexpr bool intersects(const Rect& o) const
    {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    /// The smallest rectangle holding both.
    [[nodiscard]] Rect united(const Rect& o) const;
    /// The common part; an empty rectangle (size 0) when they do not overlap.
    [[nodiscard]] Rect intersection(const Rect& o) const;

    [[nodiscard]] constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
