#pragma once
// A checked handle to a node: slot index plus generation. It yields null once
// the node is destroyed (phase 6 of the frame it was removed in), so it is the
// way to keep a reference across frames without owning.

#include <cstdint>

namespace engine {

class Node;

namespace detail {
/// The live node in a registry slot, or null when the generation moved on.
Node* resolveNodeRef(std::uint32_t index, std::uint32_t generation);
std::uint32_t nodeRefIndex(const Node* node);
std::uint32_t nodeRefGeneration(const Node* node);
} // namespace detail

template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const T* node) // NOLINT: implicit on purpose, like a pointer
    {
        if (node) {
            m_index = detail::nodeRefIndex(node);
            m_generation = detail::nodeRefGeneration(node);
        }
    }

    /// The node, or null once it was destroyed (or for an empty handle).
    [[nodiscard]] T* get() const
    {
        return m_generation ? static_cast<T*>(detail::resolveNodeRef(m_index, m_generation)) : nullptr;
    }
    [[nodiscard]] T* operator->() const { return get(); }
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
    void reset() { m_index = m_generation = 0; }

    [[nodiscard]] bool operator==(const NodeRef& o) const
    {
        return m_index == o.m_index && m_generation == o.m_generation;
    }

private:
    std::uint32_t m_index = 0;      //!< registry slot
    std::uint32_t m_generation = 0; //!< 0 = null; bumped when the slot is freed
};

} // namespace engine
