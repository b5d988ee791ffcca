#pragma once
// STAND-IN for the battle layer, until the battle is built: an empty layer
// that plays the battle music. Replace this file pair wholesale; sceneSwitch
// needs only the default constructor (which reads the stored selection, or
// runs the tutorial battle while the save's tutorial value is 0).

#include "engine/Layer.hpp"

class ShootingGame : public engine::Layer {
public:
    ShootingGame();
};
