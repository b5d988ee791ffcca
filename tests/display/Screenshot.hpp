#pragma once
// A PNG read back for checks: size and 0xAARRGGBB pixels.

#include <cstdint>
#include <string>
#include <vector>

struct Screenshot {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;  //!< row-major, 0xAARRGGBB

    /// Loads a PNG; an empty shot (w == 0) when it cannot be read.
    [[nodiscard]] static Screenshot load(const std::string& path);

    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
    /// Distinct colours in the rectangle (x, y, w, h), pixels, top-left origin.
    [[nodiscard]] std::size_t distinctColours(int x, int y, int rw, int rh) const;
    /// Pixels of the rectangle for which pred(0xRRGGBB) holds.
    template <class Pred>
    [[nodiscard]] int count(int x, int y, int rw, int rh, Pred pred) const
    {
        int n = 0;
        for (int yy = y; yy < y + rh && yy < h; ++yy)
            for (int xx = x; xx < x + rw && xx < w; ++xx)
                n += pred(at(xx, yy) & 0xFFFFFFu) ? 1 : 0;
        return n;
    }
    /// Pixels that differ between two shots of one size in the rectangle.
    [[nodiscard]] int differences(const Screenshot& other, int x, int y, int rw, int rh) const;
};
