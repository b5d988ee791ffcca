#pragma once
// The window's own command-line options, taken out of the argument list
// before the host's common options are read:
//   --screenshot FILE   with --frames N: write the window's picture after frame N
//   --stats             print the frame time and its rendering part once a second
//   --software          draw with SDL's software renderer (no GPU)

#include <string>
#include <vector>

struct WindowArgs {
    std::string screenshot;  //!< empty: none
    bool stats = false;
    bool software = false;
    std::string error;       //!< a bad window option, else empty

    /// Removes the window options from `args` (in place) and returns them.
    [[nodiscard]] static WindowArgs extract(std::vector<std::string>& args);
    /// Help lines for the window options.
    [[nodiscard]] static std::string helpText();
    [[nodiscard]] bool any() const { return !screenshot.empty() || stats || software; }
};
