/*
 * Builds the demo's nodes and hooks touch and key callbacks to them. The nodes must exist before
 * input can arrive, because the callbacks work through the stored pointers. A touch is either a
 * press of the button or a drag of the gun: the began callback decides which and keeps the answer
 * in m_draggingGun, and moved and ended follow it.
 */
#include "host/DemoScene.hpp"

#include "engine/Actions.hpp"
#include "engine/Application.hpp"
#include "engine/Audio.hpp"
#include "engine/Device.hpp"
#include "engine/DigitLabel.hpp"
#include "engine/FrameCache.hpp"
#include "engine/KeyListener.hpp"
#include "engine/Label.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/TouchListener.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr float kWidth = 540;
constexpr float kGunY = 120;           // the gun's line, as in the battle
constexpr float kGunZoneTop = 220;     // drags below this steer the gun
const char* const kTapSound = "res/sound/demo_tap.mp3";

} // namespace

engine::Scene* DemoScene::scene()
{
    engine::Scene* s = engine::Scene::make();
    s->addChild(engine::make<DemoScene>());
    return s;
}

DemoScene::DemoScene()
{
    setName("demo");
    initNodes();
    initInput();
}

void DemoScene::initNodes()
{
    auto* bg = addChild(engine::Sprite::fromFile("res/sprite/demo/background.png"), -1);
    bg->setName("background");
    bg->setPosition(kWidth / 2, 480);

    m_gun = addChild(engine::Sprite::fromFile("res/sprite/demo/gun.png"), 2);
    m_gun->setName("gun");
    m_gun->setPosition(kWidth / 2, kGunY);

    // The atlas has to be registered before "star.png" can be looked up among its frames.
    engine::FrameCache::addAtlas("res/sprite/demo/items.plist");
    auto* star = addChild(engine::Sprite::fromFrame("star.png"), 1);
    star->setName("star");
    star->setPosition(440, 820);
    star->run(engine::repeatForever(engine::rotateBy(2.0f, 360)));

    auto* title = addChild(engine::Label::make("dunmare demo", "fonts/gothicBold.ttf", 36));
    title->setName("title");
    title->setPosition(kWidth / 2, 900);

    m_counter = addChild(engine::DigitLabel::make("0", "res/number/demo_digits.png", 22, 32, U'0'));
    m_counter->setName("counter");
    m_counter->setPosition(kWidth / 2, 620);

    m_button = addChild(engine::Sprite::fromFile("res/sprite/demo/button.png"), 1);
    m_button->setName("button");
    m_button->setPosition(kWidth / 2, 480);
    m_buttonLabel = m_button->addChild(engine::Label::make("TAP", "fonts/gothicExtraBold.ttf", 30));
    m_buttonLabel->setName("buttonLabel");
    m_buttonLabel->setPosition(120, 44);

    // Loaded ahead so that the first tap need not wait for it.
    engine::Audio::shared().preload(kTapSound);
}

void DemoScene::initInput()
{
    engine::TouchListener* touch = addTouchListener();
    touch->setSwallowing(true);
    // Returning true claims the touch. The button is tested first; elsewhere only a start below y
    // 220 counts, so 150 begins a gun drag and 300 is left alone.
    touch->began = [this](const engine::Touch& t) {
        if (m_button->boundingBox().contains(t.location())) {
            m_button->setScale(0.9f);
            m_draggingGun = false;
            return true;
        }
        m_draggingGun = t.location().y < kGunZoneTop;
        return m_draggingGun;
    };
    touch->moved = [this](const engine::Touch& t) {
        // Moves by the finger's step, not to its place, so the gun does not jump when caught off
        // centre. From x 530 a step of 20 ends at 540, the right edge.
        if (m_draggingGun)
            m_gun->setPositionX(std::clamp(m_gun->x() + t.delta().x, 0.0f, kWidth));
        else
            m_button->setScale(m_button->boundingBox().contains(t.location()) ? 0.9f : 1.0f);
    };
    touch->ended = [this](const engine::Touch& t) {
        if (m_draggingGun) {
            m_draggingGun = false;
            return;
        }
        // Back to full size before the test, so a release is judged against the whole button.
        m_button->setScale(1.0f);
        if (m_button->boundingBox().contains(t.location()))
            funcTap();
    };

    engine::KeyListener* keys = addKeyListener();
    keys->released = [](engine::KeyCode code) {
        if (code == engine::KeyCode::Back)
            engine::requestExit(0);
    };
}

void DemoScene::funcTap()
{
    ++m_taps;
    m_counter->setString(std::to_string(m_taps));
    m_buttonLabel->setString("TAPPED");
    // The 0.1 second bounce ends at scale 1, the size the button has at rest.
    m_button->run(engine::sequence(engine::scaleTo(0.05f, 1.1f), engine::scaleTo(0.05f, 1.0f)));
    engine::Audio::shared().playSound(kTapSound);
    engine::Device::vibrate(0.05);
}
