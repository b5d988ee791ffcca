#pragma once
// A width and height in design points (or pixels where a call says so).

namespace engine {

struct Size {
    float width = 0;  //!< design points
    float height = 0; //!< design points

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    [[nodiscard]] constexpr bool operator==(const Size&) const = default;
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace engine
