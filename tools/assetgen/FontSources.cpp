#include "tools/assetgen/FontSources.hpp"

#include <array>

namespace assetgen {

namespace {

// Hangul in three weights for the Korean texts; a Japanese-capable gothic for
// the rounded face of the Japanese ones.
constexpr std::array<FontSource, 4> kFonts{{
    {"fonts/gothicNomal.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "fonts-nanum"},
    {"fonts/gothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "fonts-nanum"},
    {"fonts/gothicExtraBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf", "fonts-nanum-extra"},
    {"fonts/yasashisa.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "fonts-ipafont-gothic"},
}};

} // namespace

const FontSource* FontSources::find(std::string_view target)
{
    for (const FontSource& f : kFonts)
        if (f.target == target)
            return &f;
    return nullptr;
}

} // namespace assetgen
