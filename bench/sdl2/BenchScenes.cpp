/*
 * Fills draw lists with three made-up frames: a title screen, a sprite-heavy stress picture and a
 * battle with its HUD. The first scene asked for writes the PNG files and sets the engine's
 * resource root, which stays changed for the process; later calls reuse the same textures. Each
 * scene clears the list it is given and appends commands through the quad and label helpers or
 * directly. Movement is computed from the frame number alone, so a given frame repeats the same
 * picture.
 */
#include "BenchScenes.hpp"
#ifdef DUNMARE_HAVE_SDL2

#include "engine/Files.hpp"
#include "engine/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;

// Pictures with some alpha, written once per run.
struct Pictures {
    fs::path dir;
    std::vector<std::unique_ptr<engine::Texture>> textures;

    Pictures()
    {
        // The process id keeps two runs at the same time from sharing, and deleting, one folder.
        dir = fs::temp_directory_path() / ("dunmare_renderbench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The scenes pick textures by index, so this order matters: 0 background, 1 body, 2 atlas,
        // 3 tiles.
        add("bg.png", 540, 960, false);
        add("body.png", 600, 1000, true);
        add("atlas.png", 256, 256, true);
        add("tiles.png", 256, 256, false);
        engine::Files::setResourceRoot(dir.string());
    }
    ~Pictures() { fs::remove_all(dir); }

    void add(const char* name, int w, int h, bool alpha)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y) {
            // Rows are stepped in bytes by pitch, which may be larger than four bytes times the
            // width.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                // Cells of 16 pixels, transparent where the cell's column plus row divides by
                // three. On the top row, x 0 to 15 is clear, 16 to 47 opaque and 48 to 63 clear
                // again.
                const Uint32 a = alpha ? ((x / 16 + y / 16) % 3 == 0 ? 0u : 255u) : 255u;
                row[x] = (a << 24) | (static_cast<Uint32>(x * 255 / w) << 16) | (static_cast<Uint32>(y * 255 / h) << 8) | 90u;
            }
        }
        IMG_SavePNG(s, (dir / name).c_str());
        SDL_FreeSurface(s);
        // Ids start at 1, because the size is read before the new texture is added.
        textures.push_back(std::make_unique<engine::Texture>(name, engine::Size{static_cast<float>(w), static_cast<float>(h)},
                                                             false, static_cast<std::uint32_t>(textures.size() + 1)));
    }
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

// The destination starts at the origin, so world alone places the quad; size may differ from src
// to stretch the picture.
DrawCommand& quad(DrawList& list, const engine::Texture* t, engine::Rect src, engine::Affine world, engine::Size size)
{
    DrawCommand& c = list.add(DrawKind::Quad);
    c.source.texture = t;
    c.source.rect = src;
    c.world = world;
    c.dest = {0, 0, size.width, size.height};
    return c;
}

engine::DrawLabel& label(DrawList& list, std::string_view text, float size, engine::Affine world, float outline,
                         std::uint8_t opacity = 255)
{
    engine::DrawLabel* l = nullptr;
    DrawCommand& c = list.addLabel(l);
    c.world = world;
    c.color.a = opacity;
    l->font = "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf";
    l->fontSize = size;
    l->lineHeight = size * 1.2f;
    l->outlineWidth = outline;
    l->outlineColor = {0, 0, 0, 255};
    // Taken before the push below, so it is the index of this label's own line.
    l->firstLine = static_cast<std::uint32_t>(list.lines.size());
    l->lineCount = 1;
    // The width is estimated, not measured: 0.6 of the font size for each byte of text. "12,345"
    // at 22 gives 6 * 13.2 = 79.2.
    c.size = {size * 0.6f * static_cast<float>(text.size()), size * 1.2f};
    list.lines.push_back({text, 0, size * 1.2f, c.size.width});
    return *l;
}

} // namespace

void benchscenes::title(DrawList& list, int frame)
{
    Pictures& p = pictures();
    list.clear();
    quad(list, p.textures[0].get(), {0, 0, 540, 960}, {}, {540, 960});
    quad(list, p.textures[1].get(), {0, 0, 600, 1000}, engine::Affine::scaling(0.8f, 0.8f), {600, 1000});
    label(list, "은빛 들판", 72, engine::Affine::translation(110, 830), 8);
    label(list, "S", 92, engine::Affine::translation(240, 720), 6);
    // Opacity climbs from 120 to 248 in steps of 4 and then drops back: frame 32 gives 248, frame
    // 33 gives 122. It stays within a byte.
    label(list, "화면을 터치해 주세요.", 24, engine::Affine::translation(150, 65), 6,
          static_cast<std::uint8_t>(120 + (frame * 4) % 130));  // the blinking prompt
    engine::DrawLabel& ver = label(list, "Ver. 3", 20, {}, 2);
    ver.shadow = true;
    ver.shadowX = 2;
    ver.shadowY = -2;
}

