/*
 * Picks the function that starts the demo or the game, without calling it.
 */
#include "host/StartHook.hpp"

#include "host/DemoApp.hpp"

#include "engine/Application.hpp"

std::function<void()> hostStartHook(bool demo)
{
    if (demo)
        return &DemoApp::start;
    return [] { engine::onStart(); };
}
