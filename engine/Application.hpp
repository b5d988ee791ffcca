#pragma once
// The game's application object and the start hook.
//
// Start-up, on every platform: the host calls engine::onStart() (defined by
// the game), which creates the application with `new`; the host owns it from
// then on and deletes it when it shuts down. The host then calls
// contextAttributes(), launched(), and starts the frames.

namespace engine {

class Application {
public:
    /// Becomes instance().
    Application();
    /// Clears instance() only if it is this one.
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The last constructed application, or null.
    [[nodiscard]] static Application* instance();

    /// Before any view: call View::setContextAttributes() here.
    virtual void contextAttributes() {}
    /// Create the view, set the design size and run the first scene. false
    /// stops the host (exit status 1).
    virtual bool launched() = 0;
    /// The app went to the background (SDL: minimised). Usually stopFrames()
    /// and pause the audio.
    virtual void enteredBackground() {}
    /// The app is coming back (SDL: restored).
    virtual void enteringForeground() {}
};

/// Defined by the game: creates the application (`new MyApp`).
void onStart();

/// Asks the host to stop after the current frame, destroy the application and
/// exit with `status`. The test host only records it.
void requestExit(int status);
[[nodiscard]] bool exitRequested();
[[nodiscard]] int exitStatus();

} // namespace engine
