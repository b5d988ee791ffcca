/*
 * Validates the first 33 bytes of a PNG and turns them into size, pixel format and interlace flag.
 * The file functions share readHead; readFile then hands its bytes to parse, which gives up at the
 * first failed check with a short reason. Pixel data is not looked at.
 */
#include "engine/PngHeader.hpp"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Big-endian read: 00 00 01 00 gives 256. Widening before the shift keeps a high top byte out of
// an int's sign bit.
std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool validDepth(int colourType, int depth)
{
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; // grey
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;               // palette
    case 2: case 4: case 6: return depth == 8 || depth == 16;                         // RGB, grey+alpha, RGBA
    default: return false;
    }
}

std::optional<PngHeader> refuse(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<PngHeader> PngHeader::parse(const unsigned char* data, std::size_t size, std::string* error)
{
    // Must come first: the checks below read up to byte 32 without testing size again.
    if (size < kSize)
        return refuse(error, "shorter than a PNG header");
    if (std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return refuse(error, "no PNG signature");
    const unsigned char* chunk = data + 8;
    if (be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        return refuse(error, "no IHDR chunk first");
    // The CRC covers type and data, 4 + 13 = 17 bytes, so the stored value sits at chunk + 21.
    if (crc32(crc32(0, nullptr, 0), chunk + 4, 17) != be32(chunk + 21))
        return refuse(error, "IHDR checksum mismatch");
    const unsigned char* ihdr = chunk + 8;
    const std::uint32_t w = be32(ihdr), h = be32(ihdr + 4);
    // Compared while still unsigned, so the casts to int below cannot turn negative.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        return refuse(error, "picture size out of range");
    PngHeader out;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.bitDepth = ihdr[8];
    out.colourType = ihdr[9];
    if (!validDepth(out.colourType, out.bitDepth) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1)
        return refuse(error, "unknown pixel format");
    out.interlaced = ihdr[12] == 1;
    if (error)
        error->clear();
    return out;
}

namespace {

// The first bytes of a regular file; -1 when it is none or cannot be opened.
long readHead(const std::string& path, unsigned char* out, std::size_t size)
{
    // With an error code the query reports failure as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return -1;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return -1;
    // A short file yields a smaller count, not -1; the callers judge it.
    const std::size_t n = std::fread(out, 1, size, f);
    std::fclose(f);
    return static_cast<long>(n);
}

} // namespace

bool PngHeader::fileHasSignature(const std::string& path)
{
    unsigned char head[sizeof kSignature];
    // The count is tested first, so unfilled bytes of head are not compared.
    return readHead(path, head, sizeof head) == static_cast<long>(sizeof head) &&
           std::memcmp(head, kSignature, sizeof head) == 0;
}

std::optional<PngHeader> PngHeader::readFile(const std::string& path, std::string* error)
{
    unsigned char head[kSize];
    const long n = readHead(path, head, sizeof head);
    if (n < 0)
        return refuse(error, "not a readable file");
    return parse(head, static_cast<std::size_t>(n), error);
}

} // namespace engine
