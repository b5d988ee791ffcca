// Any text to the XML layer under the atlases and tile maps.

#include "FuzzSupport.hpp"

#include "engine/Xml.hpp"

#include <string>

namespace {

std::size_t walk(const engine::XmlElement& e, int depth)
{
    if (depth > engine::Xml::kMaxDepth + 1) {
        __builtin_trap(); // deeper than the reader admits
    }
    std::size_t n = 1;
    for (const engine::XmlElement& c : e.children) {
        n += walk(c, depth + 1);
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto root = engine::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (root) {
        static_cast<void>(walk(*root, 1));
    }
    return 0;
}
