#pragma once
// The window's first size, from the design size and the display's usable
// bounds. Pure maths, so the rule is tested without a display: the same
// bounds always give the same size, and bounds that cannot be read (or make
// no sense) give the design size itself, 540 x 960 for the game.

#include <optional>
#include <string_view>

namespace engine::sdl2 {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

class WindowSize {
public:
    static constexpr int kTitleBar = 48;  //!< points the desktop's window frame takes above the window
    static constexpr int kSmallest = 160; //!< usable bounds below this on either side are not believed

    /// The design size at scale 1, or scaled down in steps of 1/20 to fit
    /// `usable` (less the title bar) when it is smaller; never enlarged.
    [[nodiscard]] static PixelSize choose(PixelSize design, std::optional<PixelSize> usable);

    /// False for SDL's video drivers without a desktop ("offscreen", "dummy"):
    /// their display is a made-up 1024 x 768, so its bounds say nothing. SDL
    /// falls back to the offscreen one when it cannot reach the X server.
    [[nodiscard]] static bool hasDesktop(std::string_view videoDriver);
};

} // namespace engine::sdl2
