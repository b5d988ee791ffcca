#pragma once
// Small value types of the SDL2 backend's drawing code.

#include <cstdint>

namespace engine::sdl2 {

/// A point in window pixels or design points, as the function says.
struct PointF {
    float x = 0;
    float y = 0;
};

/// An integer rectangle in window pixels, origin top-left; w or h 0 is empty.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] bool operator==(const PixelRect&) const = default;
    /// The common part, or an empty rectangle at this one's origin.
    [[nodiscard]] PixelRect intersect(const PixelRect& o) const;
};

/// A colour with straight alpha, one byte a channel.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    [[nodiscard]] bool operator==(const Rgba8&) const = default;
};

} // namespace engine::sdl2
