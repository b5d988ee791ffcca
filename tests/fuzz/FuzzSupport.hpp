#pragma once
// What every fuzz target shares: a scratch folder made once per process, and
// a silent log (the readers log one line per bad input, millions of times).

#include "engine/Log.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

/// A folder of its own under /tmp, ending with '/', for this process.
inline const std::string& scratchDir()
{
    static const std::string dir = [] {
        char pattern[] = "/tmp/dunmare-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return made ? std::string(made) + "/" : std::string("/tmp/");
    }();
    return dir;
}

inline void quietLog()
{
    static const bool done = [] {
        engine::Log::setSink([](engine::LogLevel, std::string_view, std::string_view) {});
        return true;
    }();
    static_cast<void>(done);
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
