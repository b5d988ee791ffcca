/*
 * Sets a caption centred in a box of a Canvas with FreeType. draw opens the caption face, measures
 * the text at a probe size, works out the largest size that fits, tries two lines if one comes out
 * small, and then renders glyph by glyph, rim before ink. The face's pixel size is shared state:
 * lineWidth measures at whatever size was set last, so the probe size must hold until the layout
 * is chosen, and the final size must be set before anything is placed.
 */
#include "tools/assetgen/CaptionFont.hpp"

#include "tools/assetgen/FontSources.hpp"
#include "tools/assetgen/FontSubset.hpp"

#include "engine/Utf8.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::vector<char32_t> codePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();)
        out.push_back(engine::utf8::next(s, i));
    return out;
}

// Releases what was opened on every way out of draw, including the throw after a half-finished
// start. The face goes first because it belongs to the library. Copying this would release the
// handles twice.
struct Library {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~Library()
    {
        if (face)
            FT_Done_Face(face);
        if (lib)
            FT_Done_FreeType(lib);
    }
};

// Advances are in 1/64 pixel and are summed before the shift: three of 640 make 1920 >> 6 = 30
// pixels. A character that fails to load adds nothing, just as draw skips it. Each load overwrites
// the face's glyph slot.
int lineWidth(FT_Face face, const std::vector<char32_t>& line)
{
    long w = 0;
    for (const char32_t c : line)
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0)
            w += face->glyph->advance.x;
    return static_cast<int>(w >> 6);
}

} // namespace

namespace {

const FontSource* captionSource() { return FontSources::find("fonts/gothicExtraBold.ttf"); }

} // namespace

std::string CaptionFont::sourcePath()
{
    const FontSource* f = captionSource();
    return f ? std::string(f->source) : std::string();
}

// The static is set up once even when several threads ask at the same time. A result of -1 is kept
// too, so a font installed later is not noticed until the program restarts.
int CaptionFont::sourceFace()
{
    // Looked up once: every picture with a word on it asks.
    static const int face = [] {
        const FontSource* f = captionSource();
        return f ? FontSubset::faceIndex(std::string(f->source), f->face) : -1;
    }();
    return face;
}

