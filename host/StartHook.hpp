#pragma once
// What the host starts: the function that creates the application object.

#include <functional>

/// The start function handed to the engine's host: the game's own start hook,
/// or with `demo` the host's engine demo (a scene that needs no game code, for
/// checking the host itself).
[[nodiscard]] std::function<void()> hostStartHook(bool demo);
