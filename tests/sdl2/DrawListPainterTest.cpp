// The engine's draw list painted by the SDL renderer into memory: commands
// built by hand, and a scene the real engine turned into a draw list.
#include "engine/Application.hpp"
#include "engine/ColorLayer.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"
#include "engine/View.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"
#include "engine/backend/sdl2/DrawListPainter.hpp"
#include "engine/backend/sdl2/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;
using engine::sdl2::Rgba8;

namespace {

namespace fs = std::filesystem;

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Writes a w x h PNG: red top-left, green top-right, blue bottom-left, white bottom-right.
void writeQuadrants(const fs::path& path, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = y < h / 2 ? (x < w / 2 ? 0xFFFF0000u : 0xFF00FF00u) : (x < w / 2 ? 0xFF0000FFu : 0xFFFFFFFFu);
    }
    fs::create_directories(path.parent_path());
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class Painting : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("sdl2_painter_" + std::to_string(::getpid()));
        writeQuadrants(m_dir / "res/q.png", 20, 20);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        m_renderer = std::make_unique<engine::sdl2::SdlRenderer>(m_sdl);
        m_texture = std::make_unique<engine::Texture>((m_dir / "res/q.png").string(), engine::Size{20, 20}, false, 1);
    }
    void TearDown() override
    {
        m_renderer.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_surface);
        fs::remove_all(m_dir);
    }

    void paint(const DrawList& list)
    {
        m_renderer->beginFrame(540, 960);
        m_painter.paint(list, *m_renderer);
        m_renderer->endFrame();
    }

    DrawCommand& quad(DrawList& list, DrawKind kind, float x, float y)
    {
        DrawCommand& c = list.add(kind);
        return place(c, x, y);
    }
    DrawCommand& place(DrawCommand& c, float x, float y)
    {
        c.source.texture = m_texture.get();
        c.source.rect = {0, 0, 20, 20};
        c.dest = {0, 0, 20, 20};
        c.size = {20, 20};
        c.world = engine::Affine::translation(x, y);
        return c;
    }

    // The pixel under a design point.
    Rgba8 at(float x, float y) const
    {
        const auto p = m_renderer->letterbox().toWindow({x, y});
        const Uint32 v = static_cast<const Uint32*>(m_surface->pixels)[static_cast<int>(p.y) * 540 + static_cast<int>(p.x)];
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
    }

    fs::path m_dir;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<engine::sdl2::SdlRenderer> m_renderer;
    engine::sdl2::DrawListPainter m_painter;
    std::unique_ptr<engine::Texture> m_texture;
};

} // namespace

