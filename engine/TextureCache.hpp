#pragma once
// Every texture by asset name, loaded (sized) once. A missing file gives a
// placeholder sized by assets.manifest (else 64x64) and one log line.

#include "engine/Size.hpp"
#include "engine/Texture.hpp"

#include <string>

namespace engine {

class TextureCache {
public:
    TextureCache() = delete;
    /// The texture for an asset name; never null. `sizeHint` sizes a missing
    /// file the manifest does not list (an atlas gives its texture's size).
    [[nodiscard]] static Texture* get(const std::string& path, Size sizeHint = {});
    /// A stand-in texture of this size for a picture that has no file (an
    /// unknown atlas frame); not logged, isPlaceholder() true.
    [[nodiscard]] static Texture* placeholder(Size size);
    /// The texture if it was loaded already, else null.
    [[nodiscard]] static Texture* find(const std::string& path);
    /// Forgets every texture (tests; no sprite may still use one).
    static void clear();
};

} // namespace engine
