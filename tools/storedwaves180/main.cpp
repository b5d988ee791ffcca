// storedwaves180: writes the stored wave tables of stageIndex 180..449.
//
//     storedwaves180 [--out FILE]
//
// Default: src/battle/waves/StoredWaves180Data.cpp relative to the working
// directory (run it from the source root). The file is regenerated from
// tools/storedwaves180/Composition180.hpp, never edited; a test checks that
// the committed file matches this tool.

#include "tools/GeneratedFile.hpp"
#include "tools/storedwaves180/StoredWavesGen180.hpp"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::string out = storedwaves180::kOutput;
    if (const int status = generated::readArguments("storedwaves180", argc, argv, out, nullptr); status != 0) {
        return status;
    }

    std::string text;
    try {
        text = storedwaves180::render(storedwaves180::composeAll());
    } catch (const storedwaves180::CompositionError& e) {
        std::cerr << "storedwaves180: " << e.what() << "\n";
        return 1;
    }
    return generated::writeFile("storedwaves180", out, text);
}
