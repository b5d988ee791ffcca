#include "engine/Scene.hpp"

#include "engine/Director.hpp"

namespace engine {

Scene::Scene()
{
    setPlacedByCorner(true);
    setAnchor({0, 0});
    setContentSize(Director::designSize());
}

Scene* Scene::make() { return engine::make<Scene>(); }

} // namespace engine
