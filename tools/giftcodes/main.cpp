// giftcodes: writes the gift-code tables of the options screen.
//
//     giftcodes [--seed N] [--out FILE]
//
// Defaults: the committed seed, and src/text/GiftCodes.cpp relative to the
// working directory (run it from the source root). The file is regenerated,
// never edited; a test checks that the committed file matches this tool.

#include "tools/giftcodes/GiftCodeGen.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::uint32_t seed = giftcodes::kSeed;
    std::string out = giftcodes::kOutput;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || value > 0xffffffffUL) {
                std::cerr << "giftcodes: bad seed '" << argv[i] << "'\n";
                return 2;
            }
            seed = static_cast<std::uint32_t>(value);
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::cerr << "usage: giftcodes [--seed N] [--out FILE]\n";
            return 2;
        }
    }

    const std::string text = giftcodes::render(giftcodes::generate(seed), seed);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "giftcodes: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "giftcodes: wrote " << out << " (seed " << seed << ")\n";
    return 0;
}
