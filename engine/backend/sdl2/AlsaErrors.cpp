#include "engine/backend/sdl2/AlsaErrors.hpp"

#ifdef DUNMARE_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::sdl2 {

#ifdef DUNMARE_HAVE_ALSA

namespace {

// SDL opens the same libasound, so this printer serves its tries too.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void silenceAlsaErrors() { snd_lib_error_set_handler(dropAlsaError); }

#else

void silenceAlsaErrors() {}

#endif

} // namespace engine::sdl2
