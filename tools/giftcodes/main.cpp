// giftcodes: writes the gift-code tables of the options screen.
//
//     giftcodes [--seed N] [--out FILE]
//
// Defaults: the committed seed, and src/text/GiftCodes.cpp relative to the
// working directory (run it from the source root). The file is regenerated,
// never edited; a test checks that the committed file matches this tool.

#include "tools/GeneratedFile.hpp"
#include "tools/giftcodes/GiftCodeGen.hpp"

#include <cstdint>
#include <string>

int main(int argc, char** argv)
{
    std::uint32_t seed = giftcodes::kSeed;
    std::string out = giftcodes::kOutput;
    if (const int status = generated::readArguments("giftcodes", argc, argv, out, &seed); status != 0) {
        return status;
    }
    return generated::writeFile("giftcodes", out, giftcodes::render(giftcodes::generate(seed), seed), seed);
}
