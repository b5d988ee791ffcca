// SDL events as engine input, the frame pacer and the statistics line.
#include "engine/backend/sdl2/FramePacer.hpp"
#include "engine/backend/sdl2/FrameStats.hpp"
#include "engine/backend/sdl2/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using engine::sdl2::FramePacer;
using engine::sdl2::FrameStats;
using engine::sdl2::InputEvent;
using engine::sdl2::Letterbox;
using engine::sdl2::SdlInput;
using Kind = InputEvent::Kind;

namespace {

// Builds a press or release at a window position. Coordinates are in window points with y running
// down, as SDL reports them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    // SDL marks the presses it generates for a held key with a nonzero repeat field.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// One translated event reduced to plain values; for touches only the point matters, for keys only
// the key.
struct Seen {
    Kind kind;
    float x, y;
    int key;
};

// Runs the events through one SdlInput in order, so a held touch or the background state carries
// over from one event to the next. ppp is the number of pixels per window point, needed because
// mouse positions are in points while the letterbox is in pixels.
std::vector<Seen> feed(SdlInput& input, const std::vector<SDL_Event>& events, const Letterbox& box, float ppp = 1)
{
    std::vector<Seen> out;
    for (const SDL_Event& e : events)
        for (const InputEvent& ev : input.translate(e, box, ppp))
            out.push_back({ev.kind, ev.point.x, ev.point.y, ev.key});
    return out;
}

} // namespace

TEST(SdlInput, LeftButtonIsTheOneTouchInDesignPoints)
{
    const Letterbox box = Letterbox::fit(1080, 1920, 540, 960);  // scale 2
    SdlInput input;
    // Eight events go in and three come out. The left button opens and closes the touch, motion
    // counts only in between, and the right button neither starts nor ends anything. The press at
    // (540, 960) becomes x 540 / 2 = 270 and y 960 - 960 / 2 = 480.
    const auto seen = feed(input,
                           {motion(10, 10),                                   // no touch yet: nothing
                            mouseButton(SDL_MOUSEBUTTONDOWN, 540, 960),       // design (270, 480)
                            mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),
                            motion(600, 900),                                 // (300, 510)
                            mouseButton(SDL_MOUSEBUTTONUP, 600, 1920, SDL_BUTTON_RIGHT),
                            mouseButton(SDL_MOUSEBUTTONUP, 600, 1920),        // (300, 0)
                            motion(1, 1),
                            mouseButton(SDL_MOUSEBUTTONUP, 0, 0)},
                           box);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, Kind::TouchBegan);
    EXPECT_FLOAT_EQ(seen[0].x, 270);
    EXPECT_FLOAT_EQ(seen[0].y, 480);
    EXPECT_EQ(seen[1].kind, Kind::TouchMoved);
    EXPECT_FLOAT_EQ(seen[1].y, 510);
    EXPECT_EQ(seen[2].kind, Kind::TouchEnded);
    EXPECT_FLOAT_EQ(seen[2].x, 300);
    EXPECT_FLOAT_EQ(seen[2].y, 0);
    EXPECT_FALSE(input.touching());
}

TEST(SdlInput, HighDensityAndLetterboxedWindowsMapToDesignPoints)
{
    // A 1000 x 960 point window on a 2x display: 2000 x 1920 pixels, 460-pixel bars.
    const Letterbox box = Letterbox::fit(2000, 1920, 540, 960);
    SdlInput input;
    // Point (230, 960) is pixel (460, 1920). Less the 460-pixel bar and divided by scale 2 that
    // gives x 0, and y is 960 - 1920 / 2 = 0. Without the factor of 2 the press would land in the
    // bar.
    const auto seen = feed(input, {mouseButton(SDL_MOUSEBUTTONDOWN, 230, 960)}, box, 2.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].x, 0);
    EXPECT_FLOAT_EQ(seen[0].y, 0);
}

