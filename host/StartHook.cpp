#include "host/StartHook.hpp"

#include "host/DemoApp.hpp"

std::function<void()> hostStartHook()
{
    // The host's demo, until the game defines engine::onStart(); then:
    //     return [] { engine::onStart(); };
    return &DemoApp::start;
}
