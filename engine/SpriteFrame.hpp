#pragma once
// A picture: a region of a texture, possibly trimmed and stored rotated in an
// atlas. A whole image file is a frame too (untrimmed, unrotated).

#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

#include <string>

namespace engine {

class Texture;

struct SpriteFrame {
    std::string name;           //!< frame name, or the file name for a whole image
    Texture* texture = nullptr; //!< never null once made by the engine
    Rect rect;                  //!< trimmed region in the texture, pixels, origin top-left; its
                                //!< size is the picture's upright size (a rotated region occupies h x w)
    bool rotated = false;       //!< stored turned 90 degrees clockwise
    Size originalSize;          //!< untrimmed size, pixels
    Vec2 trimOffset;            //!< top-left of the trimmed region inside the untrimmed frame (pixels, y down)

    /// A whole image, or the `rect` part of it (pixels, origin top-left).
    [[nodiscard]] static SpriteFrame ofTexture(Texture* texture, const std::string& name);
    [[nodiscard]] static SpriteFrame ofTexture(Texture* texture, const std::string& name, const Rect& rect);
};

} // namespace engine
