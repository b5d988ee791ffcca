#pragma once
// What the host starts: the function that creates the application object.

#include <functional>

/// The start function handed to the engine's host.
[[nodiscard]] std::function<void()> hostStartHook();
