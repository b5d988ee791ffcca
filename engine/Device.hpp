#pragma once
// Device services the game uses: the vibrator.

#include <vector>

namespace engine {

class Device {
public:
    Device() = delete;
    /// Vibrates for `seconds` (recorded; the SDL backend may ignore it).
    static void vibrate(double seconds);
    /// Every vibrate() since start or clearRecord(), in seconds.
    [[nodiscard]] static const std::vector<double>& vibrations();
    static void clearRecord();
};

} // namespace engine
