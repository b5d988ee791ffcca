#include "engine/backend/sdl2/SdlText.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl2/TextWrap.hpp"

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
CoverageMap coverageOf(TTF_Font* font, const std::string& line)
{
    if (!font || line.empty())
        return {};
    SDL_Surface* run = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!run)
        return {};
    SDL_Surface* argb = run->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? run
                            : SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    CoverageMap map(argb ? argb->w : 0, argb ? argb->h : 0);
    if (argb && SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                map.data[static_cast<std::size_t>(y * map.w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
    }
    if (argb && argb != run)
        SDL_FreeSurface(argb);
    SDL_FreeSurface(run);
    return map;
}

} // namespace

SdlText::SdlText()
{
    m_ready = TTF_Init() == 0;  // reference counted by SDL_ttf
    if (!m_ready)
        Log::write(LogLevel::Error, "engine", std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlText::~SdlText()
{
    for (auto& [key, f] : m_fonts) {
        if (f)
            TTF_CloseFont(f);
    }
    if (m_ready)
        TTF_Quit();
}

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

TTF_Font* SdlText::font(const std::string& name, int pixelSize, int outlinePixels)
{
    if (!m_ready)
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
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

TextLayout SdlText::layout(std::string_view text, const TextStyle& style)
{
    TextLayout out;
    TTF_Font* f = font(style.font, toPixels(style.size, 1), 0);
    auto measure = [f, &style](std::string_view piece) -> float {
        if (piece.empty())
            return 0;
        int w = 0;
        if (!f || TTF_SizeUTF8(f, std::string(piece).c_str(), &w, nullptr) != 0)
            return static_cast<float>(piece.size()) * style.size * 0.5f;
        return static_cast<float>(w);
    };
    const float wrap = style.wrapWidth > 0 ? style.wrapWidth : style.boxW;
    out.lines = TextWrap::lines(text, wrap, measure);
    out.lineHeight = style.lineHeight > 0 ? style.lineHeight
                                          : (f ? static_cast<float>(TTF_FontLineSkip(f)) : style.size * 1.2f);
    float widest = 0;
    for (const std::string& line : out.lines) {
        out.lineWidths.push_back(measure(line));
        widest = std::max(widest, out.lineWidths.back());
    }
    out.width = style.boxW > 0 ? style.boxW : (style.wrapWidth > 0 ? style.wrapWidth : widest);
    out.height = style.boxH > 0 ? style.boxH : out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

TextImage SdlText::render(std::string_view text, const TextStyle& style, float pixelScale)
{
    TextImage img;
    img.layout = layout(text, style);
    const float s = pixelScale > 0 ? pixelScale : 1.0f;
    img.pixelScale = s;
    const TextLayout& lay = img.layout;

    const int outlinePx = toPixels(style.outline, s);
    const int blurPx = style.shadow ? toPixels(style.shadowBlur, s) : 0;
    const float shadowDx = style.shadow ? style.shadowOffset.x : 0.0f;
    const float shadowDy = style.shadow ? -style.shadowOffset.y : 0.0f;  // raster rows grow downwards
    // Margins (points) so outline, shadow and blur are not cut at the box.
    const float around = static_cast<float>(outlinePx + 2 * blurPx) / s + 1.0f;
    img.padLeft = around + std::max(0.0f, -shadowDx);
    img.padRight = around + std::max(0.0f, shadowDx);
    img.padTop = around + std::max(0.0f, -shadowDy);
    img.padBottom = around + std::max(0.0f, shadowDy);

    const int rasterW = static_cast<int>(std::ceil((lay.width + img.padLeft + img.padRight) * s));
    const int rasterH = static_cast<int>(std::ceil((lay.height + img.padTop + img.padBottom) * s));
    img.raster = TextRaster(std::min(rasterW, 8192), std::min(rasterH, 8192));

    TTF_Font* fill = font(style.font, toPixels(style.size, s), 0);
    TTF_Font* outlined = outlinePx > 0 ? font(style.font, toPixels(style.size, s), outlinePx) : nullptr;
    const float fontHeight = fill ? static_cast<float>(TTF_FontHeight(fill)) : style.size * s;

    const float textH = lay.lineHeight * static_cast<float>(lay.lines.size());
    float top = 0;
    if (style.vAlign == TextVAlign::Center)
        top = (lay.height - textH) * 0.5f;
    else if (style.vAlign == TextVAlign::Bottom)
        top = lay.height - textH;

    struct Run {
        CoverageMap fill, outline;
        int x, y;  // raster pixels of the fill's top-left corner
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        const std::string& line = lay.lines[i];
        if (line.empty())
            continue;
        Run run{coverageOf(fill, line), coverageOf(outlined, line), 0, 0};
        const float lineW = static_cast<float>(run.fill.w) / s;  // the scaled font's own width
        float left = 0;
        if (style.hAlign == TextHAlign::Center)
            left = (lay.width - lineW) * 0.5f;
        else if (style.hAlign == TextHAlign::Right)
            left = lay.width - lineW;
        const float lineTop = top + lay.lineHeight * static_cast<float>(i);
        run.x = static_cast<int>(std::lround((img.padLeft + left) * s));
        run.y = static_cast<int>(std::lround((img.padTop + lineTop) * s + (lay.lineHeight * s - fontHeight) * 0.5f));
        runs.push_back(std::move(run));
    }

    if (style.shadow && style.shadowColour.a > 0) {
        CoverageMap shape(img.raster.width(), img.raster.height());
        for (const Run& r : runs) {
            shape.unite(r.fill, r.x, r.y);
            shape.unite(r.outline, r.x - outlinePx, r.y - outlinePx);
        }
        shape.blur(blurPx);
        img.raster.paint(shape, static_cast<int>(std::lround(shadowDx * s)), static_cast<int>(std::lround(shadowDy * s)),
                         style.shadowColour);
    }
    if (outlinePx > 0) {
        for (const Run& r : runs)
            img.raster.paint(r.outline, r.x - outlinePx, r.y - outlinePx, style.outlineColour);
    }
    for (const Run& r : runs)
        img.raster.paint(r.fill, r.x, r.y, style.colour);
    return img;
}

} // namespace engine::sdl2