void CaptionFont::draw(Canvas& canvas, Box box, std::string_view utf8, Rgba ink, Rgba outline, int outlineWidth,
                       float maxHeight)
{
    if (utf8.empty() || box.w <= 2 || box.h <= 2)
        return;
    Library ft;
    const std::string path = sourcePath();
    const int face = sourceFace();
    // The order matters: each step runs only if the one before it succeeded, so FT_New_Face gets a
    // working library and a valid index.
    if (face < 0 || FT_Init_FreeType(&ft.lib) != 0 || FT_New_Face(ft.lib, path.c_str(), face, &ft.face) != 0)
        throw std::runtime_error("cannot read the caption font " + path + " (install the Debian package " +
                                 std::string(captionSource() ? captionSource()->package : "") +
                                 ", e.g. with 'make deps')");

    const std::vector<char32_t> all = codePoints(utf8);
    // A 200 x 50 box with an outline of 2 leaves 200 - 4 - 16 = 180 across and 50 - 4 = 46 down.
    const float usableW = box.w - 2.0f * outlineWidth - std::max(2.0f, box.w * 0.08f);
    const float usableH = box.h - 2.0f * outlineWidth;
    // Measured once at 100 px; widths scale with the size closely enough.
    constexpr int kProbe = 100;
    FT_Set_Pixel_Sizes(ft.face, 0, kProbe);
    const auto sizeFor = [&](const std::vector<std::vector<char32_t>>& lines) {
        // Starts at 1 so that text without any width does not divide by zero.
        int widest = 1;
        for (const auto& l : lines)
            widest = std::max(widest, lineWidth(ft.face, l));
        const float byWidth = usableW * kProbe / widest;
        const float byHeight = usableH * maxHeight / static_cast<float>(lines.size());
        return std::max(1.0f, std::min(byWidth, byHeight));
    };
    std::vector<std::vector<char32_t>> lines{all};
    float size = sizeFor(lines);
    // In that 180 x 46 space the limit is 13.8. Text 1500 wide at the probe size gets 180 * 100 /
    // 1500 = 12, so a break is tried; two lines of 740 could be 24.3 by width but 46 * 0.6 / 2 =
    // 13.8 by height, which still beats 12.
    if (size < usableH * 0.3f) {
        // Break at the space nearest the middle.
        std::size_t best = all.size();
        // best == all.size() means no space has been found yet. On a tie the earlier space wins.
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == U' ' && (best == all.size() || std::abs(static_cast<long>(i) - static_cast<long>(all.size() / 2)) <
                                                          std::abs(static_cast<long>(best) - static_cast<long>(all.size() / 2))))
                best = i;
        if (best < all.size()) {
            // The space itself goes into neither line, so it does not push the centring off.
            std::vector<std::vector<char32_t>> two{{all.begin(), all.begin() + static_cast<long>(best)},
                                                   {all.begin() + static_cast<long>(best) + 1, all.end()}};
            const float s2 = sizeFor(two);
            if (s2 > size) {
                lines = std::move(two);
                size = s2;
            }
        }
    }
    const int px = std::max(1, static_cast<int>(std::floor(size)));
    FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(px));
    const int ascent = static_cast<int>(ft.face->size->metrics.ascender >> 6);
    // FreeType gives the descender as a negative number below the baseline, hence the sign change.
    const int descent = static_cast<int>(-ft.face->size->metrics.descender >> 6);
    const int lineH = ascent + descent;
    const int total = lineH * static_cast<int>(lines.size());
    int top = box.y + (box.h - total) / 2;

    for (const auto& line : lines) {
        int pen = box.x + (box.w - lineWidth(ft.face, line)) / 2;
        const int baseline = top + ascent;
        for (const char32_t c : line) {
            if (FT_Load_Char(ft.face, c, FT_LOAD_RENDER) != 0)
                continue;
            // The slot and its bitmap are reused by the next FT_Load_Char, so the glyph must be
            // blended before the loop goes on.
            const FT_GlyphSlot g = ft.face->glyph;
            const FT_Bitmap& b = g->bitmap;
            const int gx = pen + g->bitmap_left, gy = baseline - g->bitmap_top;
            if (outlineWidth > 0 && outline.a > 0) {
                // The rim is the glyph grown by a disc, blended once.
                const int r = outlineWidth, bw = static_cast<int>(b.width), bh = static_cast<int>(b.rows);
                const int ow = bw + 2 * r, oh = bh + 2 * r;
                // Larger than the glyph by r on all sides: 10 x 12 with r = 2 becomes 14 x 16. The
                // offsets by r below keep the indices from going negative.
                std::vector<std::uint8_t> grown(static_cast<std::size_t>(ow) * oh, 0);
                for (int y = 0; y < bh; ++y)
                    for (int x = 0; x < bw; ++x) {
                        const std::uint8_t v = b.buffer[static_cast<std::ptrdiff_t>(y) * b.pitch + x];
                        if (v == 0)
                            continue;
                        for (int dy = -r; dy <= r; ++dy)
                            for (int dx = -r; dx <= r; ++dx)
                                if (dx * dx + dy * dy <= r * r + 1) {
                                    std::uint8_t& g = grown[static_cast<std::size_t>(y + r + dy) * ow + (x + r + dx)];
                                    // Taking the maximum instead of a sum keeps overlapping discs
                                    // from piling up, so the rim's edge stays as soft as the
                                    // glyph's.
                                    g = std::max(g, v);
                                }
                    }
                canvas.blendMask(gx - r, gy - r, grown.data(), ow, oh, ow, outline);
            }
            canvas.blendMask(gx, gy, b.buffer, static_cast<int>(b.width), static_cast<int>(b.rows), b.pitch, ink);
            pen += static_cast<int>(g->advance.x >> 6);
        }
        top += lineH;
    }
}

} // namespace assetgen
