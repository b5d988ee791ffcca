/*
 * Picks a font file by weight and language, and formats integers with thousands groups into a
 * buffer the caller owns. The font getters share one clamp, so a language outside the table takes
 * the nearest end of its row instead of indexing past it.
 */
#include "media/GameUtil.hpp"

#include <array>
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
