/*
 * Turns label text into coverage-based raster images with SDL_ttf, from finding the font file to
 * the finished picture. Text is first wrapped and measured into a block, then each line gets a
 * position in y-up node points, and finally the glyph runs are rasterised at a pixel scale and
 * composited. Callers that place lines themselves can enter at the last step. Opened fonts,
 * resolved paths and already reported names are cached on the object, so repeated labels skip the
 * file lookups. Layout widths come from the engine's own metrics, while SDL_ttf supplies the
 * glyphs and the default line height.
 */
#include "engine/backend/sdl2/SdlText.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/TextLayout.hpp"
#include "engine/backend/FontMetrics.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl2 {

namespace {

// Used when a label names a font file that is not there: Hangul-capable first.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

int toPixels(float points, float scale) { return std::max(0, static_cast<int>(std::lround(points * scale))); }

// The alpha channel of a glyph run rendered white: its coverage.
CoverageMap coverageOf(TTF_Font* font, std::string_view line)
{
    if (!font || line.empty())
        return {};
    const std::string text(line);  // SDL_ttf wants a terminated string
    SDL_Surface* run = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!run)
        return {};
    // The fixed format puts alpha in the top byte, which the shift by 24 below relies on.
    SDL_Surface* argb = run->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? run
                            : SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    CoverageMap map(argb ? argb->w : 0, argb ? argb->h : 0);
    if (argb && SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by pitch in bytes, since SDL may pad a row beyond w * 4.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                map.data[static_cast<std::size_t>(y * map.w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
    }
    // When no conversion was needed argb is run itself, and freeing both would free it twice.
    if (argb && argb != run)
        SDL_FreeSurface(argb);
    SDL_FreeSurface(run);
    return map;
}

} // namespace

// If initialisation fails, font() returns null from then on and labels get no ink, but measure()
// still works because it does not use SDL_ttf.
SdlText::SdlText()
{
    m_ready = TTF_Init() == 0;  // reference counted by SDL_ttf
    if (!m_ready)
        Log::write(LogLevel::Error, "engine", std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlText::~SdlText()
{
    // Fonts must be closed before TTF_Quit; failed opens are stored as null and skipped.
    for (auto& [key, f] : m_fonts) {
        if (f)
            TTF_CloseFont(f);
    }
    if (m_ready)
        TTF_Quit();
}

// Returns the named file, else the first fallback that exists, else an empty string. Each name is
// logged at most once, although font() asks again for every new size and outline.
std::string SdlText::resolveFont(const std::string& name)
{
    const std::string path = Files::fullPath(name);
    if (Files::exists(path))
        return path;
    for (const char* fallback : kFallbackFonts) {
        if (Files::exists(fallback)) {
            if (m_missingLogged.insert(name).second)
                Log::write(LogLevel::Warn, "engine", "text: font '" + name + "' missing, using " + fallback);
            return fallback;
        }
    }
    if (m_missingLogged.insert(name).second)
        Log::write(LogLevel::Error, "engine", "text: font '" + name + "' missing and no fallback font found");
    return {};
}

// The returned font stays owned by the cache and is closed in the destructor, so callers must not
// close it. Null means there is nothing to draw with.
TTF_Font* SdlText::font(const std::string& name, int pixelSize, int outlinePixels)
{
    if (!m_ready)
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    // The outline is part of the key because it is a setting on the font object: fill and outline
    // need separate instances of the same file and size.
    const FontKey key{name, pixelSize, outlinePixels};
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    const std::string path = resolveFont(name);
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!f && !path.empty())
        Log::write(LogLevel::Error, "engine", "text: cannot open '" + path + "': " + TTF_GetError());
    if (f && outlinePixels > 0)
        TTF_SetFontOutline(f, outlinePixels);
    m_fonts.emplace(key, f);  // a failure is remembered too: reported once
    return f;
}

float SdlText::measure(const std::string& fontName, float size, std::string_view text)
{
    if (text.empty())
        return 0;
    // The engine's own metric on the file that is drawn, so the window lays
    // labels out exactly as the headless backend measures them.
    auto it = m_resolved.find(fontName);
    // The path is remembered, even when empty, because wrapping measures many pieces and each
    // lookup would otherwise touch the file system.
    if (it == m_resolved.end())
        it = m_resolved.emplace(fontName, resolveFont(fontName)).first;
    if (const auto w = it->second.empty() ? std::nullopt : FontMetrics::width(it->second, size, text))
        return *w;
    return static_cast<float>(text.size()) * size * 0.5f;  // no font: a rough guess, never zero
}

float SdlText::fontLineHeight(const std::string& fontName, float size)
{
    TTF_Font* f = font(fontName, toPixels(size, 1), 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.2f;
}

TextBlock SdlText::layout(std::string_view text, const TextStyle& style)
{
    TextBlock out;
    auto measureLine = [this, &style](std::string_view piece) { return measure(style.font, style.size, piece); };
    // The wrap width wins over the box for breaking lines, while the box wins for the block's
    // width: wrapWidth 150 with boxW 200 breaks at 150 but aligns within 200.
    const float wrap = style.wrapWidth > 0 ? style.wrapWidth : style.boxW;
    out.lineHeight = style.lineHeight > 0 ? style.lineHeight : fontLineHeight(style.font, style.size);
    float widest = 0;
    for (const TextLine& line : engine::TextLayout::lines(text, wrap, measureLine)) {
        out.lines.emplace_back(text.substr(line.begin, line.length));
        out.lineWidths.push_back(line.width);
        widest = std::max(widest, line.width);
    }
    out.width = style.boxW > 0 ? style.boxW : (style.wrapWidth > 0 ? style.wrapWidth : widest);
    out.height = style.boxH > 0 ? style.boxH : out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

// Line tops count down from the block's top. With height 100 and three lines of 20, textH is 60:
// centred tops are 80, 60, 40 and bottom-aligned ones 60, 40, 20. Text taller than the box
// overflows it, equally at both ends when centred.
std::vector<PlacedLine> SdlText::place(const TextBlock& lay, const TextStyle& style)
{
    const float textH = lay.lineHeight * static_cast<float>(lay.lines.size());
    float top = lay.height;  // y up: the first line hangs from the top of the box
    if (style.vAlign == TextVAlign::Center)
        top = lay.height - (lay.height - textH) * 0.5f;
    else if (style.vAlign == TextVAlign::Bottom)
        top = textH;
    std::vector<PlacedLine> out;
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        float left = 0;
        if (style.hAlign == TextHAlign::Center)
            left = (lay.width - lay.lineWidths[i]) * 0.5f;
        else if (style.hAlign == TextHAlign::Right)
            left = lay.width - lay.lineWidths[i];
        out.push_back({lay.lines[i], left, top - lay.lineHeight * static_cast<float>(i)});
    }
    return out;
}

TextImage SdlText::render(std::string_view text, const TextStyle& style, float pixelScale)
{
    const TextBlock lay = layout(text, style);
    // The measured size is passed on as the box, so that an auto-sized label's image also covers
    // its full content area.
    TextStyle boxed = style;
    boxed.boxW = lay.width;
    boxed.boxH = lay.height;
    const std::vector<PlacedLine> lines = place(lay, style);
    return paint(lines.data(), lines.size(), boxed, lay.lineHeight, pixelScale);
}

// Works in two steps: rasterise the runs while growing the node-space extent, then paint shadow,
// outline and fill in that order, back to front. Without a font the runs are empty, but the image
// still covers the box.
TextImage SdlText::paint(const PlacedLine* lines, std::size_t count, const TextStyle& style, float lineHeight,
                         float pixelScale)
{
    TextImage img;
    const float s = pixelScale > 0 ? pixelScale : 1.0f;
    img.pixelScale = s;
    const int outlinePx = toPixels(style.outline, s);
    const int blurPx = style.shadow ? toPixels(style.shadowBlur, s) : 0;
    TTF_Font* fill = font(style.font, toPixels(style.size, s), 0);
    TTF_Font* outlined = outlinePx > 0 ? font(style.font, toPixels(style.size, s), outlinePx) : nullptr;
    const float fontHeight = fill ? static_cast<float>(TTF_FontHeight(fill)) : style.size * s;

    struct Run {
        CoverageMap fill, outline;
        float left, top;  // node points
    };
    std::vector<Run> runs;
    // The node-space extent to cover: the content box and every line.
    float x0 = 0, x1 = std::max(0.0f, style.boxW), y0 = 0, y1 = std::max(0.0f, style.boxH);
    for (std::size_t i = 0; i < count; ++i) {
        const PlacedLine& line = lines[i];
        if (line.text.empty())
            continue;
        Run run{coverageOf(fill, line.text), coverageOf(outlined, line.text), line.x, line.top};
        // Lines may stick out of the box, through negative positions or overflow, so the extent
        // grows to hold them.
        x0 = std::min(x0, line.x);
        x1 = std::max(x1, line.x + static_cast<float>(run.fill.w) / s);
        y0 = std::min(y0, line.top - std::max(lineHeight, fontHeight / s));
        y1 = std::max(y1, line.top);
        runs.push_back(std::move(run));
    }

    // Margins so outline, shadow and blur are not cut off.
    const float shadowDx = style.shadow ? style.shadowOffset.x : 0.0f;
    const float shadowDy = style.shadow ? style.shadowOffset.y : 0.0f;  // y up
    // An outline of 2 and blur of 3 pixels at scale 2 give (2 + 6) / 2 + 1 = 5 points on every
    // side; the extra point absorbs rounding.
    const float around = static_cast<float>(outlinePx + 2 * blurPx) / s + 1.0f;
    // The shadow offset widens only the side it points to: (3, -2) adds 3 on the right and 2 at
    // the bottom.
    x0 -= around + std::max(0.0f, -shadowDx);
    x1 += around + std::max(0.0f, shadowDx);
    y0 -= around + std::max(0.0f, -shadowDy);
    y1 += around + std::max(0.0f, shadowDy);

    const int rasterW = std::min(8192, static_cast<int>(std::ceil((x1 - x0) * s)));
    const int rasterH = std::min(8192, static_cast<int>(std::ceil((y1 - y0) * s)));
    img.raster = TextRaster(rasterW, rasterH);
    // The size is taken back from the whole-pixel raster, so one raster pixel stays exactly 1 / s
    // points when the image is drawn.
    img.w = static_cast<float>(rasterW) / s;
    img.h = static_cast<float>(rasterH) / s;
    img.x = x0;
    img.y = y1 - img.h;  // raster rows run down from the top edge y1

    auto rasterX = [&](float nodeX) { return static_cast<int>(std::lround((nodeX - x0) * s)); };
    auto rasterY = [&](float nodeTop) {  // glyph box centred in its line box
        // With s = 2, lineHeight 20 and fontHeight 30 the glyphs start (40 - 30) / 2 = 5 pixels
        // below the line's top.
        return static_cast<int>(std::lround((y1 - nodeTop) * s + (lineHeight * s - fontHeight) * 0.5f));
    };

    if (style.shadow && style.shadowColour.a > 0) {
        // All runs are merged into one shape first, so the shadow is blurred and tinted once for
        // the whole label rather than once per line.
        CoverageMap shape(img.raster.width(), img.raster.height());
        for (const Run& r : runs) {
            shape.unite(r.fill, rasterX(r.left), rasterY(r.top));
            // An outlined run is larger by outlinePx on each side, so it starts that much further
            // up and left to line up with its fill.
            shape.unite(r.outline, rasterX(r.left) - outlinePx, rasterY(r.top) - outlinePx);
        }
        shape.blur(blurPx);
        // The vertical offset changes sign because node y points up and raster rows run down: -2
        // points at scale 2 moves the shadow 4 rows down.
        img.raster.paint(shape, static_cast<int>(std::lround(shadowDx * s)), static_cast<int>(std::lround(-shadowDy * s)),
                         style.shadowColour);
    }
    if (outlinePx > 0) {
        // Every outline goes down before any fill, so the outline of one line cannot cover the
        // glyphs of its neighbour.
        for (const Run& r : runs)
            img.raster.paint(r.outline, rasterX(r.left) - outlinePx, rasterY(r.top) - outlinePx, style.outlineColour);
    }
    for (const Run& r : runs)
        img.raster.paint(r.fill, rasterX(r.left), rasterY(r.top), style.colour);
    return img;
}

} // namespace engine::sdl2
