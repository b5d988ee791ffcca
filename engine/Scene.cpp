/*
 * Takes the director's design size once, when the scene is constructed.
 */
#include "engine/Scene.hpp"

#include "engine/Director.hpp"

namespace engine {

Scene::Scene()
{
    setPlacedByCorner(true);
    setContentSize(Director::designSize());
}

Scene* Scene::make() { return engine::make<Scene>(); }

} // namespace engine
