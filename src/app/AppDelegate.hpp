#pragma once
// The game's application object. The engine's start hook, engine::onStart(),
// creates it; the host owns it from then on. At launch it sets up the view
// (named "dunMarE" when it has to be made), 60 frames a second and the
// 540 x 960 design resolution, then opens the logo.
//
// The native methods of the Java side reach the exchange record through
// cJavaReturn(), which needs no instance: Java may call before the start hook.

#include "app/JniRet.hpp"
#include "engine/Application.hpp"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    /// Shuts the shared audio player down.
    ~AppDelegate() override;

    /// RGBA 8/8/8/8, depth 24, stencil 8.
    void contextAttributes() override;
    /// The launch steps; always true.
    bool launched() override;
    /// Stops the frames and pauses music and effects.
    void enteredBackground() override;
    /// Starts the frames and resumes music and effects.
    void enteringForeground() override;

    /// &sJniRet.
    [[nodiscard]] static JniRet* cJavaReturn();

    /// Application objects alive now (the start hook keeps it at one).
    [[nodiscard]] static int liveCount();
};
