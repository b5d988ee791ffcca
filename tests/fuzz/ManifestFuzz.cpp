// Any text as the asset manifest.

#include "FuzzSupport.hpp"

#include "engine/Assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietLog();
    static_cast<void>(engine::Assets::parseManifest(std::string_view(reinterpret_cast<const char*>(data), size)));
    static_cast<void>(engine::Assets::placeholderSize("res/sprite/a.png"));
    // The Assets calls are static, so the reset comes last to keep what one input left behind out
    // of the next run.
    engine::Assets::reset();
    return 0;
}
