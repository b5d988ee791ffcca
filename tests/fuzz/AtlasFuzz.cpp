// Any bytes as an atlas file in the resource folder: loaded, or refused
// with one line, never a crash.

#include "FuzzSupport.hpp"

#include "engine/Files.hpp"
#include "engine/FrameCache.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietLog();
    const std::string& dir = fuzz::scratchDir();
    engine::Files::setResourceRoot(dir);
    fuzz::writeFile(dir + "atlas.plist", data, size);
    static_cast<void>(engine::FrameCache::addAtlas("atlas.plist"));
    engine::FrameCache::clear();
    return 0;
}
