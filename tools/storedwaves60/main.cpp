// storedwaves60: writes the stored wave tables of stageIndex 60..179.
//
//     storedwaves60 [--seed N] [--out FILE]
//
// Defaults: the committed seed, and src/battle/waves/StoredWaves60Data.cpp
// relative to the working directory (run it from the source root). The file is
// regenerated, never edited; a test checks that the committed file matches
// this tool.

#include "tools/GeneratedFile.hpp"
#include "tools/storedwaves60/StoredWaves60Gen.hpp"

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::uint32_t seed = storedwaves60::kSeed;
    std::string out = storedwaves60::kOutput;
    if (const int status = generated::readArguments("storedwaves60", argc, argv, out, &seed); status != 0) {
        return status;
    }

    std::string text;
    try {
        text = storedwaves60::render(storedwaves60::generate(seed), seed);
    } catch (const std::exception& e) {
        std::cerr << e.what() << " (seed " << seed << ")\n";
        return 1;
    }
    return generated::writeFile("storedwaves60", out, text, seed);
}
