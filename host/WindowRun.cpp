/*
 * Runs the game in an SDL2 window, or supplies stubs when the build has no SDL2. run() checks the
 * display, sets up the folders, the seed and the backend, launches the game and then loops. Each
 * pass feeds in the frame's scripted steps, pumps events, steps the Director, lets JavaSide
 * answer, dumps the scene if asked and waits out the rest of the interval. The backend is
 * installed before the Host is made and removed only after the Host is destroyed.
 */
#include "host/WindowRun.hpp"

#include <ostream>

#ifdef DUNMARE_HAVE_SDL2

#include "host/JavaSide.hpp"

#include "app/JniRet.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Host.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/TreeDump.hpp"
#include "engine/backend/sdl2/FramePacer.hpp"
#include "engine/backend/sdl2/FrameStats.hpp"
#include "engine/backend/sdl2/SdlBackend.hpp"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using engine::BackendEvent;

// Background and foreground call the Host directly; the other kinds are injected through the
// backend, ahead of the same frame's pumpEvents(). A tap is a down and an up within one frame.
void apply(engine::sdl2::SdlBackend& backend, engine::Host& host, const ScriptStep& s)
{
    using K = ScriptStep::Kind;
    switch (s.kind) {
    case K::TouchDown: backend.injectTouch(BackendEvent::Type::TouchDown, {s.x, s.y}); break;
    case K::TouchMove: backend.injectTouch(BackendEvent::Type::TouchMove, {s.x, s.y}); break;
    case K::TouchUp: backend.injectTouch(BackendEvent::Type::TouchUp, {s.x, s.y}); break;
    case K::Tap:
        backend.injectTouch(BackendEvent::Type::TouchDown, {s.x, s.y});
        backend.injectTouch(BackendEvent::Type::TouchUp, {s.x, s.y});
        break;
    case K::KeyPress: backend.injectKey(static_cast<engine::KeyCode>(s.key), true); break;
    case K::KeyRelease: backend.injectKey(static_cast<engine::KeyCode>(s.key), false); break;
    case K::Background: host.background(); break;
    case K::Foreground: host.foreground(); break;
    case K::Text: backend.injectText(s.text); break;
    }
}

} // namespace

bool WindowRun::available() { return true; }

