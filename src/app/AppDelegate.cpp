#include "app/AppDelegate.hpp"

#include "app/JniRet.hpp"
#include "app/SceneSwitch.hpp"
#include "data/StageInformation.hpp"
#include "engine/Audio.hpp"
#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/View.hpp"
#include "media/GameUtil.hpp"

namespace {
int gLive = 0;
} // namespace

AppDelegate::AppDelegate() { ++gLive; }

AppDelegate::~AppDelegate()
{
    engine::Audio::shared().shutdown();
    --gLive;
}

int AppDelegate::liveCount() { return gLive; }

JniRet* AppDelegate::cJavaReturn() { return jniRecord(); }

void AppDelegate::contextAttributes()
{
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    engine::View::setContextAttributes(attributes);
}

bool AppDelegate::launched()
{
    if (engine::Director::view() == nullptr)
        engine::Director::setView(engine::View::make("dunMarE"));
    engine::Director::setShowStats(false);
    engine::Director::setFrameInterval(1.0 / 60.0);
    const engine::Size full = GameUtil::getFullSize();
    engine::Director::view()->setDesignSize(full.width, full.height, engine::View::Fit::ShowAll);
    // The Java side's start call has set the language; the character templates are named in it.
    StageInformation::setLanguage(sJniRet.languageIndex());
    sceneSwitch(GS_LOGO, true);
    return true;
}

void AppDelegate::enteredBackground()
{
    engine::Director::stopFrames();
    engine::Audio::shared().pauseMusic();
    engine::Audio::shared().pauseSounds();
}

void AppDelegate::enteringForeground()
{
    engine::Director::startFrames();
    engine::Audio::shared().resumeMusic();
    engine::Audio::shared().resumeSounds();
}

namespace engine {

// The start hook. A second call in one process replaces the application
// object: the new one is made first, then the old one goes, so exactly one
// remains (and it is Application::instance(), which the host owns).
void onStart()
{
    engine::Log::write(engine::LogLevel::Debug, "main", "onStart");
    engine::Application* previous = engine::Application::instance();
    new AppDelegate;
    delete previous;
}

} // namespace engine
