/*
 * Connects the engine's backend interface to SDL: it opens the window for the first view, turns
 * SDL events into a queue of engine events, paints draw lists and passes sound calls to the audio
 * object. Events run from SDL through fillQueue, where resizes and edit-box typing are taken out
 * before the input translator sees the rest, and pollEvent hands them out singly. The design size
 * kept from the view fixes the letterbox used for both touches and drawing. Injected input goes
 * into SDL's own queue and so takes the same path as real input. Until openView has made the
 * renderer, render does nothing.
 */
#include "engine/backend/sdl2/SdlBackend.hpp"

#include "engine/Log.hpp"
#include "engine/View.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"
#include "engine/backend/sdl2/WindowSize.hpp"

#include <SDL.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace engine::sdl2 {

namespace {

// The switch has no default label, so a compiler can warn when a new kind is left out. Quit leaves
// by the break and shares the final return, which also gives the function a value on every path.
BackendEvent::Type toBackend(InputEvent::Kind k)
{
    using K = InputEvent::Kind;
    using T = BackendEvent::Type;
    switch (k) {
    case K::TouchBegan: return T::TouchDown;
    case K::TouchMoved: return T::TouchMove;
    case K::TouchEnded: return T::TouchUp;
    case K::TouchCancelled: return T::TouchCancel;
    case K::KeyPressed: return T::KeyDown;
    case K::KeyReleased: return T::KeyUp;
    case K::Background: return T::EnteredBackground;
    case K::Foreground: return T::EnteringForeground;
    case K::Quit: break;
    }
    return T::Quit;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Keyboard events while an edit box has the keyboard: text, Backspace and
// Return edit the box. True when the event was used.
bool typingEvent(const SDL_Event& e, std::deque<BackendEvent>& queue)
{
    BackendEvent out;
    if (e.type == SDL_TEXTINPUT) {
        out.type = BackendEvent::Type::TextInput;
        out.text = e.text.text;
        queue.push_back(out);
        return true;
    }
    // Keys other than the three editing ones return false and go on to the normal translation,
    // which is how Escape still works as the back key while typing.
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP)
        return false;
    const SDL_Keycode k = e.key.keysym.sym;
    if (k != SDLK_BACKSPACE && k != SDLK_RETURN && k != SDLK_KP_ENTER)
        return false;
    if (e.type == SDL_KEYDOWN) {  // held Backspace repeats, as typing does
        out.type = k == SDLK_BACKSPACE ? BackendEvent::Type::TextDelete : BackendEvent::Type::TextReturn;
        queue.push_back(out);
    }
    // The release is used up too, though it queues nothing. Otherwise it would be translated into
    // a KeyReleased for back or enter whose press the game never saw.
    return true;
}

} // namespace

// The options are only stored here; openView reads them later. m_videoInit records whether the
// events subsystem started, because SDL counts its starts and the destructor may only undo one
// that succeeded.
SdlBackend::SdlBackend(SdlBackendOptions options) : m_options(options)
{
    // Events (and the clock) work before the window exists.
    m_videoInit = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
}

SdlBackend::~SdlBackend()
{
    m_audio.shutdown();
    m_renderer.reset();  // its textures go before the SDL renderer
    m_measure.reset();
    m_window.close();
    if (m_videoInit)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Starts SDL's video subsystem just to see which driver it picks, then quits it again. The start
// and the quit are paired, so SDL's count is left as it was and a window that is already open
// keeps its video.
bool SdlBackend::displayAvailable(std::string* why)
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that exists but is empty counts as not set.
        return value && *value;
    };
    // A driver asked for by name (the tests' dummy) is used as it is. Without
    // one, SDL would fall back to a window nobody sees, after the Wayland
    // probe printed its own complaint.
    const bool named = set("SDL_VIDEODRIVER");
    const char* const kNoDisplay = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    if (!named && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        if (why)
            *why = kNoDisplay;
        return false;
    }
    // A failed start leaves nothing to quit, so this path returns straight away with SDL's own
    // message.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why)
            *why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool seen = named || WindowSize::hasDesktop(driver ? driver : "");
    // The message is built before the subsystem is shut down, while the driver is still the
    // current one. With DISPLAY set to ':5' and a fallback to the offscreen driver it reads:
    // cannot reach the display ':5' (SDL fell back to its 'offscreen' driver).
    if (!seen && why) {
        const char* display = std::getenv("DISPLAY");
        *why = std::string("cannot reach the display") + (display && *display ? std::string(" '") + display + "'" : "") +
               " (SDL fell back to its '" + (driver ? driver : "") + "' driver)";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return seen;
}

