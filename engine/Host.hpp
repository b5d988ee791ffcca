#pragma once
// The platform-independent host: start-up, lifecycle and the frame loop over
// the current Backend. The SDL program and HeadlessHost both drive one.
//
//   launch():  loads assets.manifest (if the resource root has one), runs the
//              start function (engine::onStart in a real program: creates the
//              application), then contextAttributes(), then launched().
//   frame():   forward the backend's events, then one Director::step().
//   run():     frame() paced to the wall clock until requestExit() (or a quit
//              event); late frames are dropped, dt is never stretched.
//   shutdown(): deletes the application and empties the director.

#include <cstdint>
#include <functional>

namespace engine {

class Host {
public:
    using StartFn = std::function<void()>;

    /// `start` creates the application (usually [] { engine::onStart(); }).
    explicit Host(StartFn start);
    /// shutdown()
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs the start function and the application's launch hooks. False when
    /// no application was made or launched() returned false (exit status 1).
    bool launch();
    /// Forwards pending backend events: touches and keys to Input, lifecycle
    /// to the application, quit to requestExit(0).
    void pumpEvents();
    /// pumpEvents() and one Director::step().
    void frame();
    /// The real-time loop; returns the exit status.
    int run();

    /// The app goes to the background / comes back (Application hooks).
    void background();
    void foreground();
    /// Deletes the application and resets the director; repeatable.
    void shutdown();

    [[nodiscard]] bool launched() const { return m_launched; }

private:
    StartFn m_start;
    bool m_launched = false;
    bool m_shutDown = false;
};

} // namespace engine

// Example (a desktop main):
//   engine::Files::setResourceRoot(packageDir);
//   SdlBackend backend;                  // an engine::Backend
//   engine::Backend::install(&backend);
//   engine::Host host([] { engine::onStart(); });
//   if (!host.launch()) return 1;
//   return host.run();
