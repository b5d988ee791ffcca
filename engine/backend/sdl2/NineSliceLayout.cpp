#include "engine/backend/sdl2/NineSliceLayout.hpp"

#include <algorithm>

namespace engine::sdl2 {

namespace {

struct Bands {
    std::array<float, 3> src;  //!< source band sizes, first to last
    std::array<float, 3> dst;  //!< target band sizes, first to last
};

// One axis: the two caps keep their size, the centre takes the rest.
Bands splitAxis(float length, float insetStart, float insetLength, float target)
{
    const float start = std::clamp(insetStart, 0.0f, length);
    const float centre = std::clamp(insetLength, 0.0f, length - start);
    const float end = length - start - centre;
    Bands b{{start, centre, end}, {start, 0, end}};
    const float caps = start + end;
    target = std::max(target, 0.0f);
    if (target >= caps) {
        b.dst[1] = target - caps;
    } else if (caps > 0) {
        b.dst[0] = start * target / caps;
        b.dst[2] = end * target / caps;
    }
    return b;
}

} // namespace

int NineSliceLayout::layout(float rx, float ry, float rw, float rh, float ix, float iy, float iw, float ih,
                            float targetW, float targetH, std::array<Patch, 9>& out)
{
    if (ix == 0 && iy == 0 && iw == 0 && ih == 0) {
        ix = rw / 3;
        iy = rh / 3;
        iw = rw / 3;
        ih = rh / 3;
    }
    const Bands cols = splitAxis(rw, ix, iw, targetW);
    const Bands rows = splitAxis(rh, iy, ih, targetH);  // top to bottom in the texture

    int n = 0;
    float sy = ry;
    float dyTop = std::max(targetH, 0.0f);  // node space grows upwards: the top row comes first
    for (std::size_t r = 0; r < 3; ++r) {
        float sx = rx;
        float dx = 0;
        const float dh = rows.dst[r];
        for (std::size_t c = 0; c < 3; ++c) {
            const float dw = cols.dst[c];
            if (cols.src[c] > 0 && rows.src[r] > 0 && dw > 0 && dh > 0)
                out[static_cast<std::size_t>(n++)] = {sx, sy, cols.src[c], rows.src[r], dx, dyTop - dh, dw, dh};
            sx += cols.src[c];
            dx += dw;
        }
        sy += rows.src[r];
        dyTop -= dh;
    }
    return n;
}

} // namespace engine::sdl2
