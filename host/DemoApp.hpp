#pragma once
// The host's own application, run until the game's start-up exists: it sets
// up the view as the game will (540 x 960 design size, 1/60 s frames) and
// shows DemoScene. Background and foreground stop and restart the frames and
// the audio, the way the game does.

#include "engine/Application.hpp"

class DemoApp : public engine::Application {
public:
    /// The start function: creates the application (the host owns it).
    static void start();

    void contextAttributes() override;
    bool launched() override;
    void enteredBackground() override;
    void enteringForeground() override;
};
