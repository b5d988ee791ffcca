// Rendering cost of the SDL2 backend: draw lists of fixed scenes painted by
// SDL's software renderer into a 540 x 960 surface (no display, no present).
// The window's own figures, present included, come from `dunmare --stats`.
#ifdef DUNMARE_HAVE_SDL2

#include "engine/Files.hpp"
#include "engine/Texture.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;

// Pictures with some alpha, written once per run.
struct Pictures {
    fs::path dir;
    std::vector<std::unique_ptr<engine::Texture>> textures;

    Pictures()
    {
        dir = fs::temp_directory_path() / ("dunmare_renderbench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        add("bg.png", 540, 960, false);
        add("body.png", 600, 1000, true);
        add("atlas.png", 256, 256, true);
        engine::Files::setResourceRoot(dir.string());
    }
    ~Pictures() { fs::remove_all(dir); }

    void add(const char* name, int w, int h, bool alpha)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                const Uint32 a = alpha ? ((x / 16 + y / 16) % 3 == 0 ? 0u : 255u) : 255u;
                row[x] = (a << 24) | (static_cast<Uint32>(x * 255 / w) << 16) | (static_cast<Uint32>(y * 255 / h) << 8) | 90u;
            }
        }
        IMG_SavePNG(s, (dir / name).c_str());
        SDL_FreeSurface(s);
        textures.push_back(std::make_unique<engine::Texture>(name, engine::Size{static_cast<float>(w), static_cast<float>(h)},
                                                             false, static_cast<std::uint32_t>(textures.size() + 1)));
    }
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

DrawCommand& quad(DrawList& list, const engine::Texture* t, engine::Rect src, engine::Affine world, engine::Size size)
{
    DrawCommand& c = list.add(DrawKind::Quad);
    c.source.texture = t;
    c.source.rect = src;
    c.world = world;
    c.dest = {0, 0, size.width, size.height};
    return c;
}

DrawCommand& label(DrawList& list, std::string_view text, float size, engine::Affine world, float outline)
{
    DrawCommand& c = list.add(DrawKind::Label);
    c.world = world;
    c.font = "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf";
    c.fontSize = size;
    c.lineHeight = size * 1.2f;
    c.outlineWidth = outline;
    c.outlineColor = {0, 0, 0, 255};
    c.firstLine = static_cast<std::uint32_t>(list.lines.size());
    c.lineCount = 1;
    c.size = {size * 0.6f * static_cast<float>(text.size()), size * 1.2f};
    list.lines.push_back({text, 0, size * 1.2f, c.size.width});
    return c;
}

// The title screen: full-screen picture, a large scaled character, four labels.
void titleScene(DrawList& list, int frame)
{
    Pictures& p = pictures();
    list.clear();
    quad(list, p.textures[0].get(), {0, 0, 540, 960}, {}, {540, 960});
    quad(list, p.textures[1].get(), {0, 0, 600, 1000}, engine::Affine::scaling(0.8f, 0.8f), {600, 1000});
    label(list, "은빛 들판", 72, engine::Affine::translation(110, 830), 8);
    label(list, "S", 92, engine::Affine::translation(240, 720), 6);
    DrawCommand& prompt = label(list, "화면을 터치해 주세요.", 24, engine::Affine::translation(150, 65), 6);
    prompt.color.a = static_cast<std::uint8_t>(120 + (frame * 4) % 130);  // the blinking prompt
    DrawCommand& ver = label(list, "Ver. 3", 20, {}, 2);
    ver.shadow = true;
    ver.shadowX = 2;
    ver.shadowY = -2;
}

// A busy battle: a background, 1,000 small sprites (one in ten turned), 20
// labels, colour layers and a clipped list.
void stressScene(DrawList& list, int frame)
{
    Pictures& p = pictures();
    list.clear();
    quad(list, p.textures[0].get(), {0, 0, 540, 960}, {}, {540, 960});
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>((i * 53 + frame * 3) % 540);
        const float y = static_cast<float>((i * 97 + frame * 5) % 960);
        engine::Affine world = engine::Affine::translation(x, y);
        if (i % 10 == 0)
            world = world * engine::Affine::rotation(static_cast<float>(frame + i)) * engine::Affine::translation(-12, -12);
        quad(list, p.textures[2].get(), {static_cast<float>((i % 8) * 32), 0, 24, 24}, world, {24, 24});
    }
    for (int i = 0; i < 4; ++i) {
        DrawCommand& c = list.add(DrawKind::ColorRect);
        c.world = engine::Affine::translation(0, static_cast<float>(i * 240));
        c.size = {540, 40};
        c.color = {0, 0, 0, 128};
    }
    DrawCommand& clip = list.add(DrawKind::ClipPush);
    clip.clip = {20, 200, 500, 400};
    for (int i = 0; i < 20; ++i)
        label(list, i % 2 ? "12,345" : "콤보 67", 22, engine::Affine::translation(30, 200 + static_cast<float>(i) * 20), 2);
    list.add(DrawKind::ClipPop);
}

template <void (*Scene)(DrawList&, int)>
void renderScene(benchmark::State& state)
{
    (void)pictures();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
        engine::sdl2::SdlRenderer renderer(sdl);
        engine::sdl2::DrawListPainter painter;
        DrawList list;
        int frame = 0;
        for (auto _ : state) {
            Scene(list, frame++);
            renderer.beginFrame(540, 960);
            painter.paint(list, renderer);
            renderer.endFrame();
            benchmark::DoNotOptimize(target->pixels);
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

} // namespace

/// Title screen, software renderer: target well under 4 ms a frame.
BENCHMARK(renderScene<titleScene>)->Name("Sdl2/RenderTitle")->Unit(benchmark::kMillisecond);
/// 1,000 sprites and 20 labels, software renderer: target under 4 ms a frame.
BENCHMARK(renderScene<stressScene>)->Name("Sdl2/RenderStress1000")->Unit(benchmark::kMillisecond);

#endif // DUNMARE_HAVE_SDL2
