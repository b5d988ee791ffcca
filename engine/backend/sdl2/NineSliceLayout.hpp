#pragma once
// The nine patches of a nine-slice picture: corners keep their size, edges
// stretch along one axis, the centre along both. When the target is smaller
// than two corners, the corners shrink in proportion and the middle vanishes.

#include <array>

namespace engine::sdl2 {

class NineSliceLayout {
public:
    struct Patch {
        float sx, sy, sw, sh;  //!< source, texture pixels, origin top-left
        float dx, dy, dw, dh;  //!< target, node points, origin lower-left
    };

    /// \param rx..rh    the picture's rect in the texture (pixels, top-left origin)
    /// \param ix..ih    cap insets: the stretchable centre, relative to the
    ///                  rect's top-left corner; all zero means the middle third
    /// \param targetW/H the node's content size
    /// \return the number of patches written (patches of zero size are left out)
    static int layout(float rx, float ry, float rw, float rh, float ix, float iy, float iw, float ih, float targetW,
                      float targetH, std::array<Patch, 9>& out);
};

} // namespace engine::sdl2
