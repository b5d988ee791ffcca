/*
 * Turns one SDL event at a time into at most two engine events, with two flags carried between
 * calls: whether a touch is held and whether the window is in the background. The flags pair up
 * touches and lifecycle changes, so repeated or stray SDL events give nothing. Events must be
 * passed in the order SDL delivers them, or the flags no longer match the window.
 */
#include "engine/backend/sdl2/SdlInput.hpp"

#include <SDL.h>

namespace engine::sdl2 {

int SdlInput::keyCode(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return kBack;
    case SDLK_F1:
    case SDLK_MENU: return kMenu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kEnter;
    // Zero doubles as the mark for no key: translate sends nothing for it.
    default: return 0;
    }
}

InputEvents SdlInput::translate(const SDL_Event& e, const Letterbox& box, float pixelsPerPoint)
{
    using Kind = InputEvent::Kind;
    InputEvents out;
    // The box works in drawable pixels, so the scaling comes first: at 2 pixels per point, window
    // x 100 is looked up as pixel 200.
    auto at = [&](int x, int y) {
        return box.toDesign({static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint});
    };
    auto toBackground = [&] {
        // Hiding a window can bring several SDL events for the one change, and the flag lets only
        // the first through.
        if (m_background)
            return;
        // The cancel goes out before the background event so that the game can drop the touch
        // while it is still active. These two fill the array of InputEvents, which has no room for
        // a third.
        if (m_down) {
            m_down = false;
            out.push({Kind::TouchCancelled, {}, 0});
        }
        m_background = true;
        out.push({Kind::Background, {}, 0});
    };
    auto toForeground = [&] {
        if (!m_background)
            return;
        m_background = false;
        out.push({Kind::Foreground, {}, 0});
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A press during a held touch or in the background is ignored, which keeps to a single
        // touch.
        if (e.button.button == SDL_BUTTON_LEFT && !m_down && !m_background) {
            m_down = true;
            out.push({Kind::TouchBegan, at(e.button.x, e.button.y), 0});
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_down)
            out.push({Kind::TouchMoved, at(e.motion.x, e.motion.y), 0});
        break;
    case SDL_MOUSEBUTTONUP:
        // After a cancelled touch m_down is already false, so the late release of the button does
        // not end the touch a second time.
        if (e.button.button == SDL_BUTTON_LEFT && m_down) {
            m_down = false;
            out.push({Kind::TouchEnded, at(e.button.x, e.button.y), 0});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Holding Escape is one back press, not a stream of them.
        if (!e.key.repeat) {
            if (const int code = keyCode(e.key.keysym.sym))
                out.push({e.type == SDL_KEYDOWN ? Kind::KeyPressed : Kind::KeyReleased, {}, code});
        }
        break;
    case SDL_QUIT: out.push({Kind::Quit, {}, 0}); break;
    case SDL_APP_WILLENTERBACKGROUND: toBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: toForeground(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: toBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: toForeground(); break;
        default: break;
        }
        break;
    default: break;
    }
    return out;
}

} // namespace engine::sdl2
