/*
 * Decodes a narrow form of PNG into RGBA bytes so that pixels can be inspected. read() takes the
 * size from header(), then loads the file again to walk its chunks, inflate the joined image data
 * with zlib and strip the filter byte from each row.
 */
#include "tools/PngReader.hpp"

#include "engine/PngHeader.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace testing_tools {

namespace {

// Big-endian, as PNG stores its integers: bytes 0, 0, 1, 2 give 258.
std::uint32_t be32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

std::vector<std::uint8_t> readBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<PngImage> PngReader::header(const std::string& file)
{
    const auto h = engine::PngHeader::readFile(file);
    if (!h)
        return std::nullopt;
    PngImage img;
    img.width = h->width;
    img.height = h->height;
    return img;
}

std::optional<PngImage> PngReader::read(const std::string& file)
{
    auto img = header(file);
    if (!img)
        return std::nullopt;
    const auto b = readBytes(file);
    // Bit depth and colour type follow the 8-byte signature, the IHDR length and type, and two
    // 4-byte dimensions: 8 + 8 + 8 = 24.
    if (b[24] != 8 || b[25] != 6)
        return std::nullopt;
    std::vector<std::uint8_t> packed;
    // A chunk is length, type, data and CRC, so 12 bytes besides its data.
    for (std::size_t pos = 8; pos + 12 <= b.size();) {
        const std::uint32_t len = be32(&b[pos]);
        if (pos + 12 + len > b.size())
            return std::nullopt;
        // IDAT chunks hold pieces of one zlib stream, so they are joined before inflating.
        if (std::memcmp(&b[pos + 4], "IDAT", 4) == 0)
            packed.insert(packed.end(), b.begin() + static_cast<long>(pos + 8), b.begin() + static_cast<long>(pos + 8 + len));
        // The CRC covers type and data but not the length field, hence len + 4.
        if (crc32(0L, &b[pos + 4], len + 4) != be32(&b[pos + 8 + len]))
            return std::nullopt;
        pos += 12 + len;
    }
    // Four bytes a pixel plus the leading filter byte: width 2 gives 9.
    const std::size_t stride = static_cast<std::size_t>(img->width) * 4 + 1;
    std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(img->height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return std::nullopt;
    img->rgba.resize(static_cast<std::size_t>(img->width) * img->height * 4);
    for (int y = 0; y < img->height; ++y) {
        if (raw[y * stride] != 0)
            return std::nullopt;
        std::memcpy(&img->rgba[static_cast<std::size_t>(y) * img->width * 4], &raw[y * stride + 1], stride - 1);
    }
    return img;
}

} // namespace testing_tools