double SdlBackend::now()
{
    // The origin is set by the first call, which therefore returns about 0, and later calls count
    // seconds from there. The steady clock does not jump when the system time is changed.
    static const auto origin = std::chrono::steady_clock::now();
    return seconds(std::chrono::steady_clock::now() - origin);
}

void SdlBackend::waitUntil(double t)
{
    // The time is on the scale of now(). A moment that has already passed gives a wait of zero or
    // less and returns at once.
    const double wait = t - now();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void SdlBackend::waitForEvent(double secondsToWait)
{
    // SDL knows nothing of events already translated into m_queue, so sleeping while some are left
    // would delay them. The null pointer leaves the arriving event in SDL's queue for the next
    // pollEvent. SDL takes whole milliseconds: 0.25 s becomes 250, and 0.0005 s is cut to 0, which
    // does not wait.
    if (m_queue.empty())
        SDL_WaitEventTimeout(nullptr, static_cast<int>(secondsToWait * 1000));
}

// The window is opened once; a later call with the window open only reports its present size in
// pixels. If opening fails, the size from the options is returned so that the caller still has one
// to work with, and the next call tries again because the window is still not open.
Size SdlBackend::openView(const std::string& name, const ContextAttributes& /*attributes*/)
{
    // The context attributes ask for RGBA 8888 with depth and stencil: SDL's
    // renderer gives at least that colour depth; nothing here uses the rest.
    if (!m_window.isOpen()) {
        WindowOptions w;
        w.title = name;
        w.width = m_options.width;
        w.height = m_options.height;
        w.vsync = m_options.vsync;
        w.software = m_options.software;
        w.hidden = m_options.hidden;
        if (m_window.open(w)) {
            m_renderer = std::make_unique<SdlRenderer>(m_window.renderer());
            // Drops the message of an earlier attempt that failed, so that windowError() is empty
            // once the window is there.
            m_windowError.clear();
            // SDL starts with the keyboard in text mode; the game wants keys
            // until an edit box asks for text.
            if (!m_typing)
                SDL_StopTextInput();
        } else {
            m_windowError = m_window.error();
            Log::write(LogLevel::Error, "engine", m_windowError);
            return {static_cast<float>(m_options.width), static_cast<float>(m_options.height)};
        }
    }
    int w = 0, h = 0;
    m_window.pixelSize(w, h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::viewChanged(const View& view)
{
    // A view without a real size leaves the last good one in place, so the letterbox is not fitted
    // to an empty design.
    const Size d = view.designSize();
    if (d.width > 0 && d.height > 0)
        m_design = d;
}

Letterbox SdlBackend::currentBox() const
{
    // Worked out from the window's present size on each call, so a resize leaves no stored
    // placement to go stale.
    int w = 0, h = 0;
    m_window.pixelSize(w, h);
    return Letterbox::fit(w, h, m_design.width, m_design.height);
}

void SdlBackend::fillQueue()
{
    SDL_Event e;
    // The loop stops at the first SDL event that yields something, and the others wait in SDL's
    // queue. Events that mean nothing to the engine are passed over in the same call, so an empty
    // m_queue afterwards means that SDL had nothing more to give.
    while (m_queue.empty() && SDL_PollEvent(&e)) {
        // The input translator ignores this window event, so the size change is reported from
        // here. The renderer needs no message: it reads the output size again at each beginFrame.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            m_window.pixelSize(w, h);
            BackendEvent r;
            r.type = BackendEvent::Type::Resized;
            r.size = {static_cast<float>(w), static_cast<float>(h)};
            m_queue.push_back(r);
            continue;
        }
        // Typing has to be tried before the translation, which would turn Backspace into the back
        // key.
        if (m_typing && typingEvent(e, m_queue))
            continue;
        // One SDL event can give two entries here, a cancelled touch followed by the background.
        // The box is computed for each event, so touches after a resize map through the new
        // placement.
        for (const InputEvent& in : m_input.translate(e, currentBox(), m_window.pixelsPerPoint())) {
            BackendEvent out;
            out.type = toBackend(in.kind);
            out.location = {in.point.x, in.point.y};
            // The number is cast as it stands, so the codes in SdlInput (6, 15 and 35) must match
            // the values of KeyCode. Touches and lifecycle events carry 0.
            out.key = static_cast<KeyCode>(in.key);
            m_queue.push_back(out);
        }
    }
}

bool SdlBackend::pollEvent(BackendEvent& out)
{
    // The queue is only refilled once it is empty, so the second half of a pair is handed out
    // before SDL is asked for more. When nothing is left, out keeps its old contents.
    fillQueue();
    if (m_queue.empty())
        return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

void SdlBackend::injectTouch(BackendEvent::Type type, Vec2 design)
{
    if (!m_window.isOpen())
        return;
    // This is the incoming path run backwards: design point to drawable pixels, then to SDL's
    // window points, which translate multiplies up again. On a display with 2 pixels per point,
    // pixel 301 becomes 150 after the cut to int and comes back as 300, so a touch can land up to
    // a point off.
    const PointF px = currentBox().toWindow({design.x, design.y});
    const float ppp = m_window.pixelsPerPoint();
    const int x = static_cast<int>(px.x / ppp), y = static_cast<int>(px.y / ppp);
    SDL_Event e{};
    switch (type) {
    case BackendEvent::Type::TouchDown:
    case BackendEvent::Type::TouchUp:
        e.type = type == BackendEvent::Type::TouchDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // It has to be the left button, since translate ignores the others.
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == BackendEvent::Type::TouchDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(m_window.window());
        break;
    case BackendEvent::Type::TouchMove:
        // translate goes by its own record of the held button and not by this event's state, so a
        // move without an earlier TouchDown produces nothing.
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.windowID = SDL_GetWindowID(m_window.window());
        break;
    // A cancel or a type that is not a touch has no mouse event to stand for it, so nothing is
    // pushed.
    default: return;
    }
    SDL_PushEvent(&e);
}

void SdlBackend::injectKey(KeyCode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Back is sent as Escape and not as Backspace because an open edit box would take Backspace as
    // a deletion. Keys other than Back and Menu go out as Return. The zeroed event has no repeat
    // mark, so translate does not drop it as a held key.
    e.key.keysym.sym = key == KeyCode::Back ? SDLK_ESCAPE : key == KeyCode::Menu ? SDLK_F1 : SDLK_RETURN;
    SDL_PushEvent(&e);
}

void SdlBackend::injectText(const std::string& bytes)
{
    // One byte of SDL's text field is kept for the terminating zero, which the zeroed event
    // already holds after the copied bytes.
    constexpr std::size_t kChunk = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < bytes.size();) {
        // Events end on whole characters, as SDL's own do.
        std::size_t len = std::min(kChunk, bytes.size() - at);
        // Steps back while the next event would begin with a UTF-8 continuation byte. With room
        // for 31 bytes, 30 letters and then a three-byte character, len goes from 31 to 30 and the
        // character starts the next event whole. Stopping at 1 makes sure that malformed text
        // still moves forward.
        while (len > 1 && at + len < bytes.size() && (static_cast<unsigned char>(bytes[at + len]) & 0xC0) == 0x80)
            --len;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = m_window.isOpen() ? SDL_GetWindowID(m_window.window()) : 0;
        std::memcpy(e.text.text, bytes.data() + at, len);
        SDL_PushEvent(&e);
        at += len;
    }
}

void SdlBackend::requestScreenshot(const std::string& path)
{
    // Only one request is held: a second one before the next render() replaces the first. The flag
    // is cleared so that an older success is not taken for this one.
    m_screenshotPath = path;
    m_screenshotWritten = false;
}

void SdlBackend::render(const DrawList& list, const View* view)
{
    if (!m_renderer)
        return;
    const auto t0 = std::chrono::steady_clock::now();
    // Without a view the frame is still begun and ended, which clears the window, but the list is
    // not painted.
    if (view) {
        const Size d = view->designSize();
        if (d.width > 0 && d.height > 0)
            m_design = d;
    }
    m_renderer->beginFrame(m_design.width, m_design.height);
    if (view)
        m_painter.paint(list, *m_renderer);
    m_renderer->endFrame();
    // The picture is read before present(), because SDL does not promise what the back buffer
    // holds afterwards. The path is cleared even if writing failed, so one request is one attempt.
    if (!m_screenshotPath.empty()) {
        m_screenshotWritten = m_window.screenshot(m_screenshotPath);
        m_screenshotPath.clear();
    }
    const auto t1 = std::chrono::steady_clock::now();
    m_window.present();
    const auto t2 = std::chrono::steady_clock::now();
    // The time of a screenshot counts as drawing, as it falls before t1. Culled draws are left out
    // of the number of calls.
    const RenderCounters& c = m_renderer->counters();
    m_timing = {seconds(t1 - t0), seconds(t2 - t1), c.blits + c.geometry + c.fills};
}

ImageInfo SdlBackend::imageInfo(const std::string& fullPath)
{
    // SDL2_image is asked only about files that the base class does not find. If neither knows the
    // file, a default ImageInfo is returned.
    ImageInfo png = Backend::imageInfo(fullPath);
    if (png.found)
        return png;
    int w = 0, h = 0;  // other formats SDL2_image reads
    if (SdlTextures::imageSize(fullPath, w, h))
        return {true, w, h};
    return {};
}

float SdlBackend::textWidth(std::string_view font, float size, std::string_view utf8)
{
    // Made on first use and independent of m_renderer, so text can be measured before there is a
    // window.
    if (!m_measure)
        m_measure = std::make_unique<SdlText>();
    return m_measure->measure(std::string(font), size, utf8);
}

void SdlBackend::audioPreload(const std::string& path) { m_audio.preload(path); }
void SdlBackend::audioPlayMusic(const std::string& path, bool loop) { m_audio.playMusic(path, loop); }
void SdlBackend::audioStopMusic() { m_audio.stopMusic(); }
void SdlBackend::audioPauseMusic() { m_audio.pauseMusic(); }
void SdlBackend::audioResumeMusic() { m_audio.resumeMusic(); }
void SdlBackend::audioSetMusicVolume(float v) { m_audio.setMusicVolume(v); }

void SdlBackend::audioPlaySound(int id, const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // The caller chooses the id and later stops the sound by it, so the result of playSound is not
    // needed. Zero and negative ids are ignored here and in audioStopSound alike.
    if (id > 0)
        (void)m_audio.playSound(path, loop, pitch, pan, gain, static_cast<SdlAudio::SoundId>(id));
}

void SdlBackend::audioSetSoundVolume(float v) { m_audio.setSoundVolume(v); }

void SdlBackend::audioStopSound(int id)
{
    if (id > 0)
        m_audio.stopSound(static_cast<SdlAudio::SoundId>(id));
}

void SdlBackend::audioStopSounds() { m_audio.stopSounds(); }
void SdlBackend::audioPauseSounds() { m_audio.pauseSounds(); }
void SdlBackend::audioResumeSounds() { m_audio.resumeSounds(); }
void SdlBackend::audioShutdown() { m_audio.shutdown(); }

void SdlBackend::textInputStarted(const Rect& designRect)
{
    // Set before the window check: if the window opens later, openView sees the flag and leaves
    // SDL's text mode on.
    m_typing = true;
    if (!m_window.isOpen())
        return;
    // Tell the input method where the box is (its candidate window goes beside it).
    const Letterbox box = currentBox();
    const PixelRect px = box.toPixels(designRect.origin.x, designRect.origin.y, designRect.size.width,
                                      designRect.size.height);
    // SDL wants the rectangle in window points while the box gives drawable pixels; with 2 pixels
    // per point, a box 300 pixels wide is passed as 150.
    const float ppp = m_window.pixelsPerPoint();
    SDL_Rect r{static_cast<int>(static_cast<float>(px.x) / ppp), static_cast<int>(static_cast<float>(px.y) / ppp),
               static_cast<int>(static_cast<float>(px.w) / ppp), static_cast<int>(static_cast<float>(px.h) / ppp)};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void SdlBackend::textInputEnded()
{
    // From here on fillQueue sends Backspace and Return through the translator again, as back and
    // enter.
    m_typing = false;
    if (m_window.isOpen())
        SDL_StopTextInput();
}

void SdlBackend::vibrate(double secondsLong)
{
    // There is nothing to shake on the desktop, so the request is only logged.
    char buf[64];
    std::snprintf(buf, sizeof buf, "vibrate %.2f s", secondsLong);
    Log::write(LogLevel::Info, "engine", buf);
}

} // namespace engine::sdl2
