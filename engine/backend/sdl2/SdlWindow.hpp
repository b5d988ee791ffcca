#pragma once
// The game's window and its SDL renderer. Resizable; the design area is
// letterboxed inside whatever size the player gives it. The first size is
// the design size at scale 1, shrunk in 5 % steps to fit the desktop when it
// is smaller, and the design size when the desktop cannot be read (WindowSize).

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl2 {

struct WindowOptions {
    std::string title = "game";
    int width = 540;          //!< first size in window points (before fitting the desktop)
    int height = 960;
    bool vsync = true;        //!< present on the display's refresh
    bool software = false;    //!< SDL's software renderer instead of the GPU
    bool hidden = false;      //!< not shown (off-screen tests)
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window; false (with the reason in error()) when there is no
    /// display or no renderer. Falls back to the software renderer when the
    /// GPU one cannot be made.
    bool open(const WindowOptions& options);
    void close();

    [[nodiscard]] bool isOpen() const { return m_window != nullptr; }
    [[nodiscard]] SDL_Window* window() const { return m_window; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    /// SDL's name of the renderer in use ("software", "opengl", ...).
    [[nodiscard]] std::string rendererName() const;
    [[nodiscard]] bool vsync() const { return m_vsync; }

    /// Drawable size in pixels (may exceed the window's point size on
    /// high-density displays).
    void pixelSize(int& w, int& h) const;
    /// Drawable pixels per window point.
    [[nodiscard]] float pixelsPerPoint() const;

    void present();
    /// Writes the current back buffer as a PNG; call before present().
    bool screenshot(const std::string& path);

private:
    SDL_Window* m_window = nullptr;     //!< owned
    SDL_Renderer* m_renderer = nullptr; //!< owned
    bool m_vsync = false;
    bool m_videoInit = false;
    std::string m_error;
};

} // namespace engine::sdl2
