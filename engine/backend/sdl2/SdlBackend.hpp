#pragma once
// The SDL2 desktop backend: the game in a resizable window, drawn through
// SDL_Renderer, with SDL2_image pictures, SDL2_ttf text and SDL2_mixer
// sound. The only part of the program that includes SDL.
//
// Time is the wall clock. The window opens when the game makes its view;
// until then nothing is drawn. Input: the left mouse button is the one touch,
// Escape/Backspace/AC Back the back key; minimising is the background and
// closing the window the application's exit (see SdlInput). While an edit box
// has the keyboard, typed text goes to it and Backspace and Return edit
// instead (Escape stays the back key).

#include "engine/backend/Backend.hpp"
#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlAudio.hpp"
#include "engine/backend/sdl2/SdlInput.hpp"
#include "engine/backend/sdl2/SdlWindow.hpp"

#include <deque>
#include <memory>
#include <string>

namespace engine::sdl2 {

class SdlRenderer;

struct SdlBackendOptions {
    int width = 540;        //!< first window size, points (fitted to the desktop)
    int height = 960;
    bool vsync = true;
    bool software = false;  //!< SDL's software renderer
    bool hidden = false;    //!< never shown (tests)
};

/// What the last render() took, seconds.
struct RenderTiming {
    double draw = 0;     //!< draw list to the back buffer
    double present = 0;  //!< handing the frame to the display (vsync wait included)
    int drawCalls = 0;
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// True when a window can be opened here that someone sees (or on the
    /// video driver SDL_VIDEODRIVER names); else the reason.
    [[nodiscard]] static bool displayAvailable(std::string* why = nullptr);

    // --- Backend -----------------------------------------------------------------
    [[nodiscard]] double now() override;
    void waitUntil(double t) override;
    Size openView(const std::string& name, const ContextAttributes& attributes) override;
    void viewChanged(const View& view) override;
    bool pollEvent(BackendEvent& out) override;
    void render(const DrawList& list, const View* view) override;
    [[nodiscard]] ImageInfo imageInfo(const std::string& fullPath) override;
    [[nodiscard]] float textWidth(std::string_view font, float size, std::string_view utf8) override;
    void audioPreload(const std::string& path) override;
    void audioPlayMusic(const std::string& path, bool loop) override;
    void audioStopMusic() override;
    void audioPauseMusic() override;
    void audioResumeMusic() override;
    void audioSetMusicVolume(float volume01) override;
    void audioPlaySound(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void audioSetSoundVolume(float volume01) override;
    void audioStopSound(int id) override;
    void audioStopSounds() override;
    void audioPauseSounds() override;
    void audioResumeSounds() override;
    void audioShutdown() override;
    void textInputStarted(const Rect& designRect) override;
    void textInputEnded() override;
    void vibrate(double seconds) override;

    // --- For the host -------------------------------------------------------------
    [[nodiscard]] bool windowOpen() const { return m_window.isOpen(); }
    /// Why the window did not open (empty when it did or was never asked for).
    [[nodiscard]] const std::string& windowError() const { return m_windowError; }
    /// The next render() writes its picture to `path` as a PNG before presenting.
    void requestScreenshot(const std::string& path);
    /// Result of the last requested screenshot (false until one was written).
    [[nodiscard]] bool screenshotWritten() const { return m_screenshotWritten; }
    [[nodiscard]] const RenderTiming& lastRender() const { return m_timing; }
    /// Sleeps until an SDL event arrives or `seconds` pass (frames stopped).
    void waitForEvent(double seconds);
    /// Feeds a touch at a design point through the window's own mouse path
    /// (scripted input in a window): SDL events, as a click would make.
    void injectTouch(BackendEvent::Type type, Vec2 design);
    void injectKey(KeyCode key, bool down);
    /// Typed text as the platform's text events (split where SDL's event is full).
    void injectText(const std::string& bytes);

    [[nodiscard]] SdlRenderer* renderer() const { return m_renderer.get(); }
    [[nodiscard]] SdlWindow& window() { return m_window; }

private:
    void fillQueue();
    [[nodiscard]] Letterbox currentBox() const;

    SdlBackendOptions m_options;
    SdlWindow m_window;
    std::unique_ptr<SdlRenderer> m_renderer;  //!< made with the window
    std::unique_ptr<SdlText> m_measure;       //!< text metrics before (and besides) the window
    DrawListPainter m_painter;
    SdlAudio m_audio;
    SdlInput m_input;
    std::deque<BackendEvent> m_queue;         //!< translated, not yet polled
    Size m_design{540, 960};                  //!< design size of the view, points
    std::string m_windowError;
    std::string m_screenshotPath;             //!< pending request
    bool m_screenshotWritten = false;
    RenderTiming m_timing;
    bool m_videoInit = false;
    bool m_typing = false;                    //!< an edit box takes the keyboard
};

} // namespace engine::sdl2