TEST_F(Painting, EveryCommandKindLandsWhereTheEngineSaysInOrder)
{
    DrawList list;
    DrawCommand& back = list.add(DrawKind::ColorRect);
    back.size = {540, 960};
    back.color = {0, 0, 0, 255};
    DrawCommand& box = list.add(DrawKind::ColorRect);  // behind the picture: painter's order
    box.world = engine::Affine::translation(90, 190);
    box.size = {40, 40};
    box.color = {255, 255, 0, 255};
    quad(list, DrawKind::Quad, 100, 200);
    engine::DrawProgress* bar = nullptr;
    place(list.addProgress(bar), 200, 200);
    bar->kind = engine::ProgressKind::Bar;
    bar->barFraction = {0, 0.5f, 1, 0.5f};  // the top half
    engine::DrawProgress* radial = nullptr;
    place(list.addProgress(radial), 300, 200);
    radial->kind = engine::ProgressKind::Radial;
    radial->percent = 25;
    engine::DrawNineSlice* nine = nullptr;
    place(list.addNineSlice(nine), 100, 400).size = {200, 100};
    nine->capInsets = {5, 5, 10, 10};
    list.addClip({400, 600, 10, 10});
    quad(list, DrawKind::Quad, 395, 595);  // only its middle shows
    list.addClip({0, 0, 540, 960});        // left open: the painter closes it
    paint(list);

    EXPECT_EQ(at(92, 192), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(at(105, 215), kRed);
    EXPECT_EQ(at(115, 205), kWhite);
    EXPECT_EQ(at(205, 215), kRed);    // bar: top half shown
    EXPECT_EQ(at(205, 205), kBlack);  // bottom half hidden
    EXPECT_EQ(at(315, 215), kGreen);  // radial quarter: the upper-right only
    EXPECT_EQ(at(305, 215), kBlack);
    EXPECT_EQ(at(102, 497), kRed);    // nine-slice corners at the corners of 200 x 100
    EXPECT_EQ(at(297, 402), kWhite);
    EXPECT_EQ(at(405, 605), kWhite);  // inside the clip: the picture's lower-right quarter
    EXPECT_EQ(at(398, 598), kBlack);  // outside the clip
    EXPECT_EQ(m_renderer->clip(), m_renderer->letterbox().viewport());
}

TEST_F(Painting, RotatedAtlasRegionsComeAsStoredAndStandInsAreDrawn)
{
    DrawList list;
    // The engine hands a rotated frame's region as stored: here the whole
    // 20 x 20 picture read as stored-clockwise, so upright it shows turned back.
    DrawCommand& c = quad(list, DrawKind::Quad, 100, 200);
    c.source.rotated = true;
    engine::Texture missing("res/none.png", {30, 10}, true, 2);
    DrawCommand& standIn = list.add(DrawKind::Quad);
    standIn.source.texture = &missing;
    standIn.source.rect = {0, 0, 30, 10};
    standIn.dest = {0, 0, 30, 10};
    standIn.world = engine::Affine::translation(300, 300);
    paint(list);
    // Stored top-left (red) is the upright bottom-left.
    EXPECT_EQ(at(105, 205), kRed);
    EXPECT_EQ(at(105, 215), kGreen);
    EXPECT_EQ(at(115, 205), kBlue);
    EXPECT_EQ(at(115, 215), kWhite);
    const Rgba8 s = at(302, 302);
    EXPECT_TRUE(s == (Rgba8{255, 0, 255, 255}) || s == (Rgba8{128, 128, 128, 255}));  // the checkered stand-in
}

namespace {

class SceneApp : public engine::Application {
public:
    explicit SceneApp(fs::path picture) : m_picture(std::move(picture)) {}
    bool launched() override
    {
        engine::Director::setView(engine::View::make("test"));
        engine::Director::view()->setDesignSize(540, 960);
        auto* scene = engine::Scene::make();
        scene->addChild(engine::ColorLayer::make({0, 0, 64, 255}, 540, 960));
        auto* sprite = scene->addChild(engine::Sprite::fromFile(m_picture.string()));
        sprite->setPosition(270, 480);  // centred by its default anchor
        sprite->setScale(2);
        sprite->setRotation(90);
        sprite->setFlippedX(true);
        auto* faded = scene->addChild(engine::Sprite::fromFile(m_picture.string()));
        faded->setPosition(100, 100);
        faded->setOpacity(0);
        engine::Director::start(scene);
        return true;
    }

private:
    fs::path m_picture;
};

} // namespace

TEST_F(Painting, AnEngineSceneDrawsThroughThePainter)
{
    const fs::path picture = m_dir / "res/q.png";
    engine::HeadlessHost host(m_dir.string(), (m_dir / "save").string(), [picture] { new SceneApp(picture); });
    ASSERT_TRUE(host.launch());
    host.step();
    paint(engine::Director::drawList());
    // 40 x 40 around (270, 480), mirrored, then turned a quarter clockwise:
    // mirrored the picture reads green red / white blue; turned, the upper
    // row's left (green) goes to the upper right.
    EXPECT_EQ(at(260, 490), kWhite);
    EXPECT_EQ(at(280, 490), kGreen);
    EXPECT_EQ(at(260, 470), kBlue);
    EXPECT_EQ(at(280, 470), kRed);
    EXPECT_EQ(at(240, 480), (Rgba8{0, 0, 64, 255}));
    EXPECT_EQ(at(105, 105), (Rgba8{0, 0, 64, 255}));  // opacity 0 draws nothing
}
