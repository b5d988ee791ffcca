#include "tools/assetgen/FontSources.hpp"

#include <array>

namespace assetgen {

namespace {

// Every language draws with the gothic files, so their three weights cover
// Hangul, kana and kanji alike; the Japanese member of the collection gives
// kanji their Japanese forms. Black stands in for the extra-bold weight.
// The rounded Japanese face is copied as it is.
constexpr std::string_view kFace = "Noto Sans CJK JP";
constexpr std::array<FontSource, 4> kFonts{{
    {"fonts/gothicNomal.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk", kFace},
    {"fonts/gothicBold.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk", kFace},
    {"fonts/gothicExtraBold.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", "fonts-noto-cjk-extra",
     kFace},
    {"fonts/yasashisa.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "fonts-ipafont-gothic", {}},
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
