/*
 * Loads pictures into SDL textures on first request and keeps them in one map, so later requests
 * are plain lookups. get() decodes a file to a surface, uploads it and records its size and
 * opacity; when either step fails it stores a placeholder under the same name, so the file is not
 * tried again until clear(). placeholder() shares the map under keys of its own. A returned
 * reference survives later insertions, because map nodes do not move, but clear() ends it together
 * with its texture.
 */
#include "engine/backend/sdl2/SdlTextures.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/PngHeader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace engine::sdl2 {

namespace {

// A file that says it is a PNG is decoded only with a header the engine
// accepts (a size within the cap); other formats go to SDL2_image as they are.
bool decodable(const std::string& path)
{
    return !PngHeader::fileHasSignature(path) || PngHeader::readFile(path).has_value();
}

// True when no pixel is translucent: the blit can then skip blending, which
// roughly halves its cost on the software renderer.
bool isOpaque(SDL_Surface* s)
{
    // Palette pictures go on to the pixel scan, since their palette entries can carry alpha.
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && s->format->Amask == 0 && !s->format->palette)
        return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // When unsure, answer false: blending an opaque picture only costs time, while drawing a
    // translucent one unblended shows wrong pixels.
    if (!argb)
        return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        // pitch counts bytes and may exceed w * 4, so the row is found in bytes before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

} // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlTextures::~SdlTextures() { clear(); }

void SdlTextures::clear()
{
    for (auto& [name, t] : m_textures) {
        if (t.sdl)
            SDL_DestroyTexture(t.sdl);
    }
    m_textures.clear();
}

Texture SdlTextures::makePlaceholder(int w, int h)
{
    // The clamped size is also the one recorded in the Texture, so a request for 0 x 5000 yields 1
    // x 4096.
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    Texture t{nullptr, w, h, true, true};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return t;
    // Magenta and grey squares of 8 pixels: plainly not a real picture.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
        // Square indices are summed: (8, 0) gives 1, magenta; (8, 8) gives 2, grey.
        for (int x = 0; x < w; ++x)
            row[x] = ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFF808080u;
    }
    t.sdl = SDL_CreateTextureFromSurface(m_renderer, s);
    SDL_FreeSurface(s);
    return t;
}

const Texture& SdlTextures::get(const std::string& name, int placeholderW, int placeholderH)
{
    if (auto it = m_textures.find(name); it != m_textures.end())
        return it->second;
    Texture t;
    const std::string path = Files::fullPath(name);
    if (SDL_Surface* s = decodable(path) ? IMG_Load(path.c_str()) : nullptr) {
        t.sdl = SDL_CreateTextureFromSurface(m_renderer, s);
        t.w = s->w;
        t.h = s->h;
        t.opaque = isOpaque(s);
        SDL_FreeSurface(s);
        if (!t.sdl)
            Log::write(LogLevel::Error, "engine", "image: no texture for '" + name + "': " + SDL_GetError());
    } else {
        Log::write(LogLevel::Warn, "engine", "image: '" + name + "' missing or unreadable, drawing a placeholder");
    }
    // Catches both a failed decode and a failed upload. The whole struct is replaced, so the size
    // and opacity read from the file go too.
    if (!t.sdl)
        t = makePlaceholder(placeholderW, placeholderH);
    if (t.sdl) {
        SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.sdl, SDL_ScaleModeLinear);
    }
    return m_textures.emplace(name, t).first->second;
}

const Texture& SdlTextures::placeholder(const std::string& name, int w, int h)
{
    // The size is part of the key, so one name asked for at two sizes gives two textures.
    const std::string key = "\x01" + name + '@' + std::to_string(w) + 'x' + std::to_string(h);  // never a file name
    if (auto it = m_textures.find(key); it != m_textures.end())
        return it->second;
    Texture t = makePlaceholder(w, h);
    if (t.sdl)
        SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    return m_textures.emplace(key, t).first->second;
}

bool SdlTextures::imageSize(const std::string& name, int& w, int& h)
{
    const std::string path = Files::fullPath(name);
    if (const auto header = PngHeader::readFile(path)) {
        w = header->width;
        h = header->height;
        return true;
    }
    // Other formats must be decoded in full to learn their size. A PNG whose header was refused
    // above is refused by decodable() as well. On failure w and h stay untouched.
    if (SDL_Surface* s = decodable(path) ? IMG_Load(path.c_str()) : nullptr) {
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
        return true;
    }
    return false;
}

} // namespace engine::sdl2
