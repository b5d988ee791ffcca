// Any text as a tile map: a map within the reader's caps, or an error.

#include "FuzzSupport.hpp"

#include "engine/TmxReader.hpp"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto map = engine::TmxReader::read(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (map && error.empty()) {
        std::size_t cells = 0;
        for (const engine::TmxLayer& layer : map->layers) {
            cells += layer.gids.size();
        }
        if (cells > engine::TmxReader::kMaxTiles) {
            __builtin_trap();
        }
    }
    return 0;
}
