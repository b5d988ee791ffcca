#pragma once
// The platform, behind one interface.
//
// The core (engine/*.cpp) needs only the standard library; everything that
// touches a platform goes through the installed Backend:
//   clock        now(), waitUntil()            pacing of the host loop
//   view         openView(), viewChanged()     the window and its letterbox
//   events       pollEvent()                   touches, keys, lifecycle, quit
//   drawing      render(DrawList)              one frame's picture, phase 7
//   images       imageInfo(path)               pixel size of a picture file
//   text         textWidth(), lineHeight()     label measurement (the font's advances)
//   audio        audio*()                      one music track, many effects
//   vibrator     vibrate()
//   paths        writableDirectory()
//
// Two implementations: backend/headless (tests; caller-stepped time, nothing
// drawn, the metric below) and backend/sdl2 (SDL2 with image, ttf, mixer).
// Every virtual has a headless default, so a backend overrides only what its
// platform does differently. All calls come from the main thread.
//
// Ownership: Backend::install() does not take ownership; the installer keeps
// the backend alive until it installs another (or null, which restores the
// built-in headless backend).

#include "engine/KeyCode.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/Vec2.hpp"
#include "engine/View.hpp"

#include <string>
#include <string_view>

namespace engine {

class DrawList;

/// A picture file's size, read without decoding where possible.
struct ImageInfo {
    bool found = false; //!< false: missing or unreadable (the engine uses a placeholder)
    int width = 0;      //!< pixels
    int height = 0;     //!< pixels
};

/// One platform event. Touch locations are in design points already (the
/// backend maps window pixels through View::toDesign).
struct BackendEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        EnteredBackground,  //!< minimised / app paused: the host calls Application::enteredBackground()
        EnteringForeground, //!< restored: Application::enteringForeground()
        Resized,            //!< the window's pixel size changed (size)
        Quit,               //!< the user closed the window: like requestExit(0)
        TextInput,          //!< typed text (text) for the focused EditBox
        TextDelete,         //!< backspace while an EditBox is focused
        TextReturn,         //!< return while an EditBox is focused
    };
    Type type = Type::Quit;
    Vec2 location;          //!< touches: design points
    KeyCode key = KeyCode::None;
    Size size;              //!< Resized: window pixels
    std::string text;       //!< TextInput: UTF-8
};

class Backend {
public:
    virtual ~Backend() = default;

    /// Makes `backend` the current one (not owned); null restores the built-in
    /// headless backend.
    static void install(Backend* backend);
    [[nodiscard]] static Backend& current();

    // --- Clock -------------------------------------------------------------------

    /// Monotonic seconds from an arbitrary origin. Headless: frames stepped x interval.
    [[nodiscard]] virtual double now();
    /// Blocks until now() >= t (the SDL host sleeps); headless returns at once.
    virtual void waitUntil(double /*t*/) {}

    // --- View ----------------------------------------------------------------------

    /// Creates the window for View::make(name) with the context attributes set
    /// by View::setContextAttributes; returns its size in pixels. Headless:
    /// no window, the configured frame size (540x960 unless set).
    virtual Size openView(const std::string& name, const ContextAttributes& attributes);
    /// The design size or frame of the view changed: recompute the letterbox.
    virtual void viewChanged(const View& /*view*/) {}

    // --- Events ----------------------------------------------------------------------

    /// Next pending platform event; false when there is none. Headless: none
    /// (tests queue input through engine::Input or HeadlessHost).
    virtual bool pollEvent(BackendEvent& /*out*/) { return false; }

    // --- Drawing -----------------------------------------------------------------------

    /// Draws one frame (phase 7). `view` may be null (no view yet: draw nothing).
    /// The list stays valid only during the call. Headless: counts frames.
    virtual void render(const DrawList& list, const View* view);
    /// Whether the director should build a draw list at all.
    [[nodiscard]] virtual bool wantsDrawList() const { return true; }

    // --- Images ---------------------------------------------------------------------------

    /// Size of the picture at a full path. Default: the PNG header (IHDR).
    [[nodiscard]] virtual ImageInfo imageInfo(const std::string& fullPath);

    // --- Text ------------------------------------------------------------------------------

    /// Width in points of one line of UTF-8 text (no line breaks inside).
    /// Default (headless, and the window's too): the advances of the font
    /// file the name resolves to under the resource root (FontMetrics); for a
    /// font that is missing or unreadable, 0.5 x size per printable ASCII code
    /// point (U+0020..U+007E) and 1.0 x size for every other code point.
    [[nodiscard]] virtual float textWidth(std::string_view font, float size, std::string_view utf8);
    /// Line height when a label sets none: 1.2 x size in both backends, so
    /// the lines of a label stand where the headless tree puts them.
    [[nodiscard]] virtual float lineHeight(std::string_view font, float size);

    // --- Audio (paths are full paths; existence is checked by engine::Audio) ----------------

    virtual void audioPreload(const std::string& /*path*/) {}
    virtual void audioPlayMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void audioStopMusic() {}
    virtual void audioPauseMusic() {}
    virtual void audioResumeMusic() {}
    virtual void audioSetMusicVolume(float /*volume01*/) {}
    /// `id` is chosen by the engine (never reused in a run); pitch may be ignored.
    virtual void audioPlaySound(int /*id*/, const std::string& /*path*/, bool /*loop*/, float /*pitch*/,
                                float /*pan*/, float /*gain*/)
    {
    }
    virtual void audioSetSoundVolume(float /*volume01*/) {}
    virtual void audioStopSound(int /*id*/) {}
    virtual void audioStopSounds() {}
    virtual void audioPauseSounds() {}
    virtual void audioResumeSounds() {}
    /// Closes the audio device; a later audio call reopens it.
    virtual void audioShutdown() {}

    // --- Text input ----------------------------------------------------------------------

    /// An EditBox started editing over `designRect` (design space): show the
    /// keyboard / start text events. Headless: nothing.
    virtual void textInputStarted(const Rect& /*designRect*/) {}
    virtual void textInputEnded() {}

    // --- Vibrator ------------------------------------------------------------------------------

    virtual void vibrate(double /*seconds*/) {}

    // --- Paths -----------------------------------------------------------------------------------

    /// The platform's per-user writable directory for the app, or empty. The
    /// engine never calls it on its own: a host program that wants it passes it
    /// to Files::setWritablePath() (otherwise Files picks its XDG default).
    [[nodiscard]] virtual std::string writableDirectory() { return {}; }
};

/// The fixed metric on its own (the default textWidth's, for a missing font).
[[nodiscard]] float headlessTextWidth(float size, std::string_view utf8);

} // namespace engine
