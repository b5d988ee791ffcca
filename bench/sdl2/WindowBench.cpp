// The same scenes as RenderBench, in a real window with SDL's software
// renderer: drawing plus presenting, the rendering part of a frame. Needs a
// display: run under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/dunmare-bench --benchmark_filter=Sdl2/Window
#ifdef DUNMARE_HAVE_SDL2

#include "BenchScenes.hpp"

#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"
#include "engine/backend/sdl2/SdlWindow.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using engine::DrawList;

template <void (*Scene)(DrawList&, int)>
void windowScene(benchmark::State& state)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    engine::sdl2::SdlWindow window;
    if (!window.open({"bench", 540, 960, false, true, false})) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    {
        engine::sdl2::SdlRenderer renderer(window.renderer());
        engine::sdl2::DrawListPainter painter;
        DrawList list;
        int frame = 0;
        for (auto _ : state) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            Scene(list, frame++);
            renderer.beginFrame(540, 960);
            painter.paint(list, renderer);
            renderer.endFrame();
            window.present();
        }
    }
    window.close();
}

} // namespace

/// Title screen in a window, drawn and presented: target under 4 ms a frame.
BENCHMARK(windowScene<benchscenes::title>)->Name("Sdl2/WindowTitle")->Unit(benchmark::kMillisecond);
/// The 1,000-sprite battle in a window, drawn and presented.
BENCHMARK(windowScene<benchscenes::stress>)->Name("Sdl2/WindowStress1000")->Unit(benchmark::kMillisecond);
/// A typical battle in a window, drawn and presented: target under 4 ms a frame.
BENCHMARK(windowScene<benchscenes::battle>)->Name("Sdl2/WindowBattle")->Unit(benchmark::kMillisecond);

#endif // DUNMARE_HAVE_SDL2