void benchscenes::stress(DrawList& list, int frame)
{
    Pictures& p = pictures();
    list.clear();
    quad(list, p.textures[0].get(), {0, 0, 540, 960}, {}, {540, 960});
    for (int i = 0; i < 1000; ++i) {
        // The modulo wraps sprites to the opposite edge, so the count on screen holds as the frame
        // number grows.
        const float x = static_cast<float>((i * 53 + frame * 3) % 540);
        const float y = static_cast<float>((i * 97 + frame * 5) % 960);
        engine::Affine world = engine::Affine::translation(x, y);
        // Every tenth sprite turns about its own centre: the rightmost translation moves the
        // middle of the 24-point quad to the origin before the rotation.
        if (i % 10 == 0)
            world = world * engine::Affine::rotation(static_cast<float>(frame + i)) * engine::Affine::translation(-12, -12);
        // Steps through eight 32-pixel columns of the atlas; the last starts at 224 and ends at
        // 248, inside the 256-pixel width.
        quad(list, p.textures[2].get(), {static_cast<float>((i % 8) * 32), 0, 24, 24}, world, {24, 24});
    }
    for (int i = 0; i < 4; ++i) {
        DrawCommand& c = list.add(DrawKind::ColorRect);
        c.world = engine::Affine::translation(0, static_cast<float>(i * 240));
        c.size = {540, 40};
        c.color = {0, 0, 0, 128};
    }
    // Clips the labels that follow and must be matched by the ClipPop after the loop, or later
    // commands would be clipped too.
    list.addClip({20, 200, 500, 400});
    for (int i = 0; i < 20; ++i)
        label(list, i % 2 ? "12,345" : "콤보 67", 22, engine::Affine::translation(30, 200 + static_cast<float>(i) * 20), 2);
    list.add(DrawKind::ClipPop);
}


void benchscenes::battle(DrawList& list, int frame)
{
    Pictures& p = pictures();
    list.clear();
    // A scrolling tile map: 32-point tiles, one row more than the screen, moving 1.5 points a frame.
    const float scroll = std::fmod(static_cast<float>(frame) * 1.5f, 32.0f);
    // 31 rows cover 992 points, so the 960-point screen stays filled while scroll runs from 0 to
    // just under 32. 17 columns cover 544 of the 540 needed.
    for (int row = 0; row < 31; ++row) {
        for (int col = 0; col < 17; ++col) {
            // Shifts the tile choice by seven columns per row, so neighbouring rows do not line
            // up.
            const float u = static_cast<float>(((row * 7 + col) % 8) * 32);
            quad(list, p.textures[3].get(), {u, 0, 32, 32},
                 engine::Affine::translation(static_cast<float>(col) * 32, static_cast<float>(row) * 32 - scroll), {32, 32});
        }
    }
    // 40 enemies, 200 bullets, a gun; five turned parts.
    for (int i = 0; i < 40; ++i)
        quad(list, p.textures[2].get(), {0, 32, 48, 48},
             engine::Affine::translation(static_cast<float>((i * 61) % 500), 400 + static_cast<float>((i * 37 + frame) % 520)),
             {48, 48});
    for (int i = 0; i < 200; ++i)
        quad(list, p.textures[2].get(), {64, 32, 16, 16},
             engine::Affine::translation(static_cast<float>((i * 29) % 530), static_cast<float>((i * 53 + frame * 6) % 960)),
             {16, 16});
    // The parts start 30 apart in angle and turn by 2 each frame, about the centre of their
    // 40-point quads.
    for (int i = 0; i < 5; ++i)
        quad(list, p.textures[2].get(), {96, 32, 40, 40},
             engine::Affine::translation(100 + 80 * static_cast<float>(i), 760) *
                 engine::Affine::rotation(static_cast<float>(frame * 2 + i * 30)) * engine::Affine::translation(-20, -20),
             {40, 40});
    quad(list, p.textures[2].get(), {0, 96, 96, 128}, engine::Affine::translation(222, 56), {96, 128});
    // The HUD: a bar, labels, a score that changes every few frames.
    engine::DrawProgress* bar = nullptr;
    DrawCommand& hp = list.addProgress(bar);
    hp.world = engine::Affine::translation(20, 920);
    hp.source.texture = p.textures[2].get();
    hp.source.rect = {0, 240, 200, 16};
    hp.dest = {0, 0, 200, 16};
    bar->kind = engine::ProgressKind::Bar;
    // The sine is mapped to 0 to 1, so the bar fills and empties once in about 126 frames.
    bar->barFraction = {0, 0, 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.05f), 1};
    // Static, so the characters still exist when the list is drawn after this function returns.
    // The next call overwrites them, so an earlier list should be drawn by then.
    static std::string score;
    // Integer division holds the score for four frames: frames 4 to 7 show 1010, frame 8 shows
    // 1020.
    score = std::to_string(1000 + frame / 4 * 10);
    label(list, score, 28, engine::Affine::translation(360, 905), 2);
    label(list, "STAGE 1-1", 22, engine::Affine::translation(20, 880), 2);
    label(list, "00:42", 26, engine::Affine::translation(240, 905), 2);
}

#endif // DUNMARE_HAVE_SDL2
