#pragma once
// The root of a node tree the director can run. Sized to the design size,
// placed by its lower-left corner, anchor (0,0).

#include "engine/Node.hpp"

namespace engine {

class Scene : public Node {
public:
    Scene();
    /// A new orphan scene; hand it to Director::start() or replace().
    [[nodiscard]] static Scene* make();

    [[nodiscard]] const char* kind() const override { return "Scene"; }
};

} // namespace engine
