/*
 * Holds the current application pointer and the exit request in function-local statics, which are
 * ready on first use whatever the initialisation order.
 */
#include "engine/Application.hpp"

#include "engine/Runtime_local.hpp"

namespace engine {

namespace {

Application*& current()
{
    static Application* app = nullptr;
    return app;
}

struct ExitState {
    bool requested = false;
    int status = 0;
};

ExitState& exitState()
{
    static ExitState s;
    return s;
}

} // namespace

Application::Application() { current() = this; }

Application::~Application()
{
    // Destroying an older application must not clear the pointer to a newer one.
    if (current() == this)
        current() = nullptr;
}

Application* Application::instance() { return current(); }

void requestExit(int status)
{
    exitState().requested = true;
    exitState().status = status;
}

bool exitRequested() { return exitState().requested; }

int exitStatus() { return exitState().status; }

namespace detail {
void clearExitRequest() { exitState() = {}; }
} // namespace detail

} // namespace engine
