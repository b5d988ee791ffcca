// The backend as the engine sees it, on SDL's dummy video and sound drivers:
// its window, events, text metrics, audio and screenshots.
#include "engine/Log.hpp"
#include "engine/View.hpp"
#include "engine/backend/DrawList.hpp"
#include "engine/backend/sdl2/SdlBackend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using engine::BackendEvent;
using engine::sdl2::SdlBackend;
using Type = BackendEvent::Type;

namespace {

// Opens a hidden 270 x 480 software window for each test and connects a 540 x 960 view to it, so
// one window pixel stands for two design points.
class DummyBackend : public testing::Test {
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // The null test comes first because getenv returns null for an unset variable. Skipping in
        // SetUp also keeps the test body from running, so no test sees a null m_backend.
        if (!driver || std::string(driver) != "dummy")
            GTEST_SKIP() << "runs on SDL's dummy video driver only (SDL_VIDEODRIVER=dummy, set by CTest)";
        engine::sdl2::SdlBackendOptions o;
        o.width = 270;  // half the design size: scale 0.5
        o.height = 480;
        o.software = true;
        o.hidden = true;
        m_backend = std::make_unique<SdlBackend>(o);
        const engine::Size px = m_backend->openView("test", {});
        // A fatal failure in SetUp skips the test body as well, so the tests can use the backend
        // without checking it.
        ASSERT_TRUE(m_backend->windowOpen()) << m_backend->windowError();
        EXPECT_EQ(px.width, 270);
        EXPECT_EQ(px.height, 480);
        m_view = std::make_unique<engine::View>("test", px);
        m_view->setDesignSize(540, 960);
        // The backend is told about the view after its design size is set, since touches are
        // reported in those design points.
        m_backend->viewChanged(*m_view);
    }

    // Empties the event queue in order. Tests call it first to throw away what opening the window
    // queued, then again to collect the events they caused.
    std::vector<BackendEvent> drain()
    {
        std::vector<BackendEvent> out;
        BackendEvent e;
        while (m_backend->pollEvent(e))
            out.push_back(e);
        return out;
    }

    std::unique_ptr<SdlBackend> m_backend;
    std::unique_ptr<engine::View> m_view;
};

void pushKey(Uint32 type, SDL_Keycode sym)
{
    // Zeroing leaves the repeat flag clear, so this counts as a fresh key press. SDL copies the
    // event into its queue, which is why a local variable will do.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

} // namespace

TEST_F(DummyBackend, ScriptedTouchesAndKeysComeBackAsEngineEvents)
{
    drain();
    // Design (270, 480) is window pixel (135, 240) at scale 0.5 and converts back on the way out.
    // The second point has window y (960 - 100) * 0.5 = 430.
    m_backend->injectTouch(Type::TouchDown, {270, 480});
    m_backend->injectTouch(Type::TouchMove, {300, 100});
    m_backend->injectTouch(Type::TouchUp, {300, 100});
    m_backend->injectKey(engine::KeyCode::Back, true);
    m_backend->injectKey(engine::KeyCode::Back, false);
    const auto seen = drain();
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].type, Type::TouchDown);
    EXPECT_NEAR(seen[0].location.x, 270, 2.5);  // one window pixel is two points here
    EXPECT_NEAR(seen[0].location.y, 480, 2.5);
    EXPECT_EQ(seen[1].type, Type::TouchMove);
    EXPECT_NEAR(seen[1].location.y, 100, 2.5);
    EXPECT_EQ(seen[2].type, Type::TouchUp);
    EXPECT_EQ(seen[3].type, Type::KeyDown);
    EXPECT_EQ(seen[3].key, engine::KeyCode::Back);
    EXPECT_EQ(seen[4].type, Type::KeyUp);
}

TEST_F(DummyBackend, AnEditBoxTakesTextBackspaceAndReturnUntilItEnds)
{
    drain();
    m_backend->textInputStarted({100, 100, 200, 40});
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One Hangul syllable takes three bytes in UTF-8, so this is four bytes of text for two
    // characters.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "가a");
    SDL_PushEvent(&text);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYUP, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // still the back key
    auto seen = drain();
    // Five SDL events give four engine events: while the edit box is active, releasing Backspace
    // reports nothing, as its press was already turned into a deletion.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, Type::TextInput);
    EXPECT_EQ(seen[0].text, "가a");
    EXPECT_EQ(seen[1].type, Type::TextDelete);
    EXPECT_EQ(seen[2].type, Type::TextReturn);
    EXPECT_EQ(seen[3].type, Type::KeyDown);
    EXPECT_EQ(seen[3].key, engine::KeyCode::Back);

    m_backend->textInputEnded();
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);  // the back key again
    seen = drain();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, Type::KeyDown);
    EXPECT_EQ(seen[0].key, engine::KeyCode::Back);
}

