/*
 * Both overloads yield an untrimmed, unrotated frame; the whole-image one reads the texture's
 * pixel size for its rect, so the texture must not be null.
 */
#include "engine/SpriteFrame.hpp"

#include "engine/Texture.hpp"

namespace engine {

SpriteFrame SpriteFrame::ofTexture(Texture* texture, const std::string& name)
{
    const Size s = texture->pixelSize();
    return ofTexture(texture, name, {0, 0, s.width, s.height});
}

SpriteFrame SpriteFrame::ofTexture(Texture* texture, const std::string& name, const Rect& rect)
{
    SpriteFrame f;
    f.name = name;
    f.texture = texture;
    f.rect = rect;
    f.originalSize = rect.size;
    return f;
}

} // namespace engine
