#pragma once
// A small scene of the engine's own nodes, shown by the host until the game
// starts itself: a background, a gun that follows a drag along the bottom, a
// spinning atlas frame, a title label, a button and a counter of its taps in
// digits. A tap on the button counts, plays a sound and vibrates; the back key
// ends the run (exit status 0), as back on the first screen leaves the app.
//
// Node names (for dumps and end-to-end tests): "demo" (the layer),
// "background", "gun", "star", "title", "counter", "button", "buttonLabel".

#include "engine/Layer.hpp"

namespace engine {
class DigitLabel;
class Label;
class Scene;
class Sprite;
} // namespace engine

class DemoScene : public engine::Layer {
public:
    /// A new scene holding one DemoScene layer.
    [[nodiscard]] static engine::Scene* scene();

    DemoScene();

    /// Taps counted on the button so far.
    [[nodiscard]] int taps() const { return m_taps; }

private:
    void initNodes();
    void initInput();
    void funcTap();

    engine::Sprite* m_gun = nullptr;        //!< follows a drag on the lower screen
    engine::Sprite* m_button = nullptr;
    engine::Label* m_buttonLabel = nullptr;
    engine::DigitLabel* m_counter = nullptr;
    bool m_draggingGun = false;
    int m_taps = 0;
};
