#pragma once
// A picture file the engine knows the size of. The core never holds pixels:
// the backend loads them by path when it draws (the headless one never does).

#include "engine/Size.hpp"

#include <cstdint>
#include <string>

namespace engine {

class Texture {
public:
    Texture(std::string path, Size pixelSize, bool placeholder, std::uint32_t id)
        : m_path(std::move(path)), m_size(pixelSize), m_placeholder(placeholder), m_id(id)
    {
    }

    /// The asset name as given (resolve with Files::fullPath).
    [[nodiscard]] const std::string& path() const { return m_path; }
    /// Pixels; 1 pixel = 1 design point.
    [[nodiscard]] Size pixelSize() const { return m_size; }
    /// True when the file was missing: the size came from the manifest (or 64x64)
    /// and the backend should draw a stand-in.
    [[nodiscard]] bool isPlaceholder() const { return m_placeholder; }
    /// Distinct per path within one cache generation (a backend's cache key).
    [[nodiscard]] std::uint32_t id() const { return m_id; }

private:
    std::string m_path;
    Size m_size;
    bool m_placeholder;
    std::uint32_t m_id;
};

} // namespace engine
