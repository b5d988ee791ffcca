#pragma once
// Drives the whole engine (and a game, if its start function is given) without
// a window: caller-stepped time, queued input, captured log, audio and
// vibration records, a text dump of the running scene.
//
// Construction resets the engine (director, caches, audio and device records)
// and points the resource root and writable directory at the given folders;
// destruction shuts the application down and resets again. One host at a time.
//
// Input calls queue events for phase 1 of the next step(); locations are in
// design points.

#include "engine/Audio.hpp"
#include "engine/Host.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Log.hpp"
#include "engine/Vec2.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

void onStart(); // defined by the game

class HeadlessHost {
public:
    using StartFn = std::function<void()>;

    struct LogLine {
        LogLevel level;
        std::string tag;
        std::string text;
    };

    /// Starts the game through engine::onStart().
    HeadlessHost(std::string resourceRoot, std::string writableDir)
        : HeadlessHost(std::move(resourceRoot), std::move(writableDir), [] { onStart(); })
    {
    }
    /// Starts through `start` instead (engine tests: no game linked).
    HeadlessHost(std::string resourceRoot, std::string writableDir, StartFn start);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    /// Loads `assets.manifest` from the resource root if present, then runs
    /// the start function, contextAttributes() and launched(). No frame runs.
    bool launch();

    /// Runs n frames (each: queued input, actions, timers, updates, swap,
    /// release, render). While frames are stopped a step does nothing.
    void step(int n = 1);
    /// Steps ceil(seconds / frame interval) frames (within 1e-6).
    void runFor(double seconds);
    /// Frames stepped and seconds of game time since construction.
    [[nodiscard]] std::uint64_t frame() const;
    [[nodiscard]] double time() const;

    // --- Input (queued for the next step) --------------------------------------
    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    void touchCancel(Vec2 p);
    /// Down and up at p, both delivered by the next step.
    void tap(Vec2 p);
    /// Down at a; then `frames` steps, each followed by a move a step nearer
    /// b (the last one at b); then up at b, delivered by the next step. So
    /// the began is delivered in the first of these steps and the moves in the
    /// following ones.
    void drag(Vec2 a, Vec2 b, int frames);
    /// Enter while an edit box has focus is its Return key, as on a keyboard.
    void keyPress(KeyCode code);
    void keyRelease(KeyCode code);
    void keyPress(int code) { keyPress(static_cast<KeyCode>(code)); }
    void keyRelease(int code) { keyRelease(static_cast<KeyCode>(code)); }
    /// Text typed into the focused edit box, delivered at the start of the
    /// next step (before its touches); dropped when no box has focus then.
    void typeText(const std::string& utf8);

    // --- Lifecycle -------------------------------------------------------------------
    /// Application::enteredBackground() at once (the game usually stops frames).
    void background();
    /// Application::enteringForeground() at once.
    void foreground();
    /// Deletes the application and empties the director, as the platform would.
    void destroy();

    /// requestExit() seen (by any step or call so far) and its status.
    [[nodiscard]] bool exitRequested() const;
    [[nodiscard]] int exitStatus() const;

    // --- Records ----------------------------------------------------------------------
    [[nodiscard]] const std::vector<LogLine>& log() const { return m_log; }
    /// Every captured line as "tag: text\n".
    [[nodiscard]] std::string logText() const;
    /// Captured lines containing `needle`.
    [[nodiscard]] int logCount(std::string_view needle) const;
    void clearLog() { m_log.clear(); }
    /// Also print captured lines to stderr [false].
    void setEchoLog(bool echo) { m_echo = echo; }
    [[nodiscard]] const std::vector<AudioCall>& audioRecord() const;
    [[nodiscard]] const std::vector<double>& vibrations() const;

    // --- Inspection ---------------------------------------------------------------------
    /// The first node of the running scene, in visit order, for which pred is true.
    [[nodiscard]] Node* find(const std::function<bool(const Node&)>& pred) const;
    [[nodiscard]] std::vector<Node*> findAll(const std::function<bool(const Node&)>& pred) const;
    /// TreeDump of the running scene ("" without one).
    [[nodiscard]] std::string dumpTree() const;

    [[nodiscard]] HeadlessBackend& backend() { return m_backend; }
    [[nodiscard]] Host& host() { return m_host; }

private:
    void noteExit();

    HeadlessBackend m_backend;
    Host m_host;
    std::vector<LogLine> m_log;
    Log::Sink m_previousSink;
    bool m_echo = false;
    bool m_exitSeen = false;
    int m_exitStatus = 0;
};

} // namespace engine

// Example (an engine test):
//   engine::HeadlessHost host(root, dir, [] { new TestApp; });
//   host.launch();
//   host.tap({270, 480});
//   host.step();
//   EXPECT_NE(host.dumpTree().find("Sprite tex=res/sprite/ok.png"), std::string::npos);
