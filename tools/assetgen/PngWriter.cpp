/*
 * Turns a canvas into a complete PNG byte stream in memory. The rows are copied into one raw
 * buffer, zlib deflates that buffer in a single call, and the result is wrapped in header, data
 * and end chunks, in that order. A zlib failure is thrown, so a caller gets a whole picture or
 * none.
 */
#include "tools/assetgen/PngWriter.hpp"

#include <cstring>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace assetgen {

namespace {

// Most significant byte first, as PNG requires.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length field counts only the data, while the CRC covers type and data, hence `size + 4`
// bytes from `start`. `data` may be null when `size` is 0, as for IEND.
void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size)
{
    put32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, static_cast<std::uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(size + 4))));
}

} // namespace

std::vector<std::uint8_t> PngWriter::encode(const Canvas& canvas)
{
    const std::size_t w = static_cast<std::size_t>(canvas.width());
    const std::size_t h = static_cast<std::size_t>(canvas.height());
    // Filter type 0 on every row: placeholder art is flat enough that zlib
    // alone keeps the files small.
    std::vector<std::uint8_t> raw((w * 4 + 1) * h);
    for (std::size_t y = 0; y < h; ++y) {
        raw[y * (w * 4 + 1)] = 0;
        std::memcpy(&raw[y * (w * 4 + 1) + 1], &canvas.pixels()[y * w * 4], w * 4);
    }
    // compressBound gives the worst case; compress2 then overwrites `packedSize` with the real
    // length, and the buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        throw std::runtime_error("zlib failed on a " + std::to_string(w) + "x" + std::to_string(h) + " picture");
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    chunk(out, "IHDR", ihdr.data(), ihdr.size());
    chunk(out, "IDAT", packed.data(), packed.size());
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace assetgen
