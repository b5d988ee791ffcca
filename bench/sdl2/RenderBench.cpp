// Rendering cost of the SDL2 backend: draw lists of fixed scenes painted by
// SDL's software renderer into a 540 x 960 surface (no display, no present).
// WindowBench.cpp adds the window and its present.
#ifdef DUNMARE_HAVE_SDL2

#include "BenchScenes.hpp"

#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using engine::DrawList;

template <void (*Scene)(DrawList&, int)>
void renderScene(benchmark::State& state)
{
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
            SDL_RenderFlush(sdl);  // everything drawn, nothing left queued
            benchmark::DoNotOptimize(target->pixels);
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

} // namespace

/// Title screen, software renderer: target well under 4 ms a frame.
BENCHMARK(renderScene<benchscenes::title>)->Name("Sdl2/RenderTitle")->Unit(benchmark::kMillisecond);
/// 1,000 sprites and 20 labels, software renderer: target under 4 ms a frame.
BENCHMARK(renderScene<benchscenes::stress>)->Name("Sdl2/RenderStress1000")->Unit(benchmark::kMillisecond);
/// A typical battle, software renderer: target under 4 ms a frame.
BENCHMARK(renderScene<benchscenes::battle>)->Name("Sdl2/RenderBattle")->Unit(benchmark::kMillisecond);

#endif // DUNMARE_HAVE_SDL2
