/*
 * Carries an application from launch to teardown. The start function creates it, the loop
 * alternates between forwarding backend events and stepping the director, and shutdown deletes it.
 * Touches and keys are only queued here, while text, resize and lifecycle events act at once. A
 * failed launch and a quit event both end up as an exit request, which the loop polls.
 */
#include "engine/Host.hpp"

#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Files.hpp"
#include "engine/Director.hpp"
#include "engine/EditBox.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/backend/Backend.hpp"

#include <cmath>

namespace engine {

Host::Host(StartFn start) : m_start(std::move(start)) {}

Host::~Host() { shutdown(); }

bool Host::launch()
{
    // Placeholder sizes for missing assets come from the package's manifest.
    if (Files::exists("assets.manifest"))
        Assets::loadManifest("assets.manifest");
    if (m_start)
        m_start();
    Application* app = Application::instance();
    if (!app) {
        Log::write(LogLevel::Error, "engine", "start hook made no application");
        requestExit(1);
        return false;
    }
    app->contextAttributes();
    m_launched = app->launched();
    if (!m_launched) {
        Log::write(LogLevel::Error, "engine", "the application did not launch");
        requestExit(1);
    }
    // Cleared even when launched() failed: an application exists by now and shutdown() must still
    // delete it.
    m_shutDown = false;
    return m_launched;
}

void Host::pumpEvents()
{
    Backend& b = Backend::current();
    BackendEvent e;
    while (b.pollEvent(e)) {
        using T = BackendEvent::Type;
        switch (e.type) {
        case T::TouchDown: Input::touchDown(e.location); break;
        case T::TouchMove: Input::touchMove(e.location); break;
        case T::TouchUp: Input::touchUp(e.location); break;
        case T::TouchCancel: Input::touchCancel(e.location); break;
        case T::KeyDown: Input::keyDown(e.key); break;
        case T::KeyUp: Input::keyUp(e.key); break;
        case T::EnteredBackground: background(); break;
        case T::EnteringForeground: foreground(); break;
        case T::Resized:
            if (View* v = Director::view()) {
                // The frame size changes first, so the backend is handed a view that already has
                // it.
                v->setFrameSize(e.size);
                b.viewChanged(*v);
            }
            break;
        case T::Quit: requestExit(0); break;
        case T::TextInput:
            if (EditBox* box = EditBox::focused())
                box->insertText(e.text);
            break;
        case T::TextDelete:
            if (EditBox* box = EditBox::focused())
                box->deleteBackward();
            break;
        case T::TextReturn:
            if (EditBox* box = EditBox::focused())
                box->pressReturn();
            break;
        }
    }
}

void Host::frame()
{
    pumpEvents();
    Director::step();
}

int Host::run()
{
    Backend& b = Backend::current();
    double next = b.now();
    while (!exitRequested()) {
        pumpEvents();
        // A quit among the events just pumped ends the loop without another step.
        if (exitRequested())
            break;
        const double interval = Director::frameInterval();
        const double now = b.now();
        // A step may start up to 1e-4 early. Otherwise wait, then go round again, so events that
        // came in meanwhile are pumped and the clock is read afresh.
        if (now + 1e-4 < next) {
            b.waitUntil(next);
            continue;
        }
        Director::step();
        // Counts from the planned time, not the clock, so small delays don't add up. With interval
        // 0.1, a step due at 1.0 that ends at 1.35 moves next to 1.1, which is over a frame
        // behind; fmod gives 0.05 and next becomes 1.4, still on the 0.1 grid.
        next += interval;
        // More than a frame late: drop the missed frames rather than stretch dt
        // or run a burst to catch up.
        if (b.now() > next + interval)
            next = b.now() + interval - std::fmod(b.now() - next, interval);
    }
    const int status = exitStatus();
    shutdown();
    return status;
}

void Host::background()
{
    if (Application* app = Application::instance())
        app->enteredBackground();
}

void Host::foreground()
{
    if (Application* app = Application::instance())
        app->enteringForeground();
}

void Host::shutdown()
{
    if (m_shutDown)
        return;
    // Set before the delete, so a shutdown() call made during the application's destruction
    // returns at once.
    m_shutDown = true;
    delete Application::instance();
    Director::reset();
}

} // namespace engine
