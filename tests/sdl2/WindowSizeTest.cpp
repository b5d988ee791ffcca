// The window's first size from the design size and the desktop's usable bounds.
#include "engine/backend/sdl2/WindowSize.hpp"

#include <gtest/gtest.h>

using engine::sdl2::PixelSize;
using engine::sdl2::WindowSize;

// Checks how a first window size is picked from a 540 x 960 design and the desktop's usable area,
// and which video drivers count as having a desktop. The cases run from no bounds at all, through
// desktops that force a smaller size, to bounds too small to be real.
TEST(WindowSize, FitsTheDesktopInFixedStepsAndFallsBackToTheDesignSize)
{
    struct Case {
        const char* why;
        std::optional<PixelSize> usable;
        PixelSize expected;
    };
    const Case cases[] = {
        {"bounds unreadable", std::nullopt, {540, 960}},
        {"a desktop with room", PixelSize{1280, 1024}, {540, 960}},
        {"exactly room for the title bar", PixelSize{540, 1008}, {540, 960}},
        {"a 1024 x 768 desktop: 3/4", PixelSize{1024, 768}, {405, 720}},
        {"a few pixels less: the same step", PixelSize{1024, 760}, {378, 672}},
        {"a few pixels less still: no new size", PixelSize{1024, 740}, {378, 672}},
        {"narrow but tall", PixelSize{270, 2000}, {270, 480}},
        {"nonsense bounds are not believed", PixelSize{0, 0}, {540, 960}},
        {"a sliver of a desktop is not believed", PixelSize{1920, 100}, {540, 960}},
        {"never below a quarter", PixelSize{160, 260}, {135, 240}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since the cases share one expectation line.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WindowSize::choose({540, 960}, c.usable), c.expected);
    }
    EXPECT_EQ(WindowSize::choose({540, 960}, PixelSize{1024, 768}), WindowSize::choose({540, 960}, PixelSize{1024, 768}));
}

TEST(WindowSize, OnlyRealDesktopsAreFitted)
{
    EXPECT_TRUE(WindowSize::hasDesktop("x11"));
    EXPECT_TRUE(WindowSize::hasDesktop("wayland"));
    EXPECT_FALSE(WindowSize::hasDesktop("offscreen")) << "SDL's fallback when the X server cannot be reached";
    EXPECT_FALSE(WindowSize::hasDesktop("dummy"));
    EXPECT_FALSE(WindowSize::hasDesktop(""));
}
