#pragma once
// The director: the one running scene and the frame loop.
//
// Director::step() runs one frame in seven phases (see Director.cpp):
//   1 input  2 actions  3 timers  4 updates, scroll motion  5 scene swap
//   6 release  7 render
// dt is the frame interval exactly. Whatever starts during frame k (an action,
// timer, update, a node entering the running scene) first steps in k+1.

#include "engine/Size.hpp"
#include "engine/View.hpp"

#include <cstdint>
#include <memory>

namespace engine {

class DrawList;
class Scene;

class Director {
public:
    Director() = delete;

    /// With no scene running: `scene` runs at once (its nodes enter now).
    /// Otherwise the same as replace(). Takes ownership.
    static void start(Scene* scene);
    /// Swaps `scene` in at phase 5 (of the next frame when called outside
    /// one); the old scene lives until phase 6. A second replace before the
    /// swap drops the first pending scene: released, never entered. No
    /// transitions. Takes ownership.
    static void replace(Scene* scene);
    [[nodiscard]] static Scene* runningScene();
    /// The scene waiting for phase 5, if any.
    [[nodiscard]] static Scene* pendingScene();

    /// Skips phases 2-4 from the call on (input, swaps, release and drawing go
    /// on). Survives a scene swap. A flag, not a count.
    static void pause();
    static void resume();
    [[nodiscard]] static bool isPaused();

    /// Background: no frames run and input is dropped until startFrames().
    static void stopFrames();
    static void startFrames();
    [[nodiscard]] static bool framesRunning();

    /// [1/60] Every frame's dt, seconds. The SDL host paces to the wall clock,
    /// dropping late frames, never stretching dt.
    static void setFrameInterval(double seconds);
    [[nodiscard]] static double frameInterval();

    /// [false] Stored; a drawing backend may show frame statistics.
    static void setShowStats(bool show);
    [[nodiscard]] static bool showsStats();

    /// The view, null until setView().
    [[nodiscard]] static View* view();
    static void setView(std::unique_ptr<View> view);
    /// The view's design size (its frame size while none is set), else 0x0.
    /// New scenes and layers take this size.
    [[nodiscard]] static Size designSize();

    /// Runs one frame. Does nothing while frames are stopped.
    static void step();
    /// Frames stepped since the last reset.
    [[nodiscard]] static std::uint64_t frameCount();
    /// Seconds of frames stepped (frameCount x interval, summed in double).
    [[nodiscard]] static double time();
    /// True while step() runs.
    [[nodiscard]] static bool inFrame();

    /// The last frame's draw list (built in phase 7 when the backend wants one).
    [[nodiscard]] static const DrawList& drawList();

    /// Destroys every scene and node and clears every queue, timer and
    /// setting the frame loop holds (hosts and tests). No hooks run.
    static void reset();
};

} // namespace engine
