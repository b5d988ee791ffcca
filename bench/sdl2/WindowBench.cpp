// The same scenes as RenderBench, in a real window with SDL's software
// renderer: drawing plus presenting, the rendering part of a frame. Needs a
// display (without one they are left out, in one line): run under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/dunmare-bench --benchmark_filter=Sdl2/Window
#include "sdl2/WindowBench.hpp"

#ifdef DUNMARE_HAVE_SDL2

#include "BenchScenes.hpp"

#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlBackend.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"
#include "engine/backend/sdl2/SdlWindow.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

using engine::DrawList;

template <void (*Scene)(DrawList&, int)>
void windowScene(benchmark::State& state)
{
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

struct WindowBenchmark {
    const char* name;
    void (*run)(benchmark::State&);
};

constexpr WindowBenchmark kBenchmarks[] = {
    // Title screen in a window, drawn and presented: target under 4 ms a frame.
    {"Sdl2/WindowTitle", windowScene<benchscenes::title>},
    // The 1,000-sprite battle in a window, drawn and presented.
    {"Sdl2/WindowStress1000", windowScene<benchscenes::stress>},
    // A typical battle in a window, drawn and presented: target under 4 ms a frame.
    {"Sdl2/WindowBattle", windowScene<benchscenes::battle>},
};

/// Whether the filter picks `name`, as Google Benchmark reads it: empty or
/// "all" for every one, a leading '-' for all but the matches.
bool picks(const std::string& filter, const std::string& name)
{
    if (filter.empty() || filter == "all")
        return true;
    const bool negative = filter.front() == '-';
    try {
        return std::regex_search(name, std::regex(negative ? filter.substr(1) : filter)) != negative;
    } catch (const std::regex_error&) {
        return true; // the library reports a bad filter itself
    }
}

/// Why no window can be shown here, or "": the dummy driver draws nothing.
std::string noWindow()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy")
        return "SDL_VIDEODRIVER is dummy";
    std::string why;
    return engine::sdl2::SdlBackend::displayAvailable(&why) ? std::string() : why;
}

} // namespace

namespace windowbench {

void registerWhereThereIsADisplay(const std::string& filter)
{
    bool wanted = false;
    for (const WindowBenchmark& b : kBenchmarks)
        wanted = wanted || picks(filter, b.name);
    if (!wanted)
        return;
    if (const std::string why = noWindow(); !why.empty()) {
        std::fprintf(stderr, "Sdl2/Window*: left out, %s; run them under Xvfb: xvfb-run -a -s \"-screen 0 "
                             "1280x1024x24\" build/bench/dunmare-bench --benchmark_filter=Sdl2/Window\n",
                     why.c_str());
        return;
    }
    for (const WindowBenchmark& b : kBenchmarks)
        benchmark::RegisterBenchmark(b.name, b.run)->Unit(benchmark::kMillisecond);
}

} // namespace windowbench

#else // no SDL2

namespace windowbench {

void registerWhereThereIsADisplay(const std::string&) {}

} // namespace windowbench

#endif // DUNMARE_HAVE_SDL2
