// Any bytes as a PNG file's start: a header within the size cap, or nothing.

#include "FuzzSupport.hpp"

#include "engine/PngHeader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto header = engine::PngHeader::parse(data, size, &error);
    if (header && (header->width < 1 || header->height < 1 ||
                   static_cast<std::uint32_t>(header->width) > engine::PngHeader::kMaxSide ||
                   static_cast<std::uint32_t>(header->height) > engine::PngHeader::kMaxSide)) {
        __builtin_trap();
    }
    return 0;
}
