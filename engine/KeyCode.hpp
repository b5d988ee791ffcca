#pragma once
// Key codes delivered to key listeners. The back key is 6 everywhere (the SDL
// backend maps Escape and AC Back to it); other keys pass the backend's code.

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,  //!< Android back, Escape on the desktop
    Menu = 15, //!< Android menu key, F1 on the desktop
    Enter = 35,
};

} // namespace engine
