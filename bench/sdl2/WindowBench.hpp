#pragma once
// The window benchmarks (Sdl2/Window*): drawing and presenting in a real window.

#include <string>

namespace windowbench {

/// Registers the window benchmarks when a window can be shown; otherwise, if
/// `filter` (--benchmark_filter) would pick one, says in one line that they
/// are left out and how to run them. Nothing in a build without SDL2.
void registerWhereThereIsADisplay(const std::string& filter);

} // namespace windowbench