TEST(SdlInput, BackKeysAreCodeSixWithoutRepeats)
{
    struct Row {
        const char* name;
        SDL_Keycode sym;
        int code;
    };
    // Code 0 marks keys that must give no event. '#' is listed because its SDL code equals the
    // engine code for Return; passing unknown keys through unchanged would turn it into a Return.
    const Row rows[] = {
        {"Escape", SDLK_ESCAPE, 6}, {"Backspace", SDLK_BACKSPACE, 6}, {"AC Back", SDLK_AC_BACK, 6},
        {"F1 is the menu key", SDLK_F1, 15}, {"Return", SDLK_RETURN, 35}, {"a letter is nothing", SDLK_a, 0},
        {"'#' (SDL code 35) is nothing", SDLK_HASH, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new translator for each row, so no held key carries over.
        SdlInput input;
        const auto seen = feed(input, {key(SDL_KEYDOWN, r.sym), key(SDL_KEYDOWN, r.sym, true), key(SDL_KEYUP, r.sym)},
                               Letterbox::fit(540, 960, 540, 960));
        if (r.code == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        // Three events in, two out: the repeated press is dropped.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].kind, Kind::KeyPressed);
        EXPECT_EQ(seen[1].kind, Kind::KeyReleased);
        EXPECT_EQ(seen[0].key, r.code);
        EXPECT_EQ(seen[1].key, r.code);
    }
}

TEST(SdlInput, MinimiseIsTheBackgroundAndCutsOffAHeldTouch)
{
    const Letterbox box = Letterbox::fit(540, 960, 540, 960);
    SdlInput input;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto seen = feed(input,
                           {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), window(SDL_WINDOWEVENT_MINIMIZED),
                            window(SDL_WINDOWEVENT_HIDDEN),                       // still in the background
                            mouseButton(SDL_MOUSEBUTTONUP, 10, 10),               // the touch is gone already
                            mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),             // no touches while minimised
                            window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN), quit},
                           box);
    std::vector<Kind> kinds;
    for (const Seen& s : seen)
        kinds.push_back(s.kind);
    // The touch is cancelled before the background is announced, so the engine has no open touch
    // when it pauses. Hiding a window already minimised and showing one already restored add
    // nothing, because only a change of state is reported.
    EXPECT_EQ(kinds, (std::vector{Kind::TouchBegan, Kind::TouchCancelled, Kind::Background, Kind::Foreground,
                                  Kind::Quit}));
}

TEST(FramePacer, WaitsOutTheIntervalAndDropsLateFramesWithoutCatchingUp)
{
    // Slots fall at 10.02, 10.04 and 10.06. The frame ending at 10.130 is 70 ms behind the last of
    // these, which is three whole intervals of 20 ms, hence three dropped frames.
    FramePacer pacer(0.02);
    pacer.start(10.0);
    EXPECT_NEAR(pacer.afterFrame(10.005), 0.015, 1e-9);  // a quick frame waits for its slot
    EXPECT_NEAR(pacer.afterFrame(10.040), 0.0, 1e-9);    // exactly on time
    EXPECT_NEAR(pacer.afterFrame(10.130), 0.0, 1e-9);    // 70 ms late: no burst of frames after it
    EXPECT_EQ(pacer.dropped(), 3);
    // The next slot is 10.130 + 0.02 = 10.150, so 15 ms remain.
    EXPECT_NEAR(pacer.afterFrame(10.135), 0.015, 1e-9);  // the schedule restarted from 10.130
    pacer.setInterval(-1);                               // ignored
    EXPECT_EQ(pacer.interval(), 0.02);
    // Starting again sets a new time base and clears the count. Without it the 40-second pause
    // would look like some two thousand dropped frames.
    pacer.start(50.0);                                   // after the frames were stopped
    EXPECT_EQ(pacer.dropped(), 0);
    EXPECT_NEAR(pacer.afterFrame(50.001), 0.019, 1e-9);
}

TEST(FrameStats, ReportsOnceASecondAndRestarts)
{
    FrameStats stats;
    for (int i = 0; i < 59; ++i)
        stats.add(1.0 / 60, 0.002, 0.0015, 0.0005, 40);
    // 59 frames of 1/60 s add up to 0.983 s, just short of the second.
    EXPECT_FALSE(stats.due());
    // The extra microsecond carries the sum past one second whatever the rounding of 1/60 does.
    // This frame is also slower, so that the maximum differs from the average.
    stats.add(1.0 / 60 + 1e-6, 0.004, 0.0035, 0.0005, 40);
    ASSERT_TRUE(stats.due());
    // Reading the line also restarts the statistics, so it is taken once and kept. The work
    // average is (59 * 2 + 4) / 60 = 2.03 ms, the render average (59 * 1.5 + 3.5) / 60 = 1.53 ms.
    const std::string line = stats.line();
    EXPECT_NE(line.find("60.0 fps"), std::string::npos) << line;
    EXPECT_NE(line.find("frame 16.67 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("work 2.03 ms (max 4.00)"), std::string::npos) << line;
    EXPECT_NE(line.find("render 1.53 ms (present 0.50, max 3.50)"), std::string::npos) << line;
    EXPECT_NE(line.find("40 draws"), std::string::npos) << line;
    EXPECT_FALSE(stats.due());
    EXPECT_EQ(stats.frames(), 0);
}
