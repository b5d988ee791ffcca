#pragma once
// What the table generators' command lines share: reading `--seed N` and
// `--out FILE`, and writing the generated source file in one piece.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace generated {

/// Reads `--out FILE` and, when `seed` is given, `--seed N` (a 32-bit
/// unsigned number). Anything else prints `tool`'s usage; a bad seed says so.
/// Returns 0 to go on, or 2, the exit status for a bad command line.
inline int readArguments(const char* tool, int argc, char** argv, std::string& out, std::uint32_t* seed)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (seed != nullptr && arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || value > 0xffffffffUL) {
                std::cerr << tool << ": bad seed '" << argv[i] << "'\n";
                return 2;
            }
            *seed = static_cast<std::uint32_t>(value);
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: " << tool << (seed != nullptr ? " [--seed N]" : "") << " [--out FILE]\n";
            return 2;
        }
    }
    return 0;
}

/// Writes `text` to `out`, replacing what was there, and says so, naming the
/// seed when there is one. Returns the tool's exit status: 0, or 1 when the
/// file could not be written.
inline int writeFile(const char* tool, const std::string& out, const std::string& text,
                     std::optional<std::uint32_t> seed = std::nullopt)
{
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << tool << ": cannot write " << out << "\n";
        return 1;
    }
    std::cout << tool << ": wrote " << out;
    if (seed) {
        std::cout << " (seed " << *seed << ")";
    }
    std::cout << "\n";
    return 0;
}

} // namespace generated
