/*
 * Reads a PNG into a plain pixel array and measures rectangles of it. load() goes through an SDL
 * surface in one fixed pixel format, so the other methods need not care how the file was encoded.
 * Both measuring methods ignore alpha and cut the rectangle at the right and bottom edges only, so
 * x and y must not be negative.
 */
#include "Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

Screenshot Screenshot::load(const std::string& path)
{
    Screenshot s;
    SDL_Surface* png = IMG_Load(path.c_str());
    if (!png)
        return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    if (!argb)
        return s;
    s.w = argb->w;
    s.h = argb->h;
    s.pixels.resize(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h));
    for (int y = 0; y < s.h; ++y) {
        // pitch is the row length in bytes and may include padding, so rows are found by byte
        // offset and copied one by one.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + s.w, s.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s.w);
    }
    SDL_FreeSurface(argb);
    return s;
}

std::size_t Screenshot::distinctColours(int x, int y, int rw, int rh) const
{
    std::unordered_set<std::uint32_t> seen;
    for (int yy = y; yy < y + rh && yy < h; ++yy)
        for (int xx = x; xx < x + rw && xx < w; ++xx)
            seen.insert(at(xx, yy) & 0xFFFFFFu);
    return seen.size();
}

int Screenshot::differences(const Screenshot& other, int x, int y, int rw, int rh) const
{
    // Shots of different sizes count as wholly different.
    if (other.w != w || other.h != h)
        return rw * rh;
    int n = 0;
    for (int yy = y; yy < y + rh && yy < h; ++yy)
        for (int xx = x; xx < x + rw && xx < w; ++xx)
            n += (at(xx, yy) & 0xFFFFFFu) != (other.at(xx, yy) & 0xFFFFFFu);
    return n;
}
