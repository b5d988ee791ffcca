#pragma once
// The one reader of a PNG file's header: the signature and the IHDR chunk
// (length 13, CRC checked, a valid colour type and bit depth, each side
// 1..kMaxSide). The headless metric, the window backend and the tests take
// picture sizes from it, so a file one accepts the others accept too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct PngHeader {
    /// Largest side accepted, pixels: no texture of the game comes near it.
    static constexpr std::uint32_t kMaxSide = 16384;
    /// Bytes the header takes: signature 8, IHDR chunk 12 + 13.
    static constexpr std::size_t kSize = 33;

    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;

    /// The header at the start of `data`, or nothing (with the reason) when it
    /// is none.
    [[nodiscard]] static std::optional<PngHeader> parse(const unsigned char* data, std::size_t size,
                                                        std::string* error = nullptr);
    /// True when the file starts with the PNG signature (whatever follows).
    [[nodiscard]] static bool fileHasSignature(const std::string& path);
    /// The header of a file (only its first kSize bytes are read).
    [[nodiscard]] static std::optional<PngHeader> readFile(const std::string& path, std::string* error = nullptr);
};

} // namespace engine
