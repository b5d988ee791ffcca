/*
 * A small value type of two floats whose arithmetic returns new vectors, apart from the compound
 * assignments, which change the left side in place.
 */
#pragma once
// A point or displacement in design points (origin bottom-left, y up).

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0; //!< design points, rightwards
    float y = 0; //!< design points, upwards

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    [[nodiscard]] constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    [[nodiscard]] constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    [[nodiscard]] constexpr Vec2 operator-() const { return {-x, -y}; }
    [[nodiscard]] constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    [[nodiscard]] constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares both floats exactly, with no tolerance, so results of different calculations may
    // differ in the last bits.
    [[nodiscard]] constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    // From (1,1) to (4,5) the difference is (-3,-4), so the distance is 5.
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
};

} // namespace engine
