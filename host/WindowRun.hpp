#pragma once
// One run of the application in a window (the SDL2 backend): the Java side's
// init, the seed, the launch, then frames on the wall clock at the frame
// interval until the window closes, the application exits, or --frames.
//
// Scripted input goes through the window's own mouse and key path (as SDL
// events), so a script drives the window exactly as a player would. Frame
// numbers are the host's, as headless: frame F is the F-th loop after launch.

#include "host/HostOptions.hpp"
#include "host/InputScript.hpp"
#include "host/WindowArgs.hpp"

#include <functional>
#include <iosfwd>

class WindowRun {
public:
    /// `out` receives dumps and --stats lines; log lines go to stderr.
    WindowRun(const HostOptions& options, const WindowArgs& window, const InputScript& script,
              std::function<void()> start, std::ostream& out);

    /// Runs to the end; returns the exit status (1 when no window could be
    /// opened or the screenshot could not be written).
    int run();

    /// True when this build has the window backend.
    [[nodiscard]] static bool available();

private:
    // Read only by the window backend's build; a build without it keeps them.
    [[maybe_unused]] const HostOptions& m_options;
    [[maybe_unused]] const WindowArgs& m_window;
    [[maybe_unused]] const InputScript& m_script;
    std::function<void()> m_start;
    [[maybe_unused]] std::ostream& m_out;
};
