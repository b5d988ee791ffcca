/*
 * Sets the Director up in launched() and leaves it running the demo scene. The two screen
 * callbacks mirror each other: whatever one stops, the other has to start again.
 */
#include "host/DemoApp.hpp"

#include "host/DemoScene.hpp"

#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/View.hpp"

void DemoApp::start() { new DemoApp; }

void DemoApp::contextAttributes() { engine::View::setContextAttributes({8, 8, 8, 8, 24, 8}); }

bool DemoApp::launched()
{
    // Keeps a view that is already set; one must be in place before its design size is given
    // below.
    if (!engine::Director::view())
        engine::Director::setView(engine::View::make("dunMarE"));
    engine::Director::setShowStats(false);
    engine::Director::setFrameInterval(1.0 / 60.0);
    engine::Director::view()->setDesignSize(540, 960, engine::View::Fit::ShowAll);
    engine::Director::start(DemoScene::scene());
    return true;
}

void DemoApp::enteredBackground()
{
    engine::Director::stopFrames();
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseSounds();
}

void DemoApp::enteringForeground()
{
    engine::Director::startFrames();
    engine::Audio::shared().resumeMusic();
    engine::Audio::shared().resumeSounds();
}
