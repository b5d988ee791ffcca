#pragma once
// STAND-IN for the hub layer, until the hub and its menu screens are built:
// an empty hub that starts the title and hub music. Replace this file pair
// wholesale; sceneSwitch needs only the default constructor and a fully
// built layer.

#include "engine/Layer.hpp"

class MainUI : public engine::Layer {
public:
    /// Ends with the hub music: entry 11, looping.
    MainUI();
};
