// storedwaves60: writes the stored wave tables of stageIndex 60..179.
//
//     storedwaves60 [--seed N] [--out FILE]
//
// Defaults: the committed seed, and src/battle/waves/StoredWaves60Data.cpp
// relative to the working directory (run it from the source root). The file is
// regenerated, never edited; a test checks that the committed file matches
// this tool.

#include "tools/storedwaves60/StoredWaves60Gen.hpp"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::uint32_t seed = storedwaves60::kSeed;
    std::string out = storedwaves60::kOutput;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || value > 0xffffffffUL) {
                std::cerr << "storedwaves60: bad seed '" << argv[i] << "'\n";
                return 2;
            }
            seed = static_cast<std::uint32_t>(value);
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: storedwaves60 [--seed N] [--out FILE]\n";
            return 2;
        }
    }

    std::string text;
    try {
        text = storedwaves60::render(storedwaves60::generate(seed), seed);
    } catch (const std::exception& e) {
        std::cerr << e.what() << " (seed " << seed << ")\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "storedwaves60: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "storedwaves60: wrote " << out << " (seed " << seed << ")\n";
    return 0;
}
