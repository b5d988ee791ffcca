// The engine's shared state, the NodeRef registry and the node pools.

#include "engine/Runtime_local.hpp"

namespace engine {
namespace detail {

Runtime& rt()
{
    // Deliberately never destroyed: nodes and call-backs may reach other
    // statics from their destructors, whose order at exit is unknown. Tests
    // and hosts empty it with Director::reset().
    static Runtime* runtime = new Runtime;
    return *runtime;
}

Node* resolveNodeRef(std::uint32_t index, std::uint32_t generation)
{
    const Runtime& r = rt();
    if (index >= r.slots.size())
        return nullptr;
    const Runtime::Slot& s = r.slots[index];
    return s.generation == generation ? s.node : nullptr;
}

std::uint32_t nodeRefIndex(const Node* node) { return NodeAccess::slot(*node); }

std::uint32_t nodeRefGeneration(const Node* node) { return rt().slots[NodeAccess::slot(*node)].generation; }

void registerOrphan(Node* node)
{
    if (!node)
        return;
    addToPool(rt().orphans, std::unique_ptr<Node>(node), Owner::Orphan);
}

void addToPool(std::vector<std::unique_ptr<Node>>& pool, std::unique_ptr<Node> node, Owner owner)
{
    NodeAccess::setOwner(*node, owner);
    NodeAccess::poolIndex(*node) = static_cast<std::uint32_t>(pool.size());
    pool.push_back(std::move(node));
}

std::unique_ptr<Node> takeFromPool(Node& node)
{
    Runtime& r = rt();
    std::vector<std::unique_ptr<Node>>* pool = nullptr;
    if (NodeAccess::owner(node) == Owner::Orphan)
        pool = &r.orphans;
    else if (NodeAccess::owner(node) == Owner::Released)
        pool = &r.released;
    if (!pool)
        return nullptr;
    const std::uint32_t i = NodeAccess::poolIndex(node);
    if (i >= pool->size() || (*pool)[i].get() != &node)
        return nullptr; // being destroyed by phase 6 already
    std::unique_ptr<Node> out = std::move((*pool)[i]);
    if (i + 1 != pool->size()) {
        (*pool)[i] = std::move(pool->back());
        NodeAccess::poolIndex(*(*pool)[i]) = i;
    }
    pool->pop_back();
    NodeAccess::setOwner(node, Owner::Caller);
    return out;
}

} // namespace detail
} // namespace engine
