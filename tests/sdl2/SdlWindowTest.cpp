// The window on SDL's dummy video driver: a real window and software
// renderer in memory, no display.
#include "engine/backend/sdl2/SdlRenderer.hpp"
#include "engine/backend/sdl2/SdlWindow.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace engine::sdl2;

namespace {

class DummyWindow : public testing::Test {
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "dummy")
            GTEST_SKIP() << "runs on SDL's dummy video driver only (SDL_VIDEODRIVER=dummy, set by CTest)";
    }
};

} // namespace

TEST_F(DummyWindow, OpensAtTheAskedSizeWithoutADesktopToFit)
{
    SdlWindow small;
    ASSERT_TRUE(small.open({"test", 270, 480, false, true, true})) << small.error();
    int w = 0, h = 0;
    small.pixelSize(w, h);
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(small.rendererName(), "software");
    small.close();

    // The dummy driver's 1024 x 768 display is made up: nothing is shrunk to it.
    SdlWindow tall;
    ASSERT_TRUE(tall.open({"test", 540, 960, false, true, true})) << tall.error();
    tall.pixelSize(w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
}

TEST_F(DummyWindow, ScreenshotWritesTheBackBufferAsAnOpaquePng)
{
    SdlWindow win;
    ASSERT_TRUE(win.open({"test", 270, 480, false, true, true})) << win.error();
    SdlRenderer renderer(win.renderer());
    renderer.beginFrame(540, 960);
    renderer.fillRect({}, 0, 0, 540, 480, {200, 40, 10, 255});  // lower half of the design area
    renderer.endFrame();
    const auto path = std::filesystem::temp_directory_path() / ("sdl2_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(win.screenshot(path.string()));
    win.present();

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 270);
    EXPECT_EQ(argb->h, 480);
    auto px = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    EXPECT_EQ(px(10, 400), 0xFFC8280Au);  // lower half: the fill
    EXPECT_EQ(px(10, 100), 0xFF000000u);  // upper half: cleared black, opaque
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}
