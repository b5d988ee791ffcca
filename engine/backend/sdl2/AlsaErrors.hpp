#pragma once
// Without a sound card ALSA prints a screenful of its own errors on stderr
// while SDL looks for a device; the audio backend says it once, in one line
// of its own log.

namespace engine::sdl2 {

/// Stops ALSA from printing its errors (nothing to do in a build without ALSA).
void silenceAlsaErrors();

} // namespace engine::sdl2
