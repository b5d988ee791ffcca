#pragma once
// The stable hash behind generated colours, pitches and the package index:
// 64-bit FNV-1a, the same on every machine and run.

#include <cstdint>
#include <string_view>

namespace assetgen {

[[nodiscard]] constexpr std::uint64_t fnv1a(std::string_view s, std::uint64_t h = 0xcbf29ce484222325ull)
{
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

} // namespace assetgen