int WindowRun::run()
{
    using engine::Log;
    using engine::LogLevel;
    if (!m_window.screenshot.empty() && !m_options.frames) {
        std::fprintf(stderr, "dunmare: --screenshot needs --frames N (the frame to capture)\n");
        return 2;
    }
    std::string why;
    if (!engine::sdl2::SdlBackend::displayAvailable(&why)) {
        std::fprintf(stderr, "dunmare: cannot open the game window: %s\n", why.c_str());
        std::fprintf(stderr, "dunmare: to see the game without a display, run it under Xvfb and take a picture:\n"
                             "  xvfb-run -a dunmare --frames 240 --screenshot shot.png\n"
                             "dunmare: or play it without drawing, with --headless\n");
        return 1;
    }

    engine::Files::setApplicationName("dunmare");
    engine::Files::setResourceRoot(m_options.resources);
    engine::Files::setWritablePath(m_options.saveDir ? *m_options.saveDir : engine::Files::writablePath());

    // A seed drawn here is logged, as the run could not be repeated without it.
    const std::uint32_t seed = m_options.seed ? *m_options.seed : std::random_device{}();
    engine::Random::reseed(seed);
    if (!m_options.seed)
        Log::write(LogLevel::Info, "host",
                   "random seed " + std::to_string(seed) + " (replay with --seed " + std::to_string(seed) + ")");

    engine::sdl2::SdlBackendOptions bo;
    bo.software = m_window.software;
    engine::sdl2::SdlBackend backend(bo);
    engine::Backend::install(&backend);
    // Locals are destroyed in reverse order: the Host first, then this guard, then the backend.
    // That holds for every return below, so no pointer to a dead backend stays installed.
    struct Uninstall {
        ~Uninstall() { engine::Backend::install(nullptr); }
    } uninstall;

    jniRetInit(m_options.language, m_options.startFlag);
    JavaSide java(m_options.purchase);
    engine::Host host(m_start);

    const auto dumpIfAsked = [&](std::int64_t frame) {
        // The binary search needs `dumpAt` sorted in ascending order.
        if (!std::binary_search(m_options.dumpAt.begin(), m_options.dumpAt.end(), frame))
            return;
        const engine::Scene* scene = engine::Director::runningScene();
        m_out << "== frame " << frame << "\n" << (scene ? engine::TreeDump::of(*scene) : std::string()) << std::flush;
    };

    if (!host.launch()) {
        Log::write(LogLevel::Error, "host", "the application did not launch");
        return engine::exitRequested() ? engine::exitStatus() : 1;
    }
    // Can only be checked after the launch, because it is the game's start that makes the view.
    if (!backend.windowOpen()) {
        std::fprintf(stderr, "dunmare: cannot open the game window: %s\n",
                     backend.windowError().empty() ? "the game made no view" : backend.windowError().c_str());
        return 1;
    }
    // Frame 0 stands for the state after launch, before the first step.
    dumpIfAsked(0);

    engine::sdl2::FramePacer pacer(engine::Director::frameInterval());
    engine::sdl2::FrameStats stats;
    pacer.start(backend.now());
    double frameStart = backend.now();
    InputScript::Cursor cursor(m_script);
    std::vector<ScriptStep> due;
    bool shotRequested = false;
    // With `--frames 240` the loop runs frames 1 to 240 and leaves as 241 begins; without it, only
    // an exit request ends the loop.
    for (std::int64_t frame = 1; !engine::exitRequested(); ++frame) {
        if (m_options.frames && frame > *m_options.frames)
            break;
        due.clear();
        cursor.stepsAt(frame, due);
        for (const ScriptStep& s : due)
            apply(backend, host, s);
        // The request has to be in place before step(), so that the picture is of this frame.
        if (!m_window.screenshot.empty() && m_options.frames && frame == *m_options.frames) {
            backend.requestScreenshot(m_window.screenshot);
            shotRequested = true;
        }
        const double workStart = backend.now();
        host.pumpEvents();
        // The events may have asked for an exit; the frame is then not stepped.
        if (engine::exitRequested())
            break;
        // Read after the scripted steps, which can put the game in the background, and before
        // step(), so it describes the frame about to run.
        const bool running = engine::Director::framesRunning();
        engine::Director::step();
        const double workEnd = backend.now();
        // Served after the step, so a request posted during this frame is seen in this frame, and
        // before the dump, which then shows the scene with the record already served.
        java.afterFrame(frame);
        dumpIfAsked(frame);
        engine::Device::clearRecord();

        // Read again on each pass, so a change of interval made by the game takes effect at once.
        pacer.setInterval(engine::Director::frameInterval());
        const double wait = pacer.afterFrame(backend.now());
        if (!running)
            backend.waitForEvent(wait);  // in the background: sleep, but wake for the restore
        else if (wait > 0)
            backend.waitUntil(backend.now() + wait);
        const double frameEnd = backend.now();
        if (m_window.stats && running) {
            const auto& t = backend.lastRender();
            stats.add(frameEnd - frameStart, workEnd - workStart, t.draw + t.present, t.present, t.drawCalls);
            if (stats.due())
                m_out << "stats: " << stats.line() << std::endl;
        }
        // Moves on for background passes too, so the first counted frame after a restore is not
        // charged with the whole time away.
        frameStart = frameEnd;
    }
    int status = engine::exitRequested() ? engine::exitStatus() : 0;
    // An exit status other than 0 from the application is kept; a missing picture only turns 0
    // into 1.
    if (shotRequested && !backend.screenshotWritten()) {
        std::fprintf(stderr, "dunmare: the screenshot '%s' was not written\n", m_window.screenshot.c_str());
        status = status ? status : 1;
    }
    host.shutdown();
    return status;
}

#else // no SDL2: the window backend is not built

bool WindowRun::available() { return false; }

// main() asks available() first and runs headless instead, so this is just a failing fallback.
int WindowRun::run() { return 1; }

#endif

// Stands outside the #if, as both builds need it. The options, window arguments, script and stream
// are held by reference and must outlive this object; the start function is its own.
WindowRun::WindowRun(const HostOptions& options, const WindowArgs& window, const InputScript& script,
                     std::function<void()> start, std::ostream& out)
    : m_options(options), m_window(window), m_script(script), m_start(std::move(start)), m_out(out)
{
}
