#pragma once
// Small drawing helpers the troops screen's parts share: printf into a
// string, outlined labels, and hit tests in a node's parent space.

#include "engine/Label.hpp"
#include "engine/Node.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace troops {

[[gnu::format(printf, 1, 2)]] inline std::string format(const char* pattern, ...)
{
    char buf[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buf, sizeof buf, pattern, args);
    va_end(args);
    return buf;
}

inline engine::Label* outlined(engine::Label* l, engine::Rgba text, engine::Rgba outline, float width)
{
    l->setTextColor(text);
    l->enableOutline(outline, width);
    return l;
}

/// The point (world space) lies in the node's bounding box, visible or not.
inline bool contains(const engine::Node* n, engine::Vec2 world)
{
    if (n == nullptr) {
        return false;
    }
    const engine::Vec2 p = n->parent() != nullptr ? n->parent()->toNodeSpace(world) : world;
    return n->boundingBox().contains(p);
}

/// The same for a shown node only.
inline bool hits(const engine::Node* n, engine::Vec2 world) { return n != nullptr && n->isVisible() && contains(n, world); }

inline constexpr engine::Rgba kWhite{255, 255, 255, 255};
inline constexpr engine::Rgba kBlack{0, 0, 0, 255};

} // namespace troops
