#include "media/GameUtil.hpp"

#include "engine/Random.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using FontRow = std::array<const char*, 3>; // by language: Korean, Japanese, English

constexpr FontRow kFontNomal = {"fonts/gothicNomal.ttf", "fonts/yasashisa.ttf", "fonts/gothicNomal.ttf"};
constexpr FontRow kFontBold = {"fonts/gothicBold.ttf", "fonts/yasashisa.ttf", "fonts/gothicBold.ttf"};
constexpr FontRow kFontExtraBold = {"fonts/gothicExtraBold.ttf", "fonts/yasashisa.ttf",
                                    "fonts/gothicExtraBold.ttf"};

int clampLanguage(int language) { return language < 0 ? 0 : (language > 2 ? 2 : language); }

} // namespace

std::string GameUtil::getLanguageFontNomal(int language) { return kFontNomal[clampLanguage(language)]; }
std::string GameUtil::getLanguageFontBold(int language) { return kFontBold[clampLanguage(language)]; }
std::string GameUtil::getLanguageFontExtraBold(int language) { return kFontExtraBold[clampLanguage(language)]; }

char* GameUtil::funcNumber(int v, char* buf, std::size_t size)
{
    if (buf == nullptr || size == 0)
        return buf;
    if (v < 1000)
        std::snprintf(buf, size, "%d", v);
    else if (v < 1000000)
        std::snprintf(buf, size, "%d,%03d", v / 1000, v % 1000);
    else if (v < 1000000000)
        std::snprintf(buf, size, "%d,%03d,%03d", v / 1000000, v / 1000 % 1000, v % 1000);
    else
        std::snprintf(buf, size, "%d,%03d,%03d,%03d", v / 1000000000, v / 1000000 % 1000, v / 1000 % 1000, v % 1000);
    return buf;
}

int GameUtil::randomNumber(int n) { return n <= 1 ? 0 : randomInt(0, n - 1); }

int GameUtil::randomInt(int a, int b)
{
    if (b <= a)
        return a;
    // b - a + 1 can reach 2^32 (the whole int range), so count in 64 bits.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    const int bits = std::bit_width(range - 1);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::uint64_t v = 0;
    do {
        v = engine::Random::next() & mask;
    } while (v >= range);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(v));
}

float GameUtil::randomReal(float lo, float hi)
{
    const std::uint32_t u = engine::Random::next();
    if (!(hi > lo))
        return lo;
    // u / 2^32 is exact as a product with the power of two; the conversion of
    // u itself rounds to 24 bits and can reach 1.0 for the top 128 outputs.
    const float unit = static_cast<float>(u) * 0x1p-32f;
    const float value = lo + (hi - lo) * unit;
    return value < hi ? value : std::nextafter(hi, lo);
}
