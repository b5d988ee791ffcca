// storedwaves180: writes the stored wave tables of stageIndex 180..449.
//
//     storedwaves180 [--out FILE]
//
// Default: src/battle/waves/StoredWaves180Data.cpp relative to the working
// directory (run it from the source root). The file is regenerated from
// tools/storedwaves180/Composition180.hpp, never edited; a test checks that
// the committed file matches this tool.

#include "tools/storedwaves180/StoredWavesGen180.hpp"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::string out = storedwaves180::kOutput;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: storedwaves180 [--out FILE]\n";
            return 2;
        }
    }

    std::string text;
    try {
        text = storedwaves180::render(storedwaves180::composeAll());
    } catch (const storedwaves180::CompositionError& e) {
        std::cerr << "storedwaves180: " << e.what() << "\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "storedwaves180: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "storedwaves180: wrote " << out << "\n";
    return 0;
}
