#include "engine/backend/sdl2/WindowSize.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl2 {

PixelSize WindowSize::choose(PixelSize design, std::optional<PixelSize> usable)
{
    design.width = std::max(1, design.width);
    design.height = std::max(1, design.height);
    if (!usable || usable->width < kSmallest || usable->height < kSmallest + kTitleBar)
        return design;
    const double fit = std::min({1.0, static_cast<double>(usable->width) / design.width,
                                 static_cast<double>(usable->height - kTitleBar) / design.height});
    // Steps of 5 % keep a desktop that moves its panels by a few pixels from
    // changing the size, and keep the design area's shape exact at 3/4, 1/2...
    const double step = std::max(0.25, std::floor(fit * 20.0 + 1e-9) / 20.0);
    if (step >= 1.0)
        return design;
    return {static_cast<int>(std::lround(design.width * step)), static_cast<int>(std::lround(design.height * step))};
}

bool WindowSize::hasDesktop(std::string_view videoDriver)
{
    return !videoDriver.empty() && videoDriver != "offscreen" && videoDriver != "dummy";
}

} // namespace engine::sdl2
