#pragma once
// Turns the engine's draw list into renderer calls: the one place that knows
// both the engine's commands and the SDL renderer's vocabulary.

#include "engine/backend/DrawList.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include <string>
#include <vector>

namespace engine::sdl2 {

class DrawListPainter {
public:
    /// Draws every command of the list in order. The renderer's frame must
    /// have begun; unbalanced clips are closed at the end.
    void paint(const DrawList& list, SdlRenderer& renderer);

    /// The renderer's texture for an engine texture (loaded on first use; a
    /// placeholder texture becomes a stand-in of its size, unlogged: the
    /// engine has reported the missing file already).
    const Texture& texture(SdlRenderer& renderer, const engine::Texture* t);

private:
    struct Known {
        const engine::Texture* engine = nullptr;
        std::string path;              //!< checks the slot still means the same file
        const Texture* sdl = nullptr;
    };

    ImageDraw picture(SdlRenderer& renderer, const DrawCommand& c);
    void label(SdlRenderer& renderer, const DrawList& list, const DrawCommand& c);

    std::vector<Known> m_known;         //!< by engine texture id: no string hashing per draw
    std::vector<PlacedLine> m_lines;    //!< scratch, kept between frames
};

} // namespace engine::sdl2
