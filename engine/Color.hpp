#pragma once
// Colours, one byte a channel. A node's colour is Rgb (its opacity is separate);
// Rgba is for colour layers, text, outlines and shadows.

#include <cstdint>

namespace engine {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    [[nodiscard]] constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    [[nodiscard]] constexpr Rgb rgb() const { return {r, g, b}; }
    [[nodiscard]] constexpr bool operator==(const Rgba&) const = default;
};

namespace colors {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
} // namespace colors

/// How a colour layer or picture combines with what lies below. Stored and
/// passed to the renderer; the headless backend ignores it.
enum class BlendMode : std::uint8_t {
    Alpha,    //!< source over (premultiplied or straight, the backend's choice)
    Additive, //!< source added
    Multiply, //!< source times destination
    None      //!< opaque copy
};

} // namespace engine