TEST_F(DummyBackend, InjectedTextArrivesWholeThroughFullEvents)
{
    drain();
    m_backend->textInputStarted({100, 100, 200, 40});
    const std::string typed = "ABCDEFGHIJ가나다라마바사아자차카타";  // 10 + 36 bytes: more than one event holds
    m_backend->injectText(typed);
    std::string joined;
    for (const auto& e : drain()) {
        EXPECT_EQ(e.type, Type::TextInput);
        // SDL's text buffer is 32 bytes with the terminating zero, so at most 31 bytes travel in
        // one event and these 46 need at least two. Strictly less leaves room for the zero.
        EXPECT_LT(e.text.size(), sizeof(SDL_TextInputEvent::text));
        joined += e.text;
    }
    EXPECT_EQ(joined, typed);
    m_backend->textInputEnded();
}

TEST_F(DummyBackend, RendersScreenshotsAndMeasuresTextWithTheRealFont)
{
    engine::DrawList list;
    engine::DrawCommand& c = list.add(engine::DrawKind::ColorRect);
    c.size = {540, 480};
    c.color = {10, 200, 30, 255};
    const auto path = std::filesystem::temp_directory_path() / ("sdl2_backend_" + std::to_string(::getpid()) + ".png");
    // The request is only noted here; the picture is taken by the next render, so the order of
    // these two calls matters.
    m_backend->requestScreenshot(path.string());
    m_backend->render(list, m_view.get());
    EXPECT_TRUE(m_backend->screenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(path));
    m_backend->render(list, m_view.get());  // the request was for one frame only
    std::filesystem::remove(path);
    EXPECT_GE(m_backend->lastRender().drawCalls, 1);

    const char* font = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    // The width checks depend on this one font and are passed over where it is not installed.
    if (std::filesystem::exists(font)) {
        const float hangul = m_backend->textWidth(font, 20, "은빛 들판");
        const float ascii = m_backend->textWidth(font, 20, "iiii");
        // Four syllables at no more than about 20 each, plus a space, fall between the bounds.
        EXPECT_GT(hangul, 60);
        EXPECT_LT(hangul, 110);
        EXPECT_GT(ascii, 0);
        EXPECT_LT(ascii, 4 * 10.0f);  // narrower than the headless metric's 0.5 x size each
        EXPECT_GT(m_backend->lineHeight(font, 20), 18);
    }
}

TEST_F(DummyBackend, VibrationIsOneLogLineAndSoundsFollowTheEnginesIds)
{
    std::vector<std::string> lines;
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view, std::string_view t) { lines.emplace_back(t); });
    m_backend->vibrate(0.25);
    // Restored before the first fatal check, which would return early and leave a sink that refers
    // to the dead local vector.
    engine::Log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "vibrate 0.25 s");
    // No such file: silent, no crash, and stopping an id that never played is fine.
    m_backend->audioPlaySound(3, "/nonexistent.mp3", false, 1, 0, 1);
    m_backend->audioStopSound(3);
    m_backend->audioStopSound(-1);
    m_backend->audioShutdown();
}

TEST_F(DummyBackend, ResizingMinimisingAndClosingReachTheEngine)
{
    drain();
    SDL_SetWindowSize(m_backend->window().window(), 400, 500);
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    SDL_Event restored = minimised;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<Type> kinds;
    // Keeps the size of the last resize event, since a single size change may be reported more
    // than once.
    engine::Size resized;
    for (const BackendEvent& e : drain()) {
        kinds.push_back(e.type);
        if (e.type == Type::Resized)
            resized = e.size;
    }
    ASSERT_FALSE(kinds.empty());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), Type::Resized), kinds.end());
    EXPECT_EQ(resized.width, 400);
    EXPECT_EQ(resized.height, 500);
    // Only the last three kinds are compared, because the number of resize events before them is
    // not fixed. The order matters: into the background, back out of it, then quit.
    const std::vector<Type> tail(kinds.end() - 3, kinds.end());
    EXPECT_EQ(tail, (std::vector{Type::EnteredBackground, Type::EnteringForeground, Type::Quit}));
}
