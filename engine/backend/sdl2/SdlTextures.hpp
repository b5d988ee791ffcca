#pragma once
// Textures of the package's pictures, loaded once per name with SDL2_image
// and kept until the renderer goes. A missing picture becomes a checkered
// placeholder of the size the caller gives (the engine knows it from the
// manifest), logged once: the game never sees a null texture.

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl2 {

struct Texture {
    SDL_Texture* sdl = nullptr;  //!< owned by the cache
    int w = 0;                   //!< pixels
    int h = 0;
    bool placeholder = false;
    bool opaque = false;         //!< every pixel has alpha 255: drawn without blending when unfaded
};

class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer);  // not owned; must outlive the cache
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    /// The texture of an asset name (or absolute path). The placeholder size
    /// is used only when the file is missing or unreadable.
    const Texture& get(const std::string& name, int placeholderW = 64, int placeholderH = 64);

    /// A stand-in of this size for a picture that has no file, without trying
    /// to load it and without a log line (the caller has reported it).
    const Texture& placeholder(const std::string& name, int w, int h);

    /// Pixel size of a picture file without keeping a texture: the header only.
    /// False when it cannot be read.
    static bool imageSize(const std::string& name, int& w, int& h);

    [[nodiscard]] std::size_t count() const { return m_textures.size(); }
    /// Frees every texture (they reload on demand).
    void clear();

private:
    Texture makePlaceholder(int w, int h);

    SDL_Renderer* m_renderer;                 //!< not owned
    std::map<std::string, Texture> m_textures; //!< by asset name
};

} // namespace engine::sdl2
