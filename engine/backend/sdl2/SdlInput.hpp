#pragma once
// SDL events as the engine's input and lifecycle events. The left mouse
// button is the one touch (a touch screen's taps arrive as SDL's mouse
// events too); Escape, Backspace and AC Back are the back key (6).
// Minimising is going to the background, restoring coming back; closing the
// window is the application's exit.

#include "engine/backend/sdl2/Letterbox.hpp"

#include <array>

union SDL_Event;

namespace engine::sdl2 {

struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,  //!< the touch was cut off (window hidden while held)
        KeyPressed,
        KeyReleased,
        Quit,
        Background,
        Foreground,
    };
    Kind kind = Kind::Quit;
    PointF point;  //!< design points, for touches
    int key = 0;   //!< engine key code, for keys
};

/// At most two engine events come of one SDL event (a touch cut off, then the background).
struct InputEvents {
    std::array<InputEvent, 2> events{};
    int count = 0;

    void push(InputEvent e) { events[static_cast<std::size_t>(count++)] = e; }
    [[nodiscard]] const InputEvent* begin() const { return events.data(); }
    [[nodiscard]] const InputEvent* end() const { return events.data() + count; }
};

class SdlInput {
public:
    static constexpr int kBack = 6;
    static constexpr int kMenu = 15;
    static constexpr int kEnter = 35;

    /// The engine events for an SDL event, often none. `box` is the current
    /// placement in drawable pixels; `pixelsPerPoint` converts SDL's window
    /// coordinates to drawable pixels (2 on a high-density display).
    [[nodiscard]] InputEvents translate(const SDL_Event& e, const Letterbox& box,
                                                      float pixelsPerPoint = 1);

    /// Engine key code of an SDL key, 0 for keys the game has no use for.
    [[nodiscard]] static int keyCode(int sdlKey);

    [[nodiscard]] bool touching() const { return m_down; }
    [[nodiscard]] bool inBackground() const { return m_background; }

private:
    bool m_down = false;        //!< the left button is held: a touch is on
    bool m_background = false;  //!< minimised
};

} // namespace engine::sdl2
