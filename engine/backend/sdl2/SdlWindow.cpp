#include "engine/backend/sdl2/SdlWindow.hpp"

#include "engine/Log.hpp"
#include "engine/backend/sdl2/WindowSize.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::sdl2 {

namespace {

// True when an OpenGL renderer runs on Mesa's CPU rasteriser: SDL's own
// software renderer is then several times faster for a 2-D game.
bool glIsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name)
        return false;
    const std::string n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("Software Rasterizer") != std::string::npos;
}

} // namespace

SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::open(const WindowOptions& o)
{
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    m_videoInit = true;

    // The first size: the design size, shrunk in fixed steps when the
    // desktop is smaller; the design size when the desktop cannot be read.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string driver = driverName ? driverName : "";
    SDL_Rect bounds{};
    std::optional<PixelSize> usable;
    if (!WindowSize::hasDesktop(driver))
        Log::write(LogLevel::Info, "engine", "video driver '" + driver + "' has no desktop: opening at the design size");
    else if (SDL_GetDisplayUsableBounds(0, &bounds) == 0)
        usable = PixelSize{bounds.w, bounds.h};
    else
        Log::write(LogLevel::Info, "engine", std::string("display bounds unreadable (") + SDL_GetError() +
                                                 "): opening at the design size");
    const PixelSize size = WindowSize::choose({o.width, o.height}, usable);
    const int w = size.width, h = size.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_window) {
        m_error = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 90, 160);
    // Scaled pictures are filtered; labels are painted at the window's scale anyway.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!o.software) {
        const Uint32 rflags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        m_renderer = SDL_CreateRenderer(m_window, -1, rflags);
        if (m_renderer && glIsSoftware(m_renderer)) {
            Log::write(LogLevel::Info, "engine", "no GPU (OpenGL runs on the CPU): using the software renderer");
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
    }
    if (!m_renderer) {
        // The software renderer draws into the window's surface; by default
        // SDL shows that surface through a GL texture, which without a GPU is
        // Mesa's software GL: ~3 ms a frame under Xvfb. The X server's shared
        // memory framebuffer shows it in ~0.3 ms.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        m_error = std::string("cannot create a renderer: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    Log::write(LogLevel::Info, "engine",
               "window " + std::to_string(w) + "x" + std::to_string(h) + " (" + driver + "), renderer " +
                   (info.name ? info.name : "?") + (m_vsync ? ", vsync" : ""));
    return true;
}

void SdlWindow::close()
{
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
    if (m_videoInit)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoInit = false;
}

std::string SdlWindow::rendererName() const
{
    SDL_RendererInfo info{};
    if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || !info.name)
        return {};
    return info.name;
}

void SdlWindow::pixelSize(int& w, int& h) const
{
    w = h = 0;
    if (m_renderer)
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
}

float SdlWindow::pixelsPerPoint() const
{
    if (!m_window)
        return 1;
    int pw = 0, ph = 0, ww = 0, wh = 0;
    pixelSize(pw, ph);
    SDL_GetWindowSize(m_window, &ww, &wh);
    return ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

void SdlWindow::present()
{
    if (m_renderer)
        SDL_RenderPresent(m_renderer);
}

bool SdlWindow::screenshot(const std::string& path)
{
    int w = 0, h = 0;
    pixelSize(w, h);
    if (w <= 0 || h <= 0)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return false;
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (ok) {
        // The back buffer's alpha means nothing once presented: store the picture opaque.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(s, path.c_str()) == 0;
    }
    if (!ok)
        Log::write(LogLevel::Error, "engine", "screenshot '" + path + "' failed: " + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace engine::sdl2
