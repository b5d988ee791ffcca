#pragma once
// PNG encoding of a Canvas: 8-bit RGBA, no ancillary chunks (no time stamp),
// so equal pictures give equal bytes.

#include "tools/assetgen/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace assetgen {

class PngWriter {
public:
    [[nodiscard]] static std::vector<std::uint8_t> encode(const Canvas& canvas);
};

} // namespace assetgen
