#pragma once
// Reads back the PNGs the generator writes (8-bit RGBA, unfiltered rows).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_tools {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; //!< empty when only the header was read
    [[nodiscard]] std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

class PngReader {
public:
    /// Width and height from the IHDR chunk, or nothing if `file` is no PNG.
    [[nodiscard]] static std::optional<PngImage> header(const std::string& file);
    /// The whole picture; fails on anything but the generator's own form.
    [[nodiscard]] static std::optional<PngImage> read(const std::string& file);
};

/// The whole file, or empty.
[[nodiscard]] std::vector<std::uint8_t> readBytes(const std::string& file);

} // namespace testing_tools
