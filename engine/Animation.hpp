#pragma once
// A frame animation: pictures shown one after another on a Sprite with
// engine::animate(). Frame i shows during [i*delay, (i+1)*delay) of each
// loop; the last frame stays when it ends.

#include "engine/Rect.hpp"
#include "engine/SpriteFrame.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Animation {
public:
    /// One picture file, optionally only a part of it (pixels, origin top-left).
    struct FilePart {
        std::string path;
        std::optional<Rect> rect;
    };

    Animation(std::vector<SpriteFrame> frames, float delay, int loops = 1);
    /// From files; missing files give placeholders (logged once each).
    [[nodiscard]] static Animation fromFiles(const std::vector<FilePart>& files, float delay, int loops = 1);
    /// From atlas frame names (FrameCache); unknown names give placeholders.
    [[nodiscard]] static Animation fromFrames(const std::vector<std::string>& names, float delay, int loops = 1);

    [[nodiscard]] const std::vector<SpriteFrame>& frames() const { return m_frames; }
    [[nodiscard]] float delay() const { return m_delay; }
    [[nodiscard]] int loops() const { return m_loops; }
    /// frames x delay x loops, seconds.
    [[nodiscard]] double duration() const;

private:
    std::vector<SpriteFrame> m_frames;
    float m_delay;
    int m_loops;
};

} // namespace engine
