/*
 * Gives each new layer the director's design size, read at construction.
 */
#include "engine/Layer.hpp"

#include "engine/Director.hpp"

namespace engine {

Layer::Layer()
{
    setPlacedByCorner(true);
    setContentSize(Director::designSize());
}

Layer* Layer::make() { return engine::make<Layer>(); }

} // namespace engine
